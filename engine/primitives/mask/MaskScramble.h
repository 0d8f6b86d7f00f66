#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Rotates every line by a random amount between -|size| and +|size| (size
// limited to half the line). The line's random draw is the same in every run
// of the same picture size, and the negated size rotates the other way, which
// gives the picture back. Size 0 leaves the picture as it is.
void MaskScramble(ImageEngine& engine, int32_t size);

// The rotation of a line of `length` pixels for the random draw `draw`.
int64_t ScrambleShift(int32_t size, int32_t length, uint32_t draw);

}  // namespace kestrova
