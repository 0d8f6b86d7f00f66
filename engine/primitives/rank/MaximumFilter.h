#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The radius MaximumFilter uses: a negative argument counts in thousandths of
// the longer side (integer division); then limited to 0..8.
int32_t MaximumFilterRadius(int32_t radius, int32_t longestSide);

// One line: m = the brightest value of each channel in the neighbourhood, out
// = ((256 - w) * N(0, 0) + w * m) >> 8. Radius 0: the pixel and its neighbours
// to the left, above and above-left (edge values included). Radius r >= 1: the
// column dx = 0 with |dy| <= r and the columns 1 <= |dx| <= r with
// |dy| <= r - |dx| + 1, pixels inside the picture only. Bytes other than
// blue, green and red come from the input pixel. scratch holds at least
// MaximumFilterScratchBytes(length) bytes. The cost per pixel grows with r,
// not with the r^2 pixels of the neighbourhood.
void MaximumFilterLine(const LineNeighbourhood& ring, int32_t r, int32_t w, std::span<uint8_t> scratch,
                       std::span<PixelRecord> out);

// Radius r >= 1 of MaximumFilterLine, or with darkest set the darkest value
// of each channel instead (MinimumFilterLine): the same neighbourhood, pixels
// inside the picture only, the same blend.
void ExtremeFilterLine(const LineNeighbourhood& ring, int32_t r, int32_t w, bool darkest, std::span<uint8_t> scratch,
                       std::span<PixelRecord> out);

// What both filters write: the pixel's blue, green and red moved towards the
// extreme values by w / 256; its other bytes kept.
void BlendExtreme(const PixelRecord& own, int32_t blue, int32_t green, int32_t red, int32_t w, PixelRecord& out);

// The execution of MaximumFilter and MinimumFilter: their radius, weight and
// scratch for the current line, handed to line (a line too long for the
// scratch area is copied as it is).
using ExtremeFilterLineFunction = void (*)(const LineNeighbourhood& ring, int32_t r, int32_t w,
                                           std::span<uint8_t> scratch, std::span<PixelRecord> out);
void RunExtremeFilter(ImageEngine& engine, int32_t radius, int32_t dose, ExtremeFilterLineFunction line);

// The working storage MaximumFilterLine and MinimumFilterLine need for a line of length pixels.
constexpr size_t MaximumFilterScratchBytes(int32_t length) { return 12 * static_cast<size_t>(length + 16); }

// MaximumFilter(radius, dose): spreads the brightest values of a
// neighbourhood of up to eight pixels, blended with the pixel by dose %.
// Recorded with two arguments, the dose limited to 0..100; one step, ring 1,
// write-back 1.
void MaximumFilter(ImageEngine& engine, int32_t radius, int32_t dose);

}  // namespace kestrova
