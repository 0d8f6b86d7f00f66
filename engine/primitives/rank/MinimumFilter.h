#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// One line, the twin of MaximumFilterLine: m = the darkest value of each
// channel in the neighbourhood, out = ((256 - w) * N(0, 0) + w * m) >> 8.
// Radius 0: the pixel and its neighbours to the left, above and above-left.
// Radius r >= 1: the column dx = 0 with |dy| <= r and the columns
// 1 <= |dx| <= r with |dy| <= r - |dx| + 1. A pixel beyond the picture's edge
// counts as 256 in every channel and never wins. Bytes other than blue, green
// and red come from the input pixel. scratch holds at least
// MaximumFilterScratchBytes(length) bytes; the cost per pixel grows with r,
// not with the r^2 pixels of the neighbourhood.
void MinimumFilterLine(const LineNeighbourhood& ring, int32_t r, int32_t w, std::span<uint8_t> scratch,
                       std::span<PixelRecord> out);

// MinimumFilter(radius, dose): spreads the darkest values of a neighbourhood
// of up to eight pixels, blended with the pixel by dose %. The radius as
// MaximumFilterRadius gives it (negative: thousandths of the longer side,
// then 0..8). Recorded with two arguments, the dose limited to 0..100; one
// step, ring 1, write-back 1.
void MinimumFilter(ImageEngine& engine, int32_t radius, int32_t dose);

}  // namespace kestrova
