#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The neighbourhood of one RangeSmooth step: offsets (along, across) from the
// pixel, the pixel itself not included.
struct RangeSmoothTaps {
    int32_t count;
    std::array<std::array<int8_t, 2>, 17 * 17> offsets;
};

// The neighbours within radius r (limited to 0..8): the offsets (i, j) with
// i^2 + j^2 <= r^2 + r (a disc of radius about r + 1/2), without the centre.
// With dense 0 only the offsets whose both components are even and the eight
// nearest neighbours are kept: 68 of 224 neighbours at radius 8, spread over
// the whole disc.
RangeSmoothTaps RangeSmoothNeighbourhood(int32_t radius, bool dense);

// Per-line working storage of RangeSmoothLine: for each of the 17 LineRing
// lines three int16 arrays (blue, green, red) of at least length + 16 values,
// and four uint16 arrays of at least length values.
struct RangeSmoothScratch {
    std::array<std::array<int16_t*, 3>, 17> lines;
    std::array<uint16_t*, 4> sums;  // blue, green, red, count
};

// One line: each pixel is averaged, with equal weights, with the neighbours
// of taps that lie inside the picture and whose colour differs from it by
// less than threshold (|dR| + |dG| + |dB| < threshold, threshold limited to
// 0..766), rounding to nearest. The pixel itself always counts, so a
// threshold of 0 or 1 leaves the picture unchanged; 766 averages the whole
// neighbourhood. Alpha and the other bytes come from the input pixel.
void RangeSmoothLine(const LineNeighbourhood& ring, const RangeSmoothTaps& taps, int32_t threshold,
                     const RangeSmoothScratch& scratch, std::span<PixelRecord> out);

// RangeSmooth(radius, threshold, dense): an edge-preserving average that
// smooths noise and fine grain on flat areas and leaves edges sharp: each
// pixel is averaged with the neighbours within radius (0..8) whose colour
// differs from it by less than threshold (sum of the absolute differences of
// red, green and blue). dense 0 samples the disc sparsely (every second pixel
// across and along, plus the nearest eight), which is enough to smooth and
// three times faster; any other value takes every pixel of the disc. One
// step, ring 1, write-back 1. Radius 0 copies the line.
void RangeSmooth(ImageEngine& engine, int32_t radius, int32_t threshold, int32_t dense);

}  // namespace kestrova
