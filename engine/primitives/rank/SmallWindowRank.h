#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The largest radius SmallWindowRankLine takes: its counts of a window's
// values must fit a signed byte.
inline constexpr int32_t kSmallRankReach = 3;

// Scratch bytes SmallWindowRankLine needs for lines of up to lineCapacity
// records.
size_t SmallWindowRankScratchBytes(size_t lineCapacity);

// The same bytes as RankFilterLine for radii 1..kSmallRankReach, found as a
// binary search on each value's bits: the value at rank k is the largest v
// with fewer than k window values below v, and each of its 8 bits is settled
// by counting the window's values below a candidate, for 32 pixels at once.
// The cost per pixel grows with the (2n + 1)^2 pixels of the window, not with
// the value range.
void SmallWindowRankLine(const LineNeighbourhood& ring, int32_t n, int32_t rank, std::span<uint8_t> scratch,
                         std::span<PixelRecord> out);

}  // namespace kestrova
