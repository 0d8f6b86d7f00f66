#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The group position each position of a group of 16 takes its pixel from:
// eight swaps, each between the first and the second half of the group, so
// the permutation is its own inverse.
inline constexpr std::array<int32_t, 16> kWinPermutation{9, 12, 15, 10, 13, 8, 11, 14, 5, 0, 3, 6, 1, 4, 7, 2};

// Rearranges every complete group of 16 pixels of each line by
// kWinPermutation, inverting the colour bytes of the rearranged pixels when
// invert is 1; the incomplete group at the end of a line is copied. Its own
// inverse.
void MaskWin(ImageEngine& engine, int32_t invert);

}  // namespace kestrova
