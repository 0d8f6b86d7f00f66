#pragma once

// What the rendered scenes share: a colour value as three channels, painting
// a lit pixel with its coverage as alpha, the coverage of an edge, and a
// smooth hashed noise for wood grain and irregular folds.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/TornEdge.h"

namespace kestrova {

struct SceneRgb {
    double red = 0, green = 0, blue = 0;
};

inline SceneRgb SceneRgbOf(int32_t colourValue) {
    const int32_t rgb = ColourValueToRGB(colourValue);
    return {double(rgb & 0xFF), double((rgb >> 8) & 0xFF), double((rgb >> 16) & 0xFF)};
}

inline uint8_t SceneByte(double v) { return uint8_t(std::clamp(v + 0.5, 0.0, 255.0)); }

// How much of a pixel lies inside an edge `inside` pixels away (negative
// outside): a one-pixel ramp, so outlines are smooth.
inline double SceneCoverage(double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); }

// The colour lit by `light` (1 keeps it) with `gloss` (0..1) of white mixed
// in, at coverage `alpha` and premultiplied by it, as picture words are;
// colour and luma filled, inside set.
inline void ScenePaint(PixelRecord& out, const SceneRgb& c, double light, double gloss, double alpha) {
    const auto channel = [&](double v) { return SceneByte(std::min(v * light * (1 - gloss) + 255 * gloss, 255.0) * alpha); };
    out.red = channel(c.red);
    out.green = channel(c.green);
    out.blue = channel(c.blue);
    out.alpha = SceneByte(alpha * 255);
    out.luma = lumaOf(out);
    out.inside = 1;
}

// `over` laid on `under` with coverage `a` (0..1), alpha included; premultiplied
// words mix into premultiplied words.
inline PixelRecord SceneOver(const PixelRecord& under, const PixelRecord& over, double a) {
    PixelRecord r = under;
    const auto mix = [a](uint8_t u, uint8_t o) { return SceneByte(u + (o - u) * a); };
    r.red = mix(under.red, over.red);
    r.green = mix(under.green, over.green);
    r.blue = mix(under.blue, over.blue);
    r.alpha = mix(under.alpha, over.alpha);
    r.luma = lumaOf(r);
    r.inside = 1;
    return r;
}

// Smooth value noise along t, about -1..1: hashed values at whole positions
// joined by a smoothstep; `salt` picks an independent strand.
inline double SceneNoise(uint32_t seed, double t, int32_t salt) {
    const double whole = std::floor(t), f = t - whole;
    const int32_t i = int32_t(int64_t(whole) & 0x3FFFFFFF);
    const double a = TearHash01(seed, i, salt), b = TearHash01(seed, i + 1, salt);
    const double s = f * f * (3 - 2 * f);
    return (a + (b - a) * s) * 2 - 1;
}

// The sine of `turns` whole turns, from a table of 4096 steps joined
// linearly: close enough for shading, and far cheaper per pixel.
inline double SceneSine(double turns) {
    static const std::array<double, 4097> table = [] {
        std::array<double, 4097> t{};
        for (size_t k = 0; k < t.size(); ++k) t[k] = std::sin(2 * std::numbers::pi * double(k) / 4096);
        return t;
    }();
    const double f = (turns - std::floor(turns)) * 4096;
    const size_t k = std::min(size_t(f), size_t(4095));
    return table[k] + (table[k + 1] - table[k]) * (f - double(k));
}

}  // namespace kestrova
