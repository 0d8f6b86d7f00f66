#include "engine/primitives/mapping/Kaleidoscope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {
constexpr double kPi = std::numbers::pi;
}

KaleidoscopeGeometry KaleidoscopeGeometryOf(const ImageEngine& engine, int32_t m, int32_t n, int32_t k, int32_t angle,
                                            int32_t useRegionCentre) {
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

// The helpers the vector loops below call are always inlined: the compiler
// inlines no floating-point function into one built with other
// floating-point options (KESTROVA_NO_TRAPS) on its own, and a call keeps
// the loop from vectorising.

// Turns of the angle atan2(v, u) from the bottom, offset to stay positive.
// Keeps the order of angle (reversed), so that a margin around an angle
// bounds the turns.
[[gnu::always_inline]] inline double turnsOf(double angle) { return (3 * kPi / 2 - angle) / (2 * kPi) + 1'000'000; }

// The angle a segment turns (u, v) by once its turns are known, given
// MirrorFolded(turns * segments) (alternate segments are mirrored) and
// FractionOf(turns).
[[gnu::always_inline]] inline double segmentAngleOf(const KaleidoscopeFold& g, double mirrored, double turnFraction) {
    return (360'000 - (mirrored * g.segmentDegrees + g.angle - turnFraction * 360)) * kRadiansPerDegree;
}

// Where (u, v) turned by the angle of the given cosine and sine lands,
// before and after the fold, across and down.
[[gnu::always_inline]] inline double unfoldedAcross(const KaleidoscopeFold& g, const ProcessRegion& region, double u,
                                                    double v, double cosPhi, double sinPhi) {
    return (cosPhi * u - sinPhi * v + region.halfX) * g.sx + 10'000;
}
[[gnu::always_inline]] inline double unfoldedDown(const KaleidoscopeFold& g, const ProcessRegion& region, double u,
                                                  double v, double cosPhi, double sinPhi) {
    return (cosPhi * v + sinPhi * u + region.halfY) * g.sy + 10'000;
}
// The folded position from MirrorFolded of the unfolded one.
[[gnu::always_inline]] inline double placedAcross(const KaleidoscopeFold& g, const ProcessRegion& region,
                                                  double mirrored) {
    return region.x0 + (g.inverseK * mirrored + g.ox) * region.spanX;
}
[[gnu::always_inline]] inline double placedDown(const KaleidoscopeFold& g, const ProcessRegion& region,
                                                double mirrored) {
    return region.y0 + (g.inverseK * mirrored + g.oy) * region.spanY;
}

// The library's position of the pixel at (u, v) from the fold centre.
MapPosition positionOf(const KaleidoscopeFold& g, const ProcessRegion& region, double u, double v) {
    const double turns = turnsOf(std::atan2(v, u));
    const double phi = segmentAngleOf(g, MirrorFolded(turns * g.segments), FractionOf(turns));
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    return {placedAcross(g, region, MirrorFolded(unfoldedAcross(g, region, u, v, cosPhi, sinPhi))),
            placedDown(g, region, MirrorFolded(unfoldedDown(g, region, u, v, cosPhi, sinPhi)))};
}

// The segment's angle of every pixel whose turns the margin around its
// approximated angle settles: every angle within the margin, the library's
// among them, gives those turns. NaN for the others (and for a NaN angle,
// which marks an arctangent left to the library), which BoundedSinCosLine
// then leaves to the library too.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void settleSegmentAngles(const KaleidoscopeFold& g, int32_t count,
                                                                 double* angles) {
    const KaleidoscopeFold fold = g;  // a copy the angles written cannot alias
    for (int32_t i = 0; i < count; ++i) {
        // The ends of the angle's margin, as NearValue's low() and high().
        const double lowest = angles[i] - kTrigMargin, highest = angles[i] + kTrigMargin;
        const double turns = turnsOf(highest);
        const double scaled = turns * fold.segments;  // 2 or more times the turns
        const double phi = segmentAngleOf(fold, MirrorFoldedLane(scaled), turns - std::trunc(turns));
        const bool settled = InLaneRange(scaled) & (turns == turnsOf(lowest));
        angles[i] = settled ? phi : std::numeric_limits<double>::quiet_NaN();
    }
}

// The sample positions, in 1/10,000 pixel, that the cosine and sine of each
// pixel's segment, within their margins, settle in the lanes (-1 for a
// coordinate they do not). The across coordinate grows with cosine x u and
// sine x -v, the down one with cosine x v and sine x u: the least and
// greatest of each come from opposite corners of the margins.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void settlePositions(const KaleidoscopeFold& g, const ProcessRegion& r,
                                                             const double* us, const double* vs, const double* sines,
                                                             const double* cosines, int32_t count,
                                                             int32_t* __restrict across, int32_t* __restrict down) {
    const KaleidoscopeFold fold = g;  // copies the positions written cannot alias
    const ProcessRegion region = r;
    for (int32_t i = 0; i < count; ++i) {
        const double u = us[i], v = vs[i];
        const double sine = sines[i], cosine = cosines[i];
        across[i] =
            LaneSettledCoordinate(unfoldedAcross(fold, region, u, v, cosine - MarginToward(u), sine - MarginToward(-v)),
                                  unfoldedAcross(fold, region, u, v, cosine + MarginToward(u), sine + MarginToward(-v)),
                                  [&](double mirrored) { return placedAcross(fold, region, mirrored); });
        down[i] =
            LaneSettledCoordinate(unfoldedDown(fold, region, u, v, cosine - MarginToward(v), sine - MarginToward(u)),
                                  unfoldedDown(fold, region, u, v, cosine + MarginToward(v), sine + MarginToward(u)),
                                  [&](double mirrored) { return placedDown(fold, region, mirrored); });
    }
}

// The same positions one pixel at a time, through SettledCoordinate, for a
// pixel the lanes leave: false where the margins do not settle them.
bool settledPosition(const KaleidoscopeFold& g, const ProcessRegion& region, double u, double v, NearValue sine,
                     NearValue cosine, int32_t& sampleX, int32_t& sampleY) {
    return SettledCoordinate(
               cosine, u, sine, -v,
               [&](double cosPhi, double sinPhi) { return unfoldedAcross(g, region, u, v, cosPhi, sinPhi); },
               [&](double unfolded) {
                   return FoldedCoordinate{FoldPeriod(unfolded),
                                           TenThousandths(placedAcross(g, region, MirrorFolded(unfolded)))};
               },
               sampleX) &&
           SettledCoordinate(
               cosine, v, sine, u,
               [&](double cosPhi, double sinPhi) { return unfoldedDown(g, region, u, v, cosPhi, sinPhi); },
               [&](double unfolded) {
                   return FoldedCoordinate{FoldPeriod(unfolded),
                                           TenThousandths(placedDown(g, region, MirrorFolded(unfolded)))};
               },
               sampleY);
}

}  // namespace

MapPosition KaleidoscopePosition(const KaleidoscopeGeometry& g, const ProcessRegion& region, int32_t x, int32_t y) {
    return positionOf(g, region, g.columnU[size_t(x)], g.rowV[size_t(y)]);
}

bool KaleidoscopeLinePositions(const KaleidoscopeGeometry& g, const ProcessRegion& region, const double* us,
                               const double* vs, int32_t count, LineScratch& scratch, int32_t* xs, int32_t* ys) {
    const size_t room = size_t(std::min(count, kLaneBlock));
    double* angles = scratch.take<double>(room);  // atan2(v, u), then the segment's angle
    double* sines = scratch.take<double>(room);
    double* cosines = scratch.take<double>(room);
    uint8_t* bounded = scratch.take<uint8_t>(room);
    if (!angles || !sines || !cosines || !bounded) return false;
    // The positions from a cheaper arctangent, sine and cosine, each within a
    // margin of the library's: where the turns of every angle within the
    // margin agree, and every cosine and sine within theirs give the same
    // sample position, that is the position of the library's values too.
    // Elsewhere the library's. Each step runs over a block of the line in
    // one pass; the few pixels the lanes leave are settled one at a time.
    for (int32_t start = 0; start < count; start += kLaneBlock) {
        const int32_t n = std::min(kLaneBlock, count - start);
        const double *u = us + start, *v = vs + start;
        int32_t *x = xs + start, *y = ys + start;
        BoundedAtan2Line(v, u, n, angles, bounded);
        for (int32_t i = 0; i < n; ++i) angles[i] = bounded[i] ? angles[i] : std::numeric_limits<double>::quiet_NaN();
        settleSegmentAngles(g, n, angles);
        BoundedSinCosLine(angles, n, sines, cosines, bounded);
        settlePositions(g, region, u, v, sines, cosines, n, x, y);
        for (int32_t i = 0; i < n; ++i) {
            // A position settles only from a bounded sine and cosine.
            if (bounded[i] && ((x[i] >= 0 && y[i] >= 0) ||
                               settledPosition(g, region, u[i], v[i], {sines[i]}, {cosines[i]}, x[i], y[i])))
                continue;
            const MapPosition p = positionOf(g, region, u[i], v[i]);
            x[i] = TenThousandths(p.x);
            y[i] = TenThousandths(p.y);
        }
    }
    return true;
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
    double* us = scratch.take<double>(size_t(count));
    double* vs = scratch.take<double>(size_t(count));
    int32_t* xs = scratch.take<int32_t>(size_t(count));
    int32_t* ys = scratch.take<int32_t>(size_t(count));
    if (!us || !vs || !xs || !ys) return;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    if (c.alongX == 1 && c.alongY == 0) {  // a row: its columns' u in order, one v
        std::copy_n(g.columnU.begin() + x, count, us);
        std::fill_n(vs, count, g.rowV[size_t(y)]);
    } else if (c.alongX == 0 && c.alongY == 1) {  // a column: one u, its rows' v in order
        std::fill_n(us, count, g.columnU[size_t(x)]);
        std::copy_n(g.rowV.begin() + y, count, vs);
    } else {
        for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
            us[i] = g.columnU[size_t(x)];
            vs[i] = g.rowV[size_t(y)];
        }
    }
    if (!KaleidoscopeLinePositions(g, run.region, us, vs, count, scratch, xs, ys)) return;
    ReadSamples(run.source, xs, ys, count, run.lines.output);
}

}  // namespace kestrova
