#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// FrameBevel(size): the picture's own border raised into a bevelled frame
// `size` percent wide (a quarter of the shorter side at 100): lit from the top
// left, the top and left slopes lighten towards white and the bottom and right
// ones darken towards black, most at the outer edge; the corners are rounded
// off (clear outside a quarter circle of half the frame's width). The picture
// inside the frame stays as it is. Recorded with one argument; one step,
// lines independent.
void FrameBevel(ImageEngine& engine, int32_t size);

}  // namespace kestrova
