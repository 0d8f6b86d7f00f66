#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The tables of one BilateralFilter step.
struct BilateralTables {
    int32_t radius;                     // 1..8
    std::array<int32_t, 768> range;     // by the sum of the three channel differences
    std::array<int32_t, 17 * 17> spatial;  // [(i + 8) * 17 + (j + 8)]
};

// range[k] = floor(exp(-k^2 / (2 * range^2)) * 256) for k = 0..767 and
// spatial(i, j) = floor(exp(-(i^2 + j^2) / (2 * spatial^2)) * 256) for i, j in
// -radius..radius, radius limited to 1..8 and range raised to at least 1.
// Spatial sigma 0 leaves only the centre with a weight (256).
BilateralTables BilateralFilterTables(int32_t radius, int32_t range, int32_t spatial);

// One line: each neighbour Q of the window weighs c = (range[|dR| + |dG| +
// |dB|] * spatial(i, j)) >> 8, and each colour channel = sum(c * channel of Q)
// / max(sum c, 1), limited to 0..255. Pixels beyond the picture's edges are
// the ring's clamped edge pixels. Alpha and the other bytes come from the
// input pixel.
// The sums are gathered per neighbour over the whole line, in planes of
// BilateralPlaneCount(the line's length) int32_t or more.
size_t BilateralPlaneCount(size_t capacity);
struct BilateralSums {
    int32_t *total, *blue, *green, *red;
};
void BilateralFilterLine(const LineNeighbourhood& ring, const BilateralTables& tables, std::span<int32_t> planes,
                         std::span<PixelRecord> out);

// BilateralFilter(radius, range, spatial): an edge-preserving blur weighing
// each neighbour by its distance and by how much its colour differs. Recorded
// with radius limited to 1..8, range raised to at least 1 and spatial
// unchanged; one step, ring 1, write-back 1.
void BilateralFilter(ImageEngine& engine, int32_t radius, int32_t range, int32_t spatial);

}  // namespace kestrova
