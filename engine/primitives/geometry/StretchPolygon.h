#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// StretchPolygon(multiplier, corners, source): draws the picture out from its
// middle into a star of `corners` points (at least 1), the first pointing
// up. With (u, v) the pixel's offset from the middle in half extents, radius
// rho and angle theta from up, the pixel reads the source at
// (u, v) / (1 + m w rho), m = multiplier / 100 and w = (1 + cos(corners theta)) / 2:
// along a point w = 1 and the middle is pulled far out; half-way between two
// points w = 0 and the picture stays. A negative multiplier pushes the
// picture in instead (down to a pull of -0.99 per half extent). cos(n theta)
// comes from the n-th power of the direction (u, v) / rho as a complex number.
// source 1 reads copy A when one is kept, else the source. One bilinear sample
// per pixel. Recorded with three arguments; one step, ring 0, write-back 1,
// lines independent.
void StretchPolygon(ImageEngine& engine, int32_t multiplier, int32_t corners, int32_t source);

}  // namespace kestrova
