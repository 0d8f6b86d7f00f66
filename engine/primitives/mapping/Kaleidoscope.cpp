#include "engine/primitives/mapping/Kaleidoscope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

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

MapPosition KaleidoscopePosition(const KaleidoscopeGeometry& g, const ProcessRegion& region, int32_t x, int32_t y) {
    const double u = g.columnU[size_t(x)], v = g.rowV[size_t(y)];
    const double turns = (3 * kPi / 2 - std::atan2(v, u)) / (2 * kPi) + 1'000'000;
    // Alternate segments are mirrored.
    const double w = MirrorFolded(turns * g.segments);
    const double phi = (360'000 - (w * g.segmentDegrees + g.angle - FractionOf(turns) * 360)) * kRadiansPerDegree;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double F = MirrorFolded((cosPhi * u - sinPhi * v + region.halfX) * g.sx + 10'000);
    const double G = MirrorFolded((cosPhi * v + sinPhi * u + region.halfY) * g.sy + 10'000);
    return {region.x0 + (g.inverseK * F + g.ox) * region.spanX, region.y0 + (g.inverseK * G + g.oy) * region.spanY};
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
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const MapPosition p = KaleidoscopePosition(g, run.region, x, y);
        points.set(i, p.x, p.y);
    }
    points.read(run.source, run.lines.output);
}

}  // namespace kestrova
