#pragma once

#include <cstdint>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// The 33 blend modes of the colour operations (operation numbers 1..33).
// For every pixel and colour channel a blend value X is computed from the
// lower channel L and the upper channel U, and the destination channel becomes
// (X * b + L * (256 - b)) >> 8 with b = dose * 256 / 100 (the dose is 0 or
// more). Only blue, green and red of the destination are written; it may be
// the lower or the upper line.
// Doses above 100 extrapolate past X; the result is clamped to 0..255. Mode 0
// and modes above 33 leave the destination unchanged.
void BlendModes(int32_t mode, PixelRecord* destination, const PixelRecord* lower, const PixelRecord* upper,
                int32_t n, int32_t dose);

}  // namespace kestrova
