#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The integer window of one GaussianBlur step. The weight of the neighbour i
// lines across and j pixels along depends only on |i| and |j|, so one quarter
// of the window is kept: weight[|i|][|j|].
struct GaussianWeights {
    int32_t radius;  // 0..8
    int32_t sum;     // of the weights over the whole (2 * radius + 1)^2 window
    std::array<std::array<int32_t, 9>, 9> weight;
};

// The window for sigma100 / 100 (sigma100 limited to 1..800): g = sigma,
// radius = g rounded half away from zero, limited to 0..8; w(i, j) =
// exp(-(i^2 + j^2) / (2g^2)) / (2 pi g^2) in double precision, and each
// weight = floor(w(i, j) / (sum of w) * 10000).
GaussianWeights GaussianBlurWeights(int32_t sigma100);

// Per-line working storage of GaussianBlurLine: six int32 arrays of at least
// length + 16 values each.
struct GaussianLineScratch {
    std::array<int32_t*, 3> across;  // blue, green, red: a line plus its mirror line
    std::array<int32_t*, 3> sum;     // blue, green, red: the weighted sums
};

// One line: each colour channel = sum(weight * channel of the neighbour) /
// sum of the weights over the (2 * radius + 1)^2 window, truncating. Pixels
// beyond the picture's edges are the ring's clamped edge pixels. Alpha and the
// other bytes come from the input pixel; a window whose weights sum to 0
// copies the input pixel whole.
void GaussianBlurLine(const LineNeighbourhood& ring, const GaussianWeights& weights,
                      const GaussianLineScratch& scratch, std::span<PixelRecord> out);

// GaussianBlur(sigma100): a square Gaussian window of sigma sigma100 / 100
// (limited to 1..800 when the step runs), radius = sigma rounded, at most 8.
// Recorded with the argument unchanged; one step, ring 1, write-back 1.
void GaussianBlur(ImageEngine& engine, int32_t sigma100);

}  // namespace kestrova
