#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The shift PixelShift applies, in whole pixels: the arguments, or with a
// point picked the shift that brings that point to the picture's middle.
struct PixelShiftOffsets {
    int32_t dx, dy;
};
PixelShiftOffsets PixelShiftOffsetsOf(const ImageEngine& engine, int32_t dx, int32_t dy);

// PixelShift(dx, dy): moves the picture by whole pixels, dx to the right and dy
// down; the output pixel at (x, y) is the source pixel at (x - dx, y - dy), read
// with the edge rule (the nearest edge pixel, without alpha). With a point
// picked the picked point moves to the middle instead. Each line is one
// rectangle read. Recorded with two arguments; one step, ring 0, write-back 1,
// lines independent.
void PixelShift(ImageEngine& engine, int32_t dx, int32_t dy);

}  // namespace kestrova
