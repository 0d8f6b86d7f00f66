#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ShearStrips(division, dose, vertical): cuts the picture into division
// (1..8) horizontal strips of equal height, the middle of one passing
// through the effect centre, and slants each sideways about its own middle
// line, alternate strips the other way: a row at distance d from its strip's
// middle moves by dose / 100 x d (dose 100 slants at 45 degrees). vertical
// 1 cuts upright strips and slants them up and down. What moves in from
// beyond the picture is transparent. A table of the movement per row (per column);
// one bilinear sample per pixel. Recorded with three arguments; one step,
// ring 0, write-back 1, lines independent.
void ShearStrips(ImageEngine& engine, int32_t division, int32_t dose, int32_t vertical);

// The sideways movement (pixels) of the row at distance d from the centre
// row, with strips of the given height.
double ShearOffset(double d, double stripHeight, int32_t dose);

}  // namespace kestrova
