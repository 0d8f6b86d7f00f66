#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// What NonLocalMeans runs with: the search radius, the patch radius and the
// weights by patch distance.
struct NonLocalMeansSettings {
    int32_t search = 0;  // 0..8: the search window is (2 search + 1)^2 pixels
    int32_t patch = 0;   // 0..3, search + patch <= 8
    int32_t dispersion = -1;
    // Weights in 1/4096 of the summed squared luma differences of two patches
    // d: weights[min(d, distanceLimit) * distanceScale >> 16], the last entry 0.
    int32_t distanceLimit = 0;
    int32_t distanceScale = 0;
    std::array<int32_t, 1025> weights{};
};

// The settings for NonLocalMeans(range, dispersion, patch): h = dispersion / 2
// grey levels, and weight exp(-d / (n h^2)) for a summed distance d over the
// n pixels of a patch (that is, exp(-mean squared difference / h^2)).
NonLocalMeansSettings NonLocalMeansTable(int32_t range, int32_t dispersion, int32_t patch);

// The scratch of one line (capacity = the longest line): lumas of the
// window's lines, patch column distances and the weighted sums.
struct NonLocalMeansScratch {
    std::span<int32_t> lumas;     // (2 (search + patch) + 1) x (capacity + 16)
    std::span<int32_t> columns;   // capacity + 16
    std::span<int32_t> blue, green, red, weight;  // capacity each
};
size_t NonLocalMeansLumaCount(size_t capacity);

// One line: every pixel of the search window (the pixel itself included)
// adds its colour with the weight of the distance between its patch and the
// pixel's patch (sum of squared luma differences); the pixel becomes the
// weighted mean, rounded to nearest. Outside the picture the nearest edge
// pixel repeats. Bytes other than blue, green, red and luma come from the
// input pixel.
void NonLocalMeansLine(const LineNeighbourhood& ring, const NonLocalMeansSettings& settings,
                       const NonLocalMeansScratch& scratch, std::span<PixelRecord> out);

// NonLocalMeans(range, dispersion, patch) — non-local means denoising (Buades,
// Coll and Morel, 2005): each pixel becomes the mean of the pixels around it
// whose neighbourhoods look like its own, weighted exp(-d^2 / h^2) by the
// mean squared luma difference d^2 of the two patches, so noise averages out
// while edges and texture that repeat nearby stay.
// - range 1..7: the search window's radius, (2 range + 1)^2 candidates;
// - dispersion 0..100: the filtering strength h = dispersion / 2 grey
//   levels; about the noise's standard deviation removes that noise; 0
//   leaves the picture as it is;
// - patch 0..3: the patches' radius, (2 patch + 1)^2 pixels (0: single
//   pixels); range + patch are kept within 8, range giving way.
// Patch distances are compared on the luma byte; the colours are averaged.
// Recorded with three arguments; one step, ring 1, write-back 1, lines
// independent. Cost: (2 range + 1)^2 x (2 patch + 2) per pixel: the patch
// distances are column sums slid along the line.
void NonLocalMeans(ImageEngine& engine, int32_t range, int32_t dispersion, int32_t patch);

}  // namespace kestrova
