#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The rank of every channel over the (2n + 1)^2 window around each pixel of
// the line, counting only pixels inside the picture: with h pixels counted and
// e = rank * 256 / 100, the value reached by the k-th smallest, k = max((h * e)
// >> 8, 1). Rank 0 is the minimum, 100 the maximum. Blue, green and red are
// written; the other bytes come from the input pixel; a window that counts
// nothing gives the all-zero record. n is 1..8.
void RankFilterLine(const LineNeighbourhood& ring, int32_t n, int32_t rank, std::span<PixelRecord> out);

// RankFilter(radius, rank): a per-channel rank (minimum, median, maximum and
// between) over a square window of the LineRing. Recorded with two arguments,
// radius limited to 0..8 and rank to 0..100; one step, ring 1, write-back 1.
// Radius 0 copies the line.
void RankFilter(ImageEngine& engine, int32_t radius, int32_t rank);

}  // namespace kestrova
