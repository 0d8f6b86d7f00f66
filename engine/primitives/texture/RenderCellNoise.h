#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Distance metrics and result functions of the cellular noise.
enum CellMetric : int32_t {
    kCellEuclideanSquared = 0,  // dx^2 + dy^2 (also every other value)
    kCellManhattan = 1,         // |dx| + |dy|
    kCellChebyshev = 2,         // max(|dx|, |dy|)
    kCellSkewed = 3,            // dx^2 + dy^2 + dx * dy
    kCellFlatX = 4,             // dx^8 + |dy|
    kCellFlatY = 5,             // |dx| + dy^8
};
enum CellResult : int32_t {
    kCellOneMinusF1 = 0,  // also every other value
    kCellOneMinusF2 = 1,
    kCellF2MinusF1 = 2,   // 0 on the borders between cells
    kCellF2PlusF1 = 3,
    kCellF1MinusF2 = 4,
    kCellF2TimesF1 = 5,
    kCellRatio = 6,       // 1 - min(F1, F2) / max(F1, F2); 0 when both are 0
};

using CellPermutation = std::array<int32_t, 256>;

// P[i] = i, then for p = 0..255 swap P[p] with P[next AND 0xFF].
void BuildCellPermutation(ImageEngine& engine, CellPermutation& permutation);

// The noise at (px, py): the feature points of the 3 x 3 cells around
// (trunc px, trunc py), cell (cx, cy) holding its point at
// (cx + P[(P[(P[1] + cy) & 255] + cx) & 255] / 256, cy + P[(P[(P[2] + cy) & 255] + cx) & 255] / 256);
// the two smallest distances F1, F2 under the metric, combined by the result
// function. Single-precision floats.
float CellValue(const CellPermutation& permutation, int32_t metric, int32_t result, float px, float py);

// The sum over octaves at pixel (x, y): q = (1 / min(width, height)) *
// frequency * 0.01, weight 1; each octave adds weight * CellValue(x * q + 7i,
// y * q + 7i), then q doubles and the weight is multiplied by 0.65.
float CellNoiseSum(const CellPermutation& permutation, int32_t metric, int32_t result, int32_t octaves,
                   int32_t frequency, int32_t minSide, int32_t x, int32_t y);

// CellNoiseSum for the count pixels from (x, y) on, each (alongX, alongY)
// after the one before, into sums: the same floats, a line at a time.
void CellNoiseLine(const CellPermutation& permutation, int32_t metric, int32_t result, int32_t octaves,
                   int32_t frequency, int32_t minSide, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                   int32_t count, float* sums);

// RenderCellNoise(metric, result function, octaves, frequency): cellular
// noise stretched to the full grey range. Recorded with four arguments as two
// steps (ring 1, write-back 1): the first measures the whole field into the
// engine's whole-picture buffer and leaves the picture as it is, the second
// writes the grey (value - minimum) * 255 / (maximum - minimum). Without the
// buffer every line stays unchanged.
void RenderCellNoise(ImageEngine& engine, int32_t metric, int32_t result, int32_t octaves, int32_t frequency);

}  // namespace kestrova
