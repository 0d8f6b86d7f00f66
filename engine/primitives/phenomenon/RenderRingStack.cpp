/*
 * Draws a stack of flattened, side-lit rings with an optional glowing bar. On a step's first line
 * RenderRingStack builds RingStackTables from the engine's random generator and keeps them in run
 * state, so later lines reuse the same rings. Each line starts as its input. RingStackLine then
 * sets each pixel to the brightest of the bar and the ring bands crossing it, and writes blue,
 * green and red.
 */
#include "engine/primitives/phenomenon/RenderRingStack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RingArcBand.h"

namespace kestrova {
namespace {

constexpr double kFlattening = 3;  // a ring is three times wider than deep

// F^64 by squaring: the bar's flat sides.
double power64(double F) {
    double v = F;
    // Six squarings give F⁶⁴, and 0.9 gives about 0.0012, so the bar stays flat across and drops
    // sharply only at its edges.
    for (int i = 0; i < 6; ++i) v *= v;
    return v;
}

}  // namespace

RingStackTables RenderRingStackTables(ImageEngine& engine, double halfMin, double cx, double cy, int32_t sizePercent,
                                      int32_t lengthPercent, int32_t angle, int32_t rings, int32_t bar,
                                      int32_t drift) {
    RingStackTables t{};
    const double R = std::max(halfMin * sizePercent * 0.01, 0.0);
    t.radius = R;
    // Length 0 would give a bar of no length: held at 1 percent.
    const int32_t length = std::max(lengthPercent, 1);
    t.barSqueeze = 100.0 / length;
    t.bar = bar != 0;
    // This turns the opposite way from alpha below, giving sinBar = -sin(alpha) and cosBar =
    // cos(alpha). A ring placed at A along the stack then has bar-along coordinate A, so the bar
    // and the stack share one axis.
    const double beta = double((36000 - int64_t(angle)) % 360) * kRadiansPerDegree;
    t.sinBar = std::sin(beta);
    t.cosBar = std::cos(beta);
    const int32_t n = std::max(rings, 0);
    // At least 1, so 0 or 1 rings never divide by zero below.
    const int32_t I = std::max(n, 2) - 1;
    const double g = length * 0.01;
    const double alpha = double((int64_t(angle) + 36000) % 360) * kRadiansPerDegree;
    const bool tumbled = bar == 0 && drift == 0;
    double side = 0;  // the drift's random walk across the stack
    for (int32_t i = 0; i < n; ++i) {
        StackRing ring{};
        // Each step is at most a quarter of R either way: a draw in -5000..4999 times 0.00005 R.
        if (drift != 0 && i >= 1) side += (int32_t(EngineRandom(engine) % 10000) - 5000) * 0.00005 * R;
        // Tumbled, 5 rings give k = 2..-2 and, with I = 4, along runs from +0.5 R g to -0.5 R g
        // about the centre. Otherwise k = 0..-4 runs from the centre to -R g.
        const int32_t k = tumbled ? n / 2 - i : -i;
        const double along = double(k) / I * R * g;
        ring.x = side * std::cos(alpha) - along * std::sin(alpha) + cx;
        ring.y = along * std::cos(alpha) + side * std::sin(alpha) + cy;
        // From half of R to all of R.
        double radius = ((EngineRandom(engine) % 5001) + 5000) * 0.0001 * R;
        // With 10 rings the widening runs from 1 for the first ring to 2.8 for the last.
        if (drift != 0) radius *= 2.0 * i / n + 1;
        ring.radius = radius;
        // Rings of radius 0 (size 0, a picture one pixel high) cover no pixel.
        ring.inverseRadius = radius > 0 ? 1 / radius : 0;
        // Only tumbled rings draw a turn, so the flags change which draws the later rings get.
        const int64_t turnBase = tumbled ? 36000 - int64_t(EngineRandom(engine) % 360) : 36000;
        const double turn = double((turnBase - angle) % 360) * kRadiansPerDegree;
        ring.sinTurn = std::sin(turn);
        ring.cosTurn = std::cos(turn);
        t.rings.push_back(ring);
    }
    return t;
}

double RingStackBarLevel(const RingStackTables& t, double x, double y, double cx, double cy) {
    const double R = t.radius;
    if (!t.bar || R <= 0) return 0;
    // |across| ≤ 1 holds within R/2 of the axis, so the bar is R wide.
    const double across = ((x - cx) * t.cosBar - (y - cy) * t.sinBar) / R * 2;
    // With length 100, along coordinates from -7/6 R to 1/6 R map onto -1..1, and the peak of 0.5
    // falls at -0.5 R, the middle of the stack.
    const double along = ((y - cy) * t.cosBar + (x - cx) * t.sinBar) / R * t.barSqueeze * 1.5 + 0.75;
    if (std::max(std::abs(across), std::abs(along)) > 1) return 0;
    return (1 - power64(across)) * (1 - std::abs(along)) * 0.5;
}

double RingStackRingLevel(const StackRing& ring, double x, double y) {
    const double ex = x - ring.x, ey = y - ring.y;
    // A ring lies within its radius of its centre.
    if (ring.inverseRadius == 0 || std::abs(ex) > ring.radius || std::abs(ey) > ring.radius) return 0;
    // kFlattening makes the ring's depth along its turn a third of its radius.
    const double a = (ey * ring.cosTurn + ex * ring.sinTurn) * ring.inverseRadius * kFlattening;
    const double b = (ex * ring.cosTurn - ey * ring.sinTurn) * ring.inverseRadius;
    const double H = RingArcBand(a * a + b * b);
    // The factor (a + 1)/2 lights the side towards positive a fully and leaves the far side dark.
    return H < 0 ? 0 : H * (std::clamp(a, -1.0, 1.0) + 1) * 0.5;
}

namespace {

void writeLevel(double brightness, PixelRecord& p) {
    const int32_t level = static_cast<int32_t>(brightness * 255);
    p.blue = static_cast<uint8_t>(level);
    p.green = p.red = static_cast<uint8_t>(clamp255(level));
}

}  // namespace

void RingStackPixel(const RingStackTables& t, double x, double y, double cx, double cy, PixelRecord& p) {
    double brightness = RingStackBarLevel(t, x, y, cx, cy);
    for (const StackRing& ring : t.rings) brightness = std::max(brightness, RingStackRingLevel(ring, x, y));
    writeLevel(brightness, p);
}

void RingStackLine(const RingStackTables& t, const RingStackLinePlace& place, int32_t length, double* levels,
                   PixelRecord* out) {
    // Pixels that no ring band reaches keep the bar's level.
    for (int32_t i = 0; i < length; ++i)
        levels[i] = RingStackBarLevel(t, place.x + i * place.alongX, place.y + i * place.alongY, place.cx, place.cy);
    for (const StackRing& ring : t.rings) {
        // The band lies inside the ring's ellipse and outside three quarters of it.
        const double ex = place.x - ring.x, ey = place.y - ring.y, inverse = ring.inverseRadius;
        const double a0 = (ey * ring.cosTurn + ex * ring.sinTurn) * inverse * kFlattening;
        // a and b are linear in the pixel index, as a0 + i da and b0 + i db, so the band's stretch
        // follows from the line's start and step alone.
        const double da = (place.alongY * ring.cosTurn + place.alongX * ring.sinTurn) * inverse * kFlattening;
        const double b0 = (ex * ring.cosTurn - ey * ring.sinTurn) * inverse;
        const double db = (place.alongX * ring.cosTurn - place.alongY * ring.sinTurn) * inverse;
        ForEachRingBandPixel(a0, da, b0, db, length, [&](int32_t i) {
            levels[i] = std::max(levels[i], RingStackRingLevel(ring, place.x + i * place.alongX,
                                                               place.y + i * place.alongY));
        });
    }
    for (int32_t i = 0; i < length; ++i) writeLevel(levels[i], out[i]);
}

void RenderRingStack(ImageEngine& engine, int32_t sizePercent, int32_t lengthPercent, int32_t angle, int32_t rings,
                     int32_t bar, int32_t drift) {
    if (!engine.executing()) {
        RecordStep(engine, RenderRingStack, EitherWay(kIndependentLineStep), sizePercent, lengthPercent, angle,
                   rings, bar, drift);
        return;
    }
    const RunBlock& run = engine.run;
    RingStackTables& tables = RunState<RingStackTables>(engine);
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // The tables are built once per step, so every line sees the same rings and draws.
    if (run.cursor.firstLineOfStep)
        tables = RenderRingStackTables(engine, run.region.halfMin, cx, cy, sizePercent, lengthPercent, angle, rings,
                                       bar, drift);
    const ExecutionCursor& c = run.cursor;
    PixelRecord* out = run.lines.output;
    // The pixels start as the input line; blue, green and red are replaced.
    std::copy(run.lines.input, run.lines.input + std::max(c.lineLength, 0), out);
    LineScratch scratch(engine.arena);
    double* levels = scratch.take<double>(size_t(std::max(c.lineLength, 0)));
    // Without scratch the line stays a copy of its input.
    if (!levels) return;
    const RingStackLinePlace place{c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, cx, cy};
    RingStackLine(tables, place, c.lineLength, levels, out);
}

}  // namespace kestrova
