#include "engine/primitives/light/RenderLightArray.h"

#include <algorithm>
#include <cmath>

#include "engine/colour/ColourValue.h"
#include "engine/core/LinePainting.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kMostLights = 64;

// 1 / (size percent of a half extent); 0 where that extent is 0 (a picture one
// pixel wide or high, whose positions along it are all 0 from the centre).
double inverseRadius(int32_t size, double half) {
    const double radius = size * half * 0.01;
    return radius != 0 ? 1 / radius : 0.0;
}

uint8_t lightByte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

LightArraySetup RenderLightArraySetup(ImageEngine& engine, int32_t size, int32_t exponent, int32_t stretch,
                                      int32_t angle, int32_t count, int32_t elliptic, int32_t seed) {
    const ProcessRegion& r = engine.run.region;
    LightArraySetup s{};
    s.lit = size != 0;
    const double theta = static_cast<double>((360'000 - int64_t(angle)) % 360) * kRadiansPerDegree;
    s.sinTheta = std::sin(theta);
    s.cosTheta = std::cos(theta);
    if (elliptic != 0) {
        s.kx = inverseRadius(size, r.halfX);
        s.ky = inverseRadius(size, r.halfY);
    } else {
        s.kx = s.ky = inverseRadius(size, std::min(r.halfX, r.halfY));
    }
    s.exponent = exponent * 0.01;
    s.stretch = stretch * 0.01;
    s.count = std::clamp(count, 1, kMostLights);
    // The lights come from the engine's generator run on a state of their
    // own, starting at the seed (0: the engine's state, which stays as it is).
    const uint32_t saved = engine.randomState;
    if (seed != 0) engine.randomState = static_cast<uint32_t>(seed);
    s.lights.resize(size_t(s.count));
    for (ArrayLight& light : s.lights) {
        light.q = (int32_t(EngineRandom(engine) % 40001) - 20000) * 0.0001;
        light.p = (int32_t(EngineRandom(engine) % 40001) - 20000) * 0.0001;
        light.red = static_cast<int32_t>(EngineRandom(engine) % 2'560'000 / 10'000);
        light.green = static_cast<int32_t>(EngineRandom(engine) % 2'560'000 / 10'000);
        light.blue = static_cast<int32_t>(EngineRandom(engine) % 2'560'000 / 10'000);
    }
    engine.randomState = saved;
    return s;
}

void LightArrayPixel(const LightArraySetup& s, const uint8_t* squareCurve, double x, double y, PixelRecord& out) {
    const double X = x * s.kx, Y = y * s.ky;
    const double P = s.cosTheta * Y + s.sinTheta * X;
    const double Q = (s.cosTheta * X - s.sinTheta * Y) * s.stretch;
    if (s.count == 1) {
        const double d2 = P * P + Q * Q;
        if (!s.lit || !(d2 <= 1)) {
            out = kZeroPixel;
            return;
        }
        const uint8_t v = lightByte(std::trunc((1 - std::pow(std::sqrt(d2), s.exponent)) * 255));
        out.blue = out.green = out.red = v;
        out.luma = lumaOf(out);
        return;
    }
    int32_t colour[3] = {0, 0, 0};  // red, green, blue
    if (s.lit) {
        for (const ArrayLight& light : s.lights) {
            const double d2 = (P - light.p) * (P - light.p) + (Q - light.q) * (Q - light.q);
            if (!(d2 <= 1)) continue;
            const int32_t D = squareCurve[static_cast<int32_t>((1 - d2) * 255)];
            const int32_t own[3] = {light.red, light.green, light.blue};
            for (int c = 0; c < 3; ++c) colour[c] = 255 - (255 - own[c] * D / 255) * (255 - colour[c]) / 255;
        }
    }
    out.red = static_cast<uint8_t>(colour[0]);
    out.green = static_cast<uint8_t>(colour[1]);
    out.blue = static_cast<uint8_t>(colour[2]);
    out.luma = lumaOf(out);
}

void RenderLightArray(ImageEngine& engine, int32_t size, int32_t exponent, int32_t stretch, int32_t angle,
                      int32_t count, int32_t elliptic, int32_t seed) {
    if (!engine.executing()) {
        RecordStep(engine, RenderLightArray, kIndependentLineStep, size, exponent, stretch, angle,
                   std::clamp(count, 1, kMostLights), elliptic, seed);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LightArraySetup& setup = RunState<LightArraySetup>(engine);
    if (c.firstLineOfStep) setup = RenderLightArraySetup(engine, size, exponent, stretch, angle, count, elliptic, seed);
    const LightArraySetup& s = setup;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // Bytes the light does not set (alpha among them) are the picture's own.
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) {
        LightArrayPixel(s, engine.tables.squareCurve.data(), x - cx, y - cy, p);
    });
}

}  // namespace kestrova
