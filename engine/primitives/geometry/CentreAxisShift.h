#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// CentreAxisShift(dx, dy): rolls the picture round, as if it were a tile, so
// that the effect centre (the picked point, else the middle) comes to the
// middle, and then by dx percent of the width to the right and dy percent of
// the height down. What leaves one side comes back on the other, so the
// picture's own edges meet at the seam. Whole pixels; the output pixel at
// (x, y) is the source pixel at ((x + sx) mod width, (y + sy) mod height).
// Recorded with two arguments; one step, ring 0, write-back 1, lines
// independent.
void CentreAxisShift(ImageEngine& engine, int32_t dx, int32_t dy);

// The roll (sx, sy) of the output against the source in whole pixels, each in
// 0..size - 1.
struct AxisRoll {
    int32_t x, y;
};
AxisRoll CentreAxisRoll(const RunBlock& run, int32_t dx, int32_t dy);

}  // namespace kestrova
