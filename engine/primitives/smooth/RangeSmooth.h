#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The neighbourhood of one RangeSmooth step: offsets (along, across) from the
// pixel, the pixel itself not included. Built into RunState on the step's
// first line.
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

// Pixels RangeSmoothLine works on at a time, their sums held in registers
// while every tap is visited.
inline constexpr int32_t kRangeSmoothBlock = 16;

// The values in each plane of RangeSmoothScratch for a line of length pixels:
// 8 before the line, 8 after it and a block's worth so that the last block
// reads no further.
constexpr size_t RangeSmoothPlaneLength(int32_t length) {
    return static_cast<size_t>(length) + 2 * 8 + kRangeSmoothBlock;
}

// Per-line working storage of RangeSmoothLine: the blue, green and red of the
// 17 LineRing lines as int16 planes of RangeSmoothPlaneLength(length) values,
// plane 3 * (across + 8) + channel, one after the other; and one offset into
// them per tap.
struct RangeSmoothScratch {
    int16_t* planes;
    ptrdiff_t* tapOffsets;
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
// step, ring 1, write-back 1, lines independent. Radius 0 copies the line.
// The cost per pixel grows with the number of taps (up to 224).
void RangeSmooth(ImageEngine& engine, int32_t radius, int32_t threshold, int32_t dense);

}  // namespace kestrova
