#include "engine/primitives/pattern/HalftoneScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// A value in -1..1 from a cell and the seed (integer hash, wrapping).
double cellNoise(int64_t u, int64_t v, int32_t seed) {
    uint32_t h = uint32_t(u) * 0x9E3779B1u ^ uint32_t(v) * 0x85EBCA77u ^ uint32_t(seed) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return (h & 0xFFFF) / 32767.5 - 1.0;
}

// cos(2 pi k / 4096), so the spot function costs two look-ups a pixel; built
// from the nearer of k and 4096 - k, so that cos(2 pi f) = cos(2 pi (1 - f))
// holds exactly and a screen turned a quarter matches the unturned one.
constexpr int32_t kTurnSteps = 4096;
const std::array<double, kTurnSteps>& cosineTable() {
    static const auto table = [] {
        std::array<double, kTurnSteps> t{};
        for (int32_t k = 0; k < kTurnSteps; ++k)
            t[size_t(k)] = std::cos(2 * std::numbers::pi * std::min(k, kTurnSteps - k) / kTurnSteps);
        return t;
    }();
    return table;
}

// cos(2 pi f) of a fraction f in 0..1, at the nearest step of the table.
double turnCosine(double f) { return cosineTable()[size_t(int32_t(f * kTurnSteps + 0.5)) & (kTurnSteps - 1)]; }

}  // namespace

WordPicture HalftoneScreenPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                  int32_t cell, int32_t angle, int32_t dots, int32_t jitter, int32_t seed) {
    WordPicture result = FilledWordPicture(width, height, 0);
    const double side = std::clamp(cell, 2, 64);
    const double theta = angle * std::numbers::pi / 180;
    const double c = std::cos(theta) / side, s = std::sin(theta) / side;
    const double spread = std::clamp(jitter, 0, 100) / 100.0;
    // The spot function rises by about pi / side per pixel near the dot's
    // edge; this slope spreads the threshold over one pixel.
    const double edge = side / std::numbers::pi;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const double u = x * c + y * s, v = y * c - x * s;
            const double cu = std::floor(u), cv = std::floor(v);
            const double spot = (turnCosine(u - cu) + turnCosine(v - cv)) / 2;
            const int32_t luma = picture[size_t(x) + size_t(y) * size_t(width)].luma;
            double tone = (dots == kHalftoneWhiteDots ? luma : 255 - luma) / 255.0;
            if (spread > 0) tone *= 1 + spread * cellNoise(int64_t(cu), int64_t(cv), seed);
            // (cos 2 pi u) is -1 at the cell's corners, where the threshold is 1.
            const double threshold = (1 - spot) / 2;
            const double coverage = std::clamp((tone - threshold) * edge + 0.5, 0.0, 1.0);
            const double ink = tone <= 0 ? 0.0 : tone >= 1 ? 1.0 : coverage;
            const uint32_t grey = uint32_t(std::lround((dots == kHalftoneWhiteDots ? ink : 1 - ink) * 255));
            result.at(x, y) = grey | grey << 8 | grey << 16;
        }
    return result;
}

void HalftoneScreen(ImageEngine& engine, int32_t cell, int32_t angle, int32_t dots, int32_t jitter) {
    if (!engine.executing()) {
        RecordStep(engine, HalftoneScreen, kIndependentLineStep, cell, angle, dots, jitter);
        return;
    }
    const int32_t seed = engine.run.settings.seed;
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return HalftoneScreenPicture(picture, width, height, cell, angle, dots, jitter, seed);
    });
}

}  // namespace kestrova
