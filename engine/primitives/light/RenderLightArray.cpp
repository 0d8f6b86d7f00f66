#include "engine/primitives/light/RenderLightArray.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>

#include "engine/core/ColourValue.h"
#include "engine/core/LinePainting.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"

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

// How the lights' coordinates lie on the picture's: held apart from the
// setup so that a line's loop keeps them in registers.
struct LightAxes {
    double kx, ky, cosTheta, sinTheta, stretch;
};
LightAxes axesOf(const LightArraySetup& s) { return {s.kx, s.ky, s.cosTheta, s.sinTheta, s.stretch}; }

// The place (x, y) from the centre in the lights' own coordinates: P along
// the turned axis, Q across it, stretched.
struct TurnedPlace {
    double P, Q;
};
[[gnu::always_inline]] inline TurnedPlace turnedPlace(const LightAxes& a, double x, double y) {
    const double X = x * a.kx, Y = y * a.ky;
    return {a.cosTheta * Y + a.sinTheta * X, (a.cosTheta * X - a.sinTheta * Y) * a.stretch};
}

// One channel of a colour with the light's own value of that channel screened
// over it at the strength D. Every value is at least 0, so unsigned arithmetic
// gives the same results; a strength of 0 leaves the colour as it is.
template <class Int>
[[gnu::always_inline]] inline Int screened(Int own, Int D, Int colour) {
    return 255 - (255 - own * D / 255) * (255 - colour) / 255;
}

// The pixels [first, last) of a line.
struct PixelSpan {
    int32_t first, last;
};

// The pixels of a line of length pixels whose places can lie in the light's
// unit disc. In exact arithmetic pixel i lies at (p0 + i dp, q0 + i dq); each
// pixel's own computation of its place rounds differently, by far less than
// the widened disc and the two pixels added at each end allow for, so no
// pixel the light reaches is left out. Whatever is not finite keeps the whole
// line.
PixelSpan reachOf(const ArrayLight& light, double p0, double q0, double dp, double dq, int32_t length) {
    constexpr double kWideReach2 = 1.0001;
    constexpr double kSlack = 2;
    const double ap = p0 - light.p, aq = q0 - light.q;
    const double v2 = dp * dp + dq * dq;
    if (!std::isfinite(ap) || !std::isfinite(aq) || !std::isfinite(v2)) return {0, length};
    if (v2 == 0) return ap * ap + aq * aq <= kWideReach2 ? PixelSpan{0, length} : PixelSpan{0, 0};
    // The nearest point of the line to the light, at t, and its distance.
    const double t = -(ap * dp + aq * dq) / v2;
    const double np = ap + t * dp, nq = aq + t * dq;
    const double near2 = np * np + nq * nq;
    if (!std::isfinite(near2)) return {0, length};
    if (near2 > kWideReach2) return {0, 0};
    const double half = std::sqrt((kWideReach2 - near2) / v2);
    const double first = std::clamp(std::floor(t - half) - kSlack, 0.0, double(length));
    const double last = std::clamp(std::ceil(t + half) + kSlack + 1, 0.0, double(length));
    return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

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
    const auto [P, Q] = turnedPlace(axesOf(s), x, y);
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
            colour[0] = screened(light.red, D, colour[0]);
            colour[1] = screened(light.green, D, colour[1]);
            colour[2] = screened(light.blue, D, colour[2]);
        }
    }
    out.red = static_cast<uint8_t>(colour[0]);
    out.green = static_cast<uint8_t>(colour[1]);
    out.blue = static_cast<uint8_t>(colour[2]);
    out.luma = lumaOf(out);
}

size_t LightArrayLineScratchBytes(size_t lineCapacity) {
    return lineCapacity * (2 * sizeof(double) + 5 * sizeof(uint32_t)) + alignof(double);
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void LightArrayLine(const LightArraySetup& s, const uint8_t* squareCurve,
                                                            int32_t x, int32_t y, int32_t stepX, int32_t stepY,
                                                            double cx, double cy, std::span<uint8_t> scratch,
                                                            std::span<PixelRecord> out) {
    const int32_t length = static_cast<int32_t>(out.size());
    const size_t count = out.size();
    assert(scratch.size() >= LightArrayLineScratchBytes(count));
    void* start = scratch.data();
    size_t room = scratch.size();
    double* P = static_cast<double*>(std::align(alignof(double), 2 * count * sizeof(double), start, room));
    double* Q = P + count;
    uint32_t* red = reinterpret_cast<uint32_t*>(Q + count);
    uint32_t* green = red + count;
    uint32_t* blue = green + count;
    uint32_t* strength = blue + count;
    int32_t* curveIndex = reinterpret_cast<int32_t*>(strength + count);
    const LightAxes axes = axesOf(s);
    for (int32_t i = 0; i < length; ++i) {
        const auto [p, q] = turnedPlace(axes, x + i * stepX - cx, y + i * stepY - cy);
        P[i] = p;
        Q[i] = q;
        red[i] = green[i] = blue[i] = 0;
    }
    // The line's place and its step in the lights' coordinates.
    const TurnedPlace origin = turnedPlace(axes, x - cx, y - cy);
    const double dp = s.cosTheta * (stepY * s.ky) + s.sinTheta * (stepX * s.kx);
    const double dq = (s.cosTheta * (stepX * s.kx) - s.sinTheta * (stepY * s.ky)) * s.stretch;
    for (const ArrayLight& light : s.lights) {
        const PixelSpan reach = reachOf(light, origin.P, origin.Q, dp, dq, length);
        // Short passes the compiler vectorises, all but the table lookup;
        // a pixel beyond the disc gets the strength 0.
        for (int32_t i = reach.first; i < reach.last; ++i) {
            const double d2 = (P[i] - light.p) * (P[i] - light.p) + (Q[i] - light.q) * (Q[i] - light.q);
            curveIndex[i] = d2 <= 1 ? static_cast<int32_t>((1 - d2) * 255) : -1;
        }
        for (int32_t i = reach.first; i < reach.last; ++i)
            strength[i] = curveIndex[i] < 0 ? 0 : squareCurve[curveIndex[i]];
        const uint32_t ownRed = uint32_t(light.red), ownGreen = uint32_t(light.green), ownBlue = uint32_t(light.blue);
        for (int32_t i = reach.first; i < reach.last; ++i) {
            red[i] = screened(ownRed, strength[i], red[i]);
            green[i] = screened(ownGreen, strength[i], green[i]);
            blue[i] = screened(ownBlue, strength[i], blue[i]);
        }
    }
    for (int32_t i = 0; i < length; ++i) {
        PixelRecord& p = out[size_t(i)];
        p.red = static_cast<uint8_t>(red[i]);
        p.green = static_cast<uint8_t>(green[i]);
        p.blue = static_cast<uint8_t>(blue[i]);
        p.luma = lumaOf(p);
    }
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
    if (s.lit && s.count > 1) {
        const std::span<PixelRecord> out{run.lines.output, size_t(c.lineLength)};
        std::copy_n(run.lines.input, c.lineLength, out.begin());
        LineScratch scratch(engine.arena);
        const size_t bytes = LightArrayLineScratchBytes(size_t(engine.arena.lineCapacity()));
        LightArrayLine(s, engine.tables.squareCurve.data(), c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, cx, cy,
                       {scratch.take<uint8_t>(bytes), bytes}, out);
        return;
    }
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) {
        LightArrayPixel(s, engine.tables.squareCurve.data(), x - cx, y - cy, p);
    });
}

}  // namespace kestrova
