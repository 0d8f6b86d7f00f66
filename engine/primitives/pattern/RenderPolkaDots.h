#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

inline constexpr int32_t kMaxPolkaDivision = 1024;

// The N x N dot colours, row by row, drawn from EngineRandom: a dot takes the
// colour of (hue, saturation, lightness) when its draw falls below frequency
// percent, else the grey of lightness background; a negative hue draws one
// hue per dot.
void BuildPolkaDotColours(ImageEngine& engine, int32_t n, int32_t hue, int32_t saturation, int32_t lightness,
                          int32_t background, int32_t frequency, std::vector<PixelRecord>& colours);

// One line of dots at region-relative (x, y) stepping by (alongX, alongY).
struct PolkaLattice {
    int32_t n;
    double q;          // lattice cells per pixel: N / min(half x, half y)
    double halfX, halfY;
    uint8_t background;
};
void PolkaDotLine(const PolkaLattice& lattice, std::span<const PixelRecord> colours, int32_t x, int32_t y,
                  int32_t alongX, int32_t alongY, std::span<PixelRecord> output);

// RenderPolkaDots(division N, hue, saturation, lightness, background d,
// frequency f): soft round dots on a checkerboard lattice centred in the
// picture, N lattice cells from the middle to the nearer edge. Every other
// cell holds a dot whose edge falls off as 1 - ρ⁸; the dots take N x N colours
// in turn (frequency percent of them coloured, the rest the grey of lightness
// d), and the background is the grey d. N is held to 1..1024. Recorded with
// count 1, ring and write-back on; lines are independent. Cost: one square
// root per pixel of a dot cell.
void RenderPolkaDots(ImageEngine& engine, int32_t division, int32_t hue, int32_t saturation, int32_t lightness,
                     int32_t background, int32_t frequency);

}  // namespace kestrova
