#include "engine/primitives/mapping/RotateInSpace.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

double radiansOf(int32_t angle) { return static_cast<double>((360'000 - int64_t(angle)) % 360) * kRadiansPerDegree; }

// Fraction of a tiled plane coordinate; mirrored repeats flip every even tile.
double tiled(double v, int32_t mirror) {
    const double shifted = v + 65535.5;
    const double whole = std::trunc(shifted);
    const double f = shifted - whole;
    return mirror == 1 && std::fmod(whole, 2.0) == 0 ? 0.99999 - f : f;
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
    const double A = s.viewDistance;
    const double F = s.cosB * A - E * s.sinB;
    const double H = F * s.cosA + G * s.sinA;
    // A point at depth 0 lies in the viewer's own plane and projects to
    // infinity (A / H); it is left empty like the points behind.
    if (!(H > 0)) return false;
    const double G2 = G * s.cosA - F * s.sinA;
    const double E2 = E * s.cosB + s.sinB * A;
    point.I = (A / H) * (G2 * s.cosG + E2 * s.sinG) * s.sv;
    point.J = s.su * (A / H) * (E2 * s.cosG - G2 * s.sinG);
    return true;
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
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PlanePoint p{};
        behind[i] = !ProjectOntoPlane(s, x * 0.99999 - cx, y * 0.99999 - cy, p);
        if (s.placed == 1) {
            p.I += s.offsetI;
            p.J += s.offsetJ;
        } else {
            p.J = tiled(p.J, s.mirror);
            p.I = tiled(p.I, s.mirror);
        }
        if (behind[i]) points.set(i, 0, 0);
        else points.set(i, p.J * r.spanX, p.I * r.spanY);
    }
    points.read(picture, out);
    for (int32_t i = 0; i < c.lineLength; ++i)
        if (behind[i] || out[i].alpha == 0) out[i] = kZeroPixel;
}

}  // namespace kestrova
