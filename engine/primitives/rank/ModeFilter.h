#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The brightness bin of a pixel, 0..127: (114 * blue + 587 * green + 299 *
// red) / 2000.
constexpr int32_t ModeFilterBin(const PixelRecord& p) { return (114 * p.blue + 587 * p.green + 299 * p.red) / 2000; }

// One line, radius 1..8: over the square window of side 2 * radius + 1, every
// pixel adds red, green and blue times its inside flag f, and f, to its bin.
// The chosen bin is the current pixel's own unless a bin (scanned from 0 to
// 127) holds a strictly larger sum of f; the output channels are the chosen
// bin's sums / its sum of f, the other bytes from the input pixel. A chosen
// bin with no weight gives the all-zero record.
void ModeFilterLine(const LineNeighbourhood& ring, int32_t radius, std::span<PixelRecord> out);

// ModeFilter(radius): the most frequent brightness of the neighbourhood,
// averaged over the pixels that have it. Recorded with radius limited to
// 0..8; one step, ring 1, write-back 1. Radius 0 copies the line.
void ModeFilter(ImageEngine& engine, int32_t radius);

}  // namespace kestrova
