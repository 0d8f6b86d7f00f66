#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// One line of double vision: every colour channel = (left + 2 * pixel +
// right) / 4, truncating, with left and right the pixels radius places to
// either side in the picture's rows (whichever way the lines run), read
// through the ring (clamped to the edge pixels). The other bytes come from the
// pixel; the luma is refreshed.
void StrabismusBlurLine(const LineNeighbourhood& ring, int32_t radius, std::span<PixelRecord> out);

// StrabismusBlur(radius): double vision, as eyes that do not line up see the
// picture: the picture mixed half and half with two copies of itself moved
// radius pixels to the left and to the right (radius 0..8; 1..8 from the
// slider), so edges show doubled at a distance instead of softening. radius
// 0 gives the picture back. Three reads per pixel whatever the radius. One
// step, ring 1, write-back 1, lines independent.
void StrabismusBlur(ImageEngine& engine, int32_t radius);

}  // namespace kestrova
