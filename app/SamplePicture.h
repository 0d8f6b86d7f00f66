#pragma once

#include <string>

#include "engine/core/Dib.h"

namespace kestrova {

// The built-in sample shown when no picture is opened: a 640 x 480 scene
// drawn here that shows effects well, with a sky gradient, foliage, skin
// tones, hard edges, fine lines and a colour chart. Null when memory runs out.
DibPtr drawSamplePicture();

// Its name: "Res168.bmp".
std::string samplePictureName();

}  // namespace kestrova
