#include "engine/primitives/mapping/TwistLens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/MappingTrig.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

// The lobe profile over one lobe (q in 0..1): rises from 0, holds near 1 in
// the middle and falls back to 0.
double lobeProfile(double q) {
    if (q < 0.25) return 8 * q * q;
    if (q < 0.5) return (1 - (2 - 4 * q) * (2 - 4 * q)) * 0.5 + 0.5;
    if (q < 0.75) return (1 - (4 * q - 2) * (4 * q - 2)) * 0.5 + 0.5;
    return (4 - 4 * q) * (4 - 4 * q) * 0.5;
}

// The picture a step reads: source 1 is copy A, 2 copy B, else the source.
// A copy that was not kept leaves nothing but the source to read.
const ImageDescriptor& twistSource(const RunBlock& run, int32_t source) {
    if (source == 1 && run.copyA.pixels) return run.copyA;
    if (source == 2 && run.copyB.pixels) return run.copyB;
    return run.source;
}

}  // namespace

TwistGeometry TwistLensGeometry(int32_t size, int32_t aspect, int32_t strength, int32_t lobes, int32_t shape,
                                int32_t rings) {
    TwistGeometry g{};
    const double k = 100 / std::max(double(size), 0.5);
    g.ay = (aspect > 50 ? 1 - (aspect - 50) * 0.01 : 1 + (50 - aspect) * 0.02) * k;
    g.ax = (aspect > 50 ? 1 + (aspect - 50) * 0.02 : 1 - (50 - aspect) * 0.01) * k;
    g.rings = rings != 0 ? std::abs(double(rings)) : 1.0;
    g.turn = std::abs(double(strength)) * 0.01;
    g.lo = rings == 0 ? 0.0 : 0.5;
    g.hi = rings > 0 ? 99'999'999.0 : 1.0;
    g.lobes = lobes;
    g.shape = shape;
    g.ringCount = rings;
    g.strength = strength;
    return g;
}

double TwistZoneDistance(const TwistGeometry& g, double X, double Y) {
    switch (g.shape) {
        case 1: return std::max(X, Y);
        case 2: return X + Y;
        case 3: {
            const double alpha = std::atan2(Y, X);
            const double q = FractionOf(((3 * kPi / 2 - alpha) / (2 * kPi) + 1'000'000) * g.lobes);
            return std::sqrt(X * X + Y * Y) * (1 + lobeProfile(q));
        }
        default: return std::sqrt(X * X + Y * Y);
    }
}

double TwistAngle(const TwistGeometry& g, double E) {
    const double M = (g.ringCount != 0 ? std::floor((E - 0.5) * 2 * g.rings) / g.rings : 1 - E) * g.turn;
    return (g.strength < 1 ? M : 1 - M) * 360;
}

void TwistLens(ImageEngine& engine, int32_t size, int32_t aspect, int32_t strength, int32_t lobes, int32_t shape,
               int32_t rings, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, TwistLens, StepShape{1, 0, 1, 1}, size, aspect, strength, lobes, shape, rings, source);
        if (source == 1 || source == 2) KeepCopyA(engine);
        if (source == 2) KeepCopyB(engine);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    TwistGeometry& geometry = RunState<TwistGeometry>(engine);
    const ImageDescriptor& picture = twistSource(run, source);
    if (c.firstLineOfStep) {
        geometry = TwistLensGeometry(size, aspect, strength, lobes, shape, rings);
        // The first line runs before any other, so the copy is whole before it is read.
        if (&picture != &run.source) CopyPicture(engine, picture, run.output);
    }
    const TwistGeometry g = geometry;
    const double cx0 = run.centre.centreX, cy0 = run.centre.centreY;
    const int32_t count = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, count);
    double* angles = scratch.take<double>(size_t(count));  // phi, or NaN outside the turned window
    double* sines = scratch.take<double>(size_t(count));
    double* cosines = scratch.take<double>(size_t(count));
    uint8_t* bounded = scratch.take<uint8_t>(size_t(count));
    if (!points.valid() || !angles || !sines || !cosines || !bounded) return;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const double dx = x - cx0, dy = y - cy0;
        const double Y = std::abs(dy) * r.inverseHalfY * g.ay;
        const double X = std::abs(dx) * r.inverseHalfX * g.ax;
        const double E = TwistZoneDistance(g, X, Y);
        angles[i] = E >= g.lo && E <= g.hi ? TwistAngle(g, E) * kRadiansPerDegree : std::nan("");
    }
    // A smooth twist turns every pixel by an angle of its own: cheaper sines
    // over the whole line settle its positions nearly always. Rings turn
    // whole bands by one angle each.
    const bool smooth = g.ringCount == 0;
    if (smooth) BoundedSinCosLine(angles, count, sines, cosines, bounded);
    RecurringSinCos ringTurn;
    x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const double phi = angles[i];
        if (std::isnan(phi)) {
            // Outside the turned window the pixel stays where it is, read from
            // the picture being turned (a copy keeps what earlier steps made):
            // a bilinear sample at a whole pixel is that pixel itself.
            points.set(i, r.x0 + x, r.y0 + y);
            continue;
        }
        // The turned offsets, before the fold back into the picture.
        const double dx = x - cx0, dy = y - cy0;
        const double down = r.inverseHalfY * dy, across = r.inverseHalfX * dx;
        auto unfoldedS = [&](double cosPhi, double sinPhi) {
            return ((down * cosPhi + across * sinPhi) * r.halfY + cy0 + r.spanY * 10'000) * r.inverseSpanY;
        };
        auto unfoldedP = [&](double cosPhi, double sinPhi) {
            return ((across * cosPhi - down * sinPhi) * r.halfX + cx0 + r.spanX * 10'000) * r.inverseSpanX;
        };
        if (smooth && bounded[i]) {
            const NearValue sine{sines[i]}, cosine{cosines[i]};
            int32_t sampleX, sampleY;
            const bool settled =
                SettledCoordinate(cosine, across, sine, -down, unfoldedP,
                                  [&](double p) {
                                      return FoldedCoordinate{FoldPeriod(p),
                                                              TenThousandths(r.spanX * MirrorFolded(p) + r.x0)};
                                  },
                                  sampleX) &&
                SettledCoordinate(cosine, down, sine, across, unfoldedS,
                                  [&](double q) {
                                      return FoldedCoordinate{FoldPeriod(q),
                                                              TenThousandths(r.spanY * MirrorFolded(q) + r.y0)};
                                  },
                                  sampleY);
            if (settled) {
                points.setTenThousandths(i, sampleX, sampleY);
                continue;
            }
        }
        double sinPhi, cosPhi;
        ringTurn.of(phi, sinPhi, cosPhi);
        const double S = MirrorFolded(unfoldedS(cosPhi, sinPhi));
        const double P = MirrorFolded(unfoldedP(cosPhi, sinPhi));
        points.set(i, r.spanX * P + r.x0, r.spanY * S + r.y0);
    }
    points.read(picture, run.lines.output);
}

}  // namespace kestrova
