#include "engine/primitives/mapping/RotateInSpace.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {

double radiansOf(int32_t angle) { return static_cast<double>((360'000 - int64_t(angle)) % 360) * kRadiansPerDegree; }

// The plane coordinates seen at (E, G) pixels from the centre, and their
// depth H: the point is in front of the viewer where H > 0. Everything is
// worked out whatever the depth, so that a line pass takes it without a
// branch.
struct PlaneProjection {
    double J, I, H;
};
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline PlaneProjection projected(const SpaceRotation& s, double E, double G) {
    const double A = s.viewDistance;
    const double F = s.cosB * A - E * s.sinB;
    const double H = F * s.cosA + G * s.sinA;
    const double G2 = G * s.cosA - F * s.sinA;
    const double E2 = E * s.cosB + s.sinB * A;
    return {s.su * (A / H) * (E2 * s.cosG - G2 * s.sinG), (A / H) * (G2 * s.cosG + E2 * s.sinG) * s.sv, H};
}

// Fraction of a tiled plane coordinate; mirrored repeats flip every even
// tile. The shift keeps ordinary coordinates positive; the fraction is taken
// above the tile's floor all the same, so the far coordinates a plane reaches
// next to its vanishing line (beyond -65535.5) still land in a tile instead
// of before the picture. A tile's parity is whether half its number is whole
// (what fmod by 2 finds for every finite number; an infinite one leaves a NaN
// fraction either way).
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double tiled(double v, int32_t mirror) {
    const double shifted = v + 65535.5;
    const double whole = std::floor(shifted);
    const double f = shifted - whole;
    const bool even = std::trunc(whole * 0.5) * 2 == whole;
    return (mirror == 1) & even ? 0.99999 - f : f;
}

// SpaceRotationLine in one branch-free pass over the line.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void planeLine(const SpaceRotation& s, const ProcessRegion& r, double cx, double cy, const ExecutionCursor& c,
               int32_t* __restrict xs, int32_t* __restrict ys, uint8_t* __restrict behind) {
    const int32_t count = c.lineLength, x = c.lineOffsetX, y = c.lineOffsetY, alongX = c.alongX, alongY = c.alongY;
    const double spanX = r.spanX, spanY = r.spanY, offsetJ = s.offsetJ, offsetI = s.offsetI;
    const bool placed = s.placed == 1;
    const int32_t mirror = s.mirror;
    for (int32_t i = 0; i < count; ++i) {
        const double E = (x + double(i) * alongX) * 0.99999 - cx;
        const double G = (y + double(i) * alongY) * 0.99999 - cy;
        const PlaneProjection p = projected(s, E, G);
        const bool inFront = p.H > 0;
        const double J = placed ? p.J + offsetJ : tiled(p.J, mirror);
        const double I = placed ? p.I + offsetI : tiled(p.I, mirror);
        xs[i] = TenThousandthsInLine(inFront ? J * spanX : 0.0);
        ys[i] = TenThousandthsInLine(inFront ? I * spanY : 0.0);
        behind[i] = !inFront;
    }
}

}  // namespace

SpaceRotation SpaceRotationOf(const ProcessRegion& region, int32_t alpha, int32_t beta, int32_t gamma,
                              int32_t distance, int32_t mirror, int32_t placed, int32_t offsetX, int32_t offsetY) {
    SpaceRotation s{};
    s.viewDistance = region.halfX + region.halfY;
    s.su = distance * 0.01 * region.inverseSpanX;
    s.sv = distance * 0.01 * region.inverseSpanY;
    const double a = radiansOf(alpha), b = radiansOf(beta), g = radiansOf(gamma);
    s.sinA = std::sin(a), s.cosA = std::cos(a);
    s.sinB = std::sin(b), s.cosB = std::cos(b);
    s.sinG = std::sin(g), s.cosG = std::cos(g);
    s.mirror = mirror;
    s.placed = placed;
    // Where the picture's middle pixel lands, relative to the middle.
    PlanePoint middle{};
    if (ProjectOntoPlane(s, std::trunc(region.halfX) * 0.99999 - region.halfX,
                         std::trunc(region.halfY) * 0.99999 - region.halfY, middle)) {
        s.offsetJ = 0.5 - middle.J;
        s.offsetI = 0.5 - middle.I;
    } else {
        s.offsetJ = s.offsetI = 0.5;
    }
    s.offsetJ += offsetX * 0.01;
    s.offsetI += offsetY * 0.01;
    return s;
}

bool ProjectOntoPlane(const SpaceRotation& s, double E, double G, PlanePoint& point) {
    const PlaneProjection p = projected(s, E, G);
    // A point at depth 0 lies in the viewer's own plane and projects to
    // infinity (A / H); it is left empty like the points behind.
    if (!(p.H > 0)) return false;
    point.J = p.J;
    point.I = p.I;
    return true;
}

void SpaceRotationLine(const SpaceRotation& s, const ProcessRegion& r, double cx, double cy, const ExecutionCursor& c,
                       int32_t* xs, int32_t* ys, uint8_t* behind) {
    planeLine(s, r, cx, cy, c, xs, ys, behind);
}

void RotateInSpace(ImageEngine& engine, int32_t alpha, int32_t beta, int32_t gamma, int32_t distance,
                   int32_t mirror, int32_t placed, int32_t fromCopyA, int32_t offsetX, int32_t offsetY) {
    if (!engine.executing()) {
        RecordStep(engine, RotateInSpace, StepShape{1, 0, 1, 1}, alpha, beta, gamma, distance, mirror, placed,
                   fromCopyA, offsetX, offsetY);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    SpaceRotation& rotation = RunState<SpaceRotation>(engine);
    if (c.firstLineOfStep)
        rotation = SpaceRotationOf(r, alpha, beta, gamma, distance, mirror, placed, offsetX, offsetY);
    const SpaceRotation s = rotation;
    // Without a kept copy A there is nothing but the source to read.
    const ImageDescriptor& picture = fromCopyA == 1 && run.copyA.pixels ? run.copyA : run.source;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    PixelRecord* out = run.lines.output;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    // Points not in front of the viewer are sampled anywhere (at 0, 0) and then emptied.
    uint8_t* behind = scratch.take<uint8_t>(size_t(c.lineLength));
    if (!points.valid() || !behind) return;
    SpaceRotationLine(s, r, cx, cy, c, points.xs(), points.ys(), behind);
    points.read(picture, out);
    for (int32_t i = 0; i < c.lineLength; ++i)
        if (behind[i] || out[i].alpha == 0) out[i] = kZeroPixel;
}

}  // namespace kestrova
