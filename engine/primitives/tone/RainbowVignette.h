#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Fades the picture's chroma into a ring of cycling hues towards the corners.
// ratio (0..100) spreads the strength table and weakens the effect; colour is
// a packed value ((phase + 360) << 16) + (saturation << 8) + lightness, phase
// -1 giving white tints. Recorded with count 1, ring and write-back on; writes
// blue, green and red.
void RainbowVignette(ImageEngine& engine, int32_t ratio, int32_t colour);

// The per-step tables: n = ratio * 20 + 1000 and strength[i] = trunc(sqrt(i / n) * 1440)
// for i = 0..n.
int32_t RainbowStrengthCount(int32_t ratio);
void BuildRainbowStrengths(std::span<int32_t> strength);

// Where a pixel lies and what it takes: the line's first pixel at (x, y)
// relative to the region, the step (dx, dy) from one pixel to the next, and
// the spans sx = max(W - 1, 1), sy = max(H - 1, 1).
struct RainbowPlace {
    int32_t x, y, dx, dy, sx, sy;
};

// One line: with u = x * 512 / sx - 256, w = y * 512 / sy - 256 and
// m = strength[min(n, (u^2 + w^2) >> 8)], each channel becomes
// clamp(l + ((channel - l) * (1440 - m) + m * (tint - lt)) / 1440), where
// tint = ramp[m mod 360] and l, lt are the lumas of the pixel and the tint.
void RainbowVignetteLine(std::span<const PixelRecord> input, std::span<PixelRecord> output, RainbowPlace place,
                         std::span<const int32_t> strength, std::span<const PixelRecord> ramp);

}  // namespace kestrova
