#include "engine/primitives/blur/GaussianBlur.h"

#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {

GaussianWeights GaussianBlurWeights(int32_t sigma100) {
    const double g = ClampPick(sigma100, 1, 800) * 0.01;
    GaussianWeights result{};
    result.radius = ClampPick(static_cast<int32_t>(std::round(g)), 0, 8);
    const int32_t r = result.radius;
    auto w = [&](int32_t i, int32_t j) {
        return std::exp(-(i * i + j * j) / (2.0 * g * g)) / (2.0 * std::numbers::pi * g * g);
    };
    double total = 0.0;
    for (int32_t i = -r; i <= r; ++i)
        for (int32_t j = -r; j <= r; ++j) total += w(i, j);
    for (int32_t i = 0; i <= r; ++i)
        for (int32_t j = 0; j <= r; ++j)
            result.weight[i][j] = static_cast<int32_t>(std::floor(w(i, j) / total * 10000.0));
    for (int32_t i = -r; i <= r; ++i)
        for (int32_t j = -r; j <= r; ++j) result.sum += result.weight[std::abs(i)][std::abs(j)];
    return result;
}

void GaussianBlurLine(const LineNeighbourhood& ring, const GaussianWeights& weights,
                      const GaussianLineScratch& scratch, std::span<PixelRecord> out) {
    const int32_t n = ring.length, r = weights.radius;
    const PixelRecord* centre = ring.line(0);
    if (weights.sum == 0) {
        for (int32_t x = 0; x < n; ++x) out[x] = centre[x];
        return;
    }
    // The window is symmetric, so the lines i and -i are added first and each
    // weight then multiplies the sum of the pixels j to the left and right:
    // (radius + 1)^2 products per pixel instead of (2 * radius + 1)^2, with
    // the same integer result. The arrays are indexed from -8 (the padding).
    int32_t* across[3];
    int32_t* sum[3];
    for (int ch = 0; ch < 3; ++ch) {
        across[ch] = scratch.across[ch] + LineNeighbourhood::kReach;
        sum[ch] = scratch.sum[ch];
        for (int32_t x = 0; x < n; ++x) sum[ch][x] = 0;
    }
    for (int32_t i = 0; i <= r; ++i) {
        const PixelRecord* above = ring.line(-i);
        const PixelRecord* below = ring.line(i);
        for (int32_t x = -r; x < n + r; ++x) {
            across[0][x] = above[x].blue + (i ? below[x].blue : 0);
            across[1][x] = above[x].green + (i ? below[x].green : 0);
            across[2][x] = above[x].red + (i ? below[x].red : 0);
        }
        for (int32_t j = 0; j <= r; ++j) {
            const int32_t w = weights.weight[i][j];
            if (w == 0) continue;
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t* a = across[ch];
                int32_t* s = sum[ch];
                if (j == 0) {
                    for (int32_t x = 0; x < n; ++x) s[x] += w * a[x];
                } else {
                    for (int32_t x = 0; x < n; ++x) s[x] += w * (a[x - j] + a[x + j]);
                }
            }
        }
    }
    for (int32_t x = 0; x < n; ++x) {
        out[x] = centre[x];
        out[x].blue = static_cast<uint8_t>(sum[0][x] / weights.sum);
        out[x].green = static_cast<uint8_t>(sum[1][x] / weights.sum);
        out[x].red = static_cast<uint8_t>(sum[2][x] / weights.sum);
    }
}

void GaussianBlur(ImageEngine& engine, int32_t sigma100) {
    if (!engine.executing()) {
        RecordStep(engine, GaussianBlur, kIndependentLineStep, sigma100);
        return;
    }
    // The window is built on the first line of the step.
    const size_t capacity = static_cast<size_t>(engine.arena.lineCapacity()) + 2 * LineNeighbourhood::kReach;
    LineScratch area(engine.arena);
    GaussianWeights* weights = &RunState<GaussianWeights>(engine);
    if (engine.run.cursor.firstLineOfStep) *weights = GaussianBlurWeights(sigma100);
    if (weights->radius == 0) {
        CopyInputLine(engine);
        return;
    }
    GaussianLineScratch scratch;
    for (auto& a : scratch.across) a = area.take<int32_t>(capacity);
    for (auto& s : scratch.sum) s = area.take<int32_t>(capacity);
    // Lines too long for the scratch area (hundreds of thousands of pixels)
    // are left as they are rather than written past its end.
    if (!scratch.sum[2]) {
        CopyInputLine(engine);
        return;
    }
    GaussianBlurLine(RingNeighbourhood(engine), *weights, scratch,
                     {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
