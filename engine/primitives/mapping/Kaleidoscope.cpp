#include "engine/primitives/mapping/Kaleidoscope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/MappingTrig.h"

namespace kestrova {
namespace {
constexpr double kPi = std::numbers::pi;
}

KaleidoscopeGeometry KaleidoscopeGeometryOf(const ImageEngine& engine, int32_t m, int32_t n, int32_t k,
                                            int32_t angle, int32_t useRegionCentre) {
    const ProcessRegion& r = engine.run.region;
    const CentreGeometry& centre = engine.run.centre;
    // No segments or no repeats would divide by zero: the fewest there can be is one.
    n = std::max(n, 1);
    k = std::max(k, 1);
    KaleidoscopeGeometry g{};
    g.hx = useRegionCentre == 1 ? r.halfX : centre.centreX;
    g.hy = useRegionCentre == 1 ? r.halfY : centre.centreY;
    // k / span, with the region's guarded inverse for a one-pixel side.
    g.sx = k * r.inverseSpanX;
    g.sy = k * r.inverseSpanY;
    g.segments = 2.0 * n;
    g.segmentDegrees = 360 / g.segments;
    g.inverseK = 1.0 / k;
    g.ox = centre.centreX / r.width * (1 - g.inverseK);
    g.oy = centre.centreY / r.height * (1 - g.inverseK);
    g.angle = angle;
    g.columnU.resize(size_t(r.width));
    g.rowV.resize(size_t(r.height));
    for (int32_t x = 0; x < r.width; ++x) g.columnU[size_t(x)] = static_cast<double>(int64_t(x) * m % r.width) - g.hx;
    for (int32_t y = 0; y < r.height; ++y) g.rowV[size_t(y)] = static_cast<double>(int64_t(y) * m % r.height) - g.hy;
    return g;
}

namespace {

// Turns of the angle atan2(v, u) from the bottom, offset to stay positive.
// Keeps the order of angle (reversed), so that a margin around an angle
// bounds the turns.
double turnsOf(double angle) { return (3 * kPi / 2 - angle) / (2 * kPi) + 1'000'000; }

// The angle a segment turns (u, v) by once its turns are known.
double segmentAngle(const KaleidoscopeGeometry& g, double turns) {
    // Alternate segments are mirrored.
    const double w = MirrorFolded(turns * g.segments);
    return (360'000 - (w * g.segmentDegrees + g.angle - FractionOf(turns) * 360)) * kRadiansPerDegree;
}

// Where (u, v) turned by the angle of the given cosine and sine lands,
// before and after the fold, across and down.
double unfoldedAcross(const KaleidoscopeGeometry& g, const ProcessRegion& region, double u, double v, double cosPhi,
                      double sinPhi) {
    return (cosPhi * u - sinPhi * v + region.halfX) * g.sx + 10'000;
}
double unfoldedDown(const KaleidoscopeGeometry& g, const ProcessRegion& region, double u, double v, double cosPhi,
                    double sinPhi) {
    return (cosPhi * v + sinPhi * u + region.halfY) * g.sy + 10'000;
}
double foldedAcross(const KaleidoscopeGeometry& g, const ProcessRegion& region, double unfolded) {
    return region.x0 + (g.inverseK * MirrorFolded(unfolded) + g.ox) * region.spanX;
}
double foldedDown(const KaleidoscopeGeometry& g, const ProcessRegion& region, double unfolded) {
    return region.y0 + (g.inverseK * MirrorFolded(unfolded) + g.oy) * region.spanY;
}

}  // namespace

MapPosition KaleidoscopePosition(const KaleidoscopeGeometry& g, const ProcessRegion& region, int32_t x, int32_t y) {
    const double u = g.columnU[size_t(x)], v = g.rowV[size_t(y)];
    const double phi = segmentAngle(g, turnsOf(std::atan2(v, u)));
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    return {foldedAcross(g, region, unfoldedAcross(g, region, u, v, cosPhi, sinPhi)),
            foldedDown(g, region, unfoldedDown(g, region, u, v, cosPhi, sinPhi))};
}

void Kaleidoscope(ImageEngine& engine, int32_t m, int32_t n, int32_t k, int32_t angle, int32_t useRegionCentre) {
    if (!engine.executing()) {
        RecordStep(engine, Kaleidoscope, kIndependentLineStep, m, n, k, angle, useRegionCentre);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    KaleidoscopeGeometry& geometry = RunState<KaleidoscopeGeometry>(engine);
    if (c.firstLineOfStep) geometry = KaleidoscopeGeometryOf(engine, m, n, k, angle, useRegionCentre);
    const KaleidoscopeGeometry& g = geometry;
    const int32_t count = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, count);
    double* us = scratch.take<double>(size_t(count));
    double* vs = scratch.take<double>(size_t(count));
    double* angles = scratch.take<double>(size_t(count));  // atan2(v, u), then the segment's angle
    double* sines = scratch.take<double>(size_t(count));
    double* cosines = scratch.take<double>(size_t(count));
    uint8_t* settledTurns = scratch.take<uint8_t>(size_t(count));
    uint8_t* boundedTurn = scratch.take<uint8_t>(size_t(count));
    if (!points.valid() || !us || !vs || !angles || !sines || !cosines || !settledTurns || !boundedTurn) return;
    // The positions of KaleidoscopePosition from a cheaper arctangent, sine
    // and cosine, each within a margin of the library's: where the turns of
    // every angle within the margin agree, and every cosine and sine within
    // theirs give the same sample position, that is the position of the
    // library's values too. Elsewhere the library's. Each approximation runs
    // over the whole line in one pass.
    const ProcessRegion& region = run.region;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        us[i] = g.columnU[size_t(x)];
        vs[i] = g.rowV[size_t(y)];
    }
    BoundedAtan2Line(vs, us, count, angles, settledTurns);
    for (int32_t i = 0; i < count; ++i) {
        const NearValue angle{angles[i]};
        const double turns = turnsOf(angle.high());
        settledTurns[i] = settledTurns[i] && turns == turnsOf(angle.low());
        angles[i] = settledTurns[i] ? segmentAngle(g, turns) : 0;
    }
    BoundedSinCosLine(angles, count, sines, cosines, boundedTurn);
    x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const double u = us[i], v = vs[i];
        const NearValue sine{sines[i]}, cosine{cosines[i]};
        int32_t sampleX, sampleY;
        if (settledTurns[i] && boundedTurn[i] &&
            SettledCoordinate(
                cosine, u, sine, -v,
                [&](double cosPhi, double sinPhi) { return unfoldedAcross(g, region, u, v, cosPhi, sinPhi); },
                [&](double unfolded) {
                    return FoldedCoordinate{FoldPeriod(unfolded), TenThousandths(foldedAcross(g, region, unfolded))};
                },
                sampleX) &&
            SettledCoordinate(
                cosine, v, sine, u,
                [&](double cosPhi, double sinPhi) { return unfoldedDown(g, region, u, v, cosPhi, sinPhi); },
                [&](double unfolded) {
                    return FoldedCoordinate{FoldPeriod(unfolded), TenThousandths(foldedDown(g, region, unfolded))};
                },
                sampleY)) {
            points.setTenThousandths(i, sampleX, sampleY);
            continue;
        }
        const MapPosition p = KaleidoscopePosition(g, region, x, y);
        points.set(i, p.x, p.y);
    }
    points.read(run.source, run.lines.output);
}

}  // namespace kestrova
