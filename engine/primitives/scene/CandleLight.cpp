#include "engine/primitives/scene/CandleLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/LinePainting.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct CandleSetup {
    double cx, cy;     // the flame's middle
    double height;     // the flame's height in pixels
    double halfWidth;  // at its widest
    double flame[3], base[3];  // blue, green, red 0..1
};

void channelsOf(int32_t colourWord, double (&rgb)[3]) {
    const int32_t value = ColourValueToRGB(colourWord);
    rgb[0] = ((value >> 16) & 0xFF) / 255.0;
    rgb[1] = ((value >> 8) & 0xFF) / 255.0;
    rgb[2] = (value & 0xFF) / 255.0;
}

CandleSetup MakeCandle(const RunBlock& run, int32_t size, int32_t ratio, int32_t flameColour, int32_t baseColour) {
    CandleSetup s{};
    s.height = std::max(std::max(run.region.halfMin, 1.0) * std::clamp(size, 1, 400) / 200.0, 2.0);
    s.halfWidth = std::max(s.height * (std::clamp(ratio, 5, 100) + 20) / 200.0, 1.0);
    s.cx = run.centre.centreX;
    s.cy = run.centre.centreY;
    channelsOf(flameColour, s.flame);
    channelsOf(baseColour, s.base);
    return s;
}

double smooth(double edge0, double edge1, double v) {
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void CandlePixel(const CandleSetup& s, double x, double y, PixelRecord& out) {
    // Flame coordinates: u across, v up from the flame's middle, both in
    // flame heights; the teardrop is round below and drawn out to a tip.
    const double u = (x - s.cx) / s.halfWidth, v = (s.cy - y) / s.height;
    double body = 0, core = 0, root = 0;
    // Only the flame's own box needs its shape.
    if (std::abs(u) < 1.1 && v > -0.45 && v < 0.75) {
        const double up = v > 0 ? v / 0.7 : v / 0.3;
        const double narrowing = v > 0 ? std::max(1 - v / 0.7, 0.05) : 1.0;
        const double across = u / narrowing;
        const double inFlame = across * across + up * up;  // 1 on the flame's outline
        body = 1 - smooth(0.55, 1.0, inFlame);
        core = 1 - smooth(0.1, 0.6, (u / 0.6) * (u / 0.6) / (narrowing * narrowing) + (v / 0.5) * (v / 0.5));
        root = smooth(-0.05, -0.3, v) * body;  // the blue foot of the flame
    }
    // The light: falls off with the distance from the flame in flame heights.
    const double dx = (x - s.cx) / s.height, dy = (y - s.cy) / s.height;
    const double d2 = dx * dx + dy * dy;
    const double light = 1 / (1 + d2 / 2.2);
    const double halo = d2 < 12 ? std::exp(-d2 * 2.5) : 0;
    const bool wick = std::abs(x - s.cx) < std::max(s.halfWidth * 0.08, 0.6) && v < -0.2 && v > -0.45;
    double colour[3], alpha;
    for (int c = 0; c < 3; ++c) {
        const double glow = s.flame[c] * (0.55 * light + 0.6 * halo);
        const double flame = s.flame[c] * (1 - root) + s.base[c] * root;
        double level = glow * (1 - body) + (flame * 1.25 + 0.2) * body;
        level = level * (1 - core) + core;
        colour[c] = std::clamp(level, 0.0, 1.0);
    }
    alpha = std::clamp(0.43 + 0.25 * light + halo * 0.3 + body, 0.0, 1.0);
    if (wick) {
        for (double& c : colour) c *= 0.15;
        alpha = 1;
    }
    out.blue = uint8_t(std::lround(colour[0] * 255));
    out.green = uint8_t(std::lround(colour[1] * 255));
    out.red = uint8_t(std::lround(colour[2] * 255));
    out.alpha = uint8_t(std::lround(alpha * 255));
    out.luma = lumaOf(out);
}

}  // namespace

void CandleLight(ImageEngine& engine, int32_t size, int32_t ratio, int32_t flameColour, int32_t baseColour) {
    if (!engine.executing()) {
        RecordStep(engine, CandleLight, kIndependentLineStep, size, ratio, flameColour, baseColour);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    CandleSetup& setup = RunState<CandleSetup>(engine);
    if (c.firstLineOfStep) setup = MakeCandle(run, size, ratio, flameColour, baseColour);
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) { CandlePixel(setup, x, y, p); });
}

}  // namespace kestrova
