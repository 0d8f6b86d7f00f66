#pragma once

#include <string>

#include "engine/core/Dib.h"

class QIODevice;

namespace kestrova {

// Writes the picture to device as an 8-bit RGBA PNG with straight alpha,
// marked sRGB, made for speed: every row gets the Up filter and the pixel data is one
// deflate stream at libdeflate's fastest level (within about a tenth of the
// size zlib's adaptive filtering at level 6 gives photos, several times
// faster). On failure returns false and says why in reason; what was written
// to device by then is to be thrown away.
bool writePng(QIODevice& device, const Dib& picture, std::string& reason);

}  // namespace kestrova
