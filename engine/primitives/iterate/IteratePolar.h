#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// IteratePolar(division, horizontal, vertical): the picture wrapped around
// the effect centre (the picked point moves it) in polar coordinates and
// repeated: "division" copies side by side around the centre (the picture's
// width along the turn, clockwise from straight up) and "division" copies
// one inside the other along the radius (the picture's height from the centre
// out to the farthest corner). horizontal and vertical (0..100) shift the
// copies by that percent of a copy around and outward. Division 1 is the
// plain polar wrap; values below 1 count as 1, above 64 as 64. One arctangent,
// one square root and one bilinear sample per pixel. Recorded with three
// arguments; one step, ring 0, write-back 1, lines independent.
void IteratePolar(ImageEngine& engine, int32_t division, int32_t horizontal, int32_t vertical);

}  // namespace kestrova
