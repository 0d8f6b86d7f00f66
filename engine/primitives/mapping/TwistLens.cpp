#include "engine/primitives/mapping/TwistLens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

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

// Where a pixel at (across, down) from the centre (in half extents) turned
// by an angle of cosine c and sine s samples, across and down, before the
// fold back into the picture: the sums with a large multiple of the span
// keep them positive.
inline double turnedAcross(const ProcessRegion& r, double cx0, double across, double down, double c, double s) {
    return ((across * c - down * s) * r.halfX + cx0 + r.spanX * 10'000) * r.inverseSpanX;
}
inline double turnedDown(const ProcessRegion& r, double cy0, double across, double down, double c, double s) {
    return ((down * c + across * s) * r.halfY + cy0 + r.spanY * 10'000) * r.inverseSpanY;
}

// A line of pixels: its first pixel relative to the region's origin, the
// step along it, and the effect's centre.
struct TurnedLine {
    const ProcessRegion& region;
    double cx0, cy0;
    int32_t x, y, alongX, alongY;
};

// Pixel i of the line: its offsets from the centre in half extents.
KESTROVA_NO_TRAPS inline void offsetsOf(const TurnedLine& line, int32_t i, double& across, double& down) {
    const ProcessRegion& r = line.region;
    const double dx = (line.x + double(i) * line.alongX) - line.cx0;
    const double dy = (line.y + double(i) * line.alongY) - line.cy0;
    down = r.inverseHalfY * dy, across = r.inverseHalfX * dx;
}

// The sample coordinate, in 1/10,000 pixel, of an unfolded position across
// (or down) that can be folded by integer periods.
KESTROVA_NO_TRAPS inline double sampleAcross(const ProcessRegion& r, double p) {
    return TenThousandthsLane(r.spanX * MirrorFoldedLane(p) + r.x0);
}
KESTROVA_NO_TRAPS inline double sampleDown(const ProcessRegion& r, double q) {
    return TenThousandthsLane(r.spanY * MirrorFoldedLane(q) + r.y0);
}

// The sample coordinates of a line of pixels turned by the library's
// cosines and sines, in 1/10,000 pixel, folded as the scalar path folds
// them; kUnsettled for a position too large to fold by integer periods (or
// NaN), which the caller works out one at a time.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void foldTurnedLine(const TurnedLine& line, int32_t count, const double* cosines, const double* sines, double* xs,
                    double* ys) {
    const ProcessRegion& r = line.region;
    for (int32_t i = 0; i < count; ++i) {
        double across, down;
        offsetsOf(line, i, across, down);
        const double P = turnedAcross(r, line.cx0, across, down, cosines[i], sines[i]);
        const double S = turnedDown(r, line.cy0, across, down, cosines[i], sines[i]);
        const bool foldable = SettledLane(P, P) & SettledLane(S, S);
        const double sampleX = sampleAcross(r, P), sampleY = sampleDown(r, S);
        xs[i] = foldable ? sampleX : kUnsettled;
        ys[i] = foldable ? sampleY : kUnsettled;
    }
}

// The same for cosines and sines within kTrigMargin of the library's: a
// pair within the margins serves wherever every pair within them gives the
// same sample position (the library's pair then gives it too). A position
// rises with the cosine where its factor is positive, with the sine
// likewise, so its least and greatest come from opposite corners of the
// margins. kUnsettled also where the two differ (the caller then settles the
// pixel as before).
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void settleTurnedLine(const TurnedLine& line, int32_t count, const double* cosines, const double* sines, double* xs,
                      double* ys) {
    const ProcessRegion& r = line.region;
    for (int32_t i = 0; i < count; ++i) {
        double across, down;
        offsetsOf(line, i, across, down);
        const double c = cosines[i], s = sines[i];
        // The factors: across the cosine's is across and the sine's -down,
        // down the cosine's down and the sine's across.
        const double byAcross = MarginToward(across), byMinusDown = MarginToward(-down), byDown = MarginToward(down);
        const double lowP = turnedAcross(r, line.cx0, across, down, c - byAcross, s - byMinusDown);
        const double highP = turnedAcross(r, line.cx0, across, down, c + byAcross, s + byMinusDown);
        const double lowS = turnedDown(r, line.cy0, across, down, c - byDown, s - byAcross);
        const double highS = turnedDown(r, line.cy0, across, down, c + byDown, s + byAcross);
        const bool both = SettledLane(lowP, highP) & SettledLane(lowS, highS);
        // A lane left unsettled folds whatever it holds; only settled
        // coordinates are converted.
        const double sampleX = sampleAcross(r, lowP), sampleY = sampleDown(r, lowS);
        xs[i] = both ? sampleX : kUnsettled;
        ys[i] = both ? sampleY : kUnsettled;
    }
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

namespace {

// The turning angles of a line in radians, NaN outside the turned window;
// zone distances go to distances. The rhombus and rectangle take one short
// pass each; the ellipse's square roots and the lobes' arctangents go one
// pixel at a time.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void lineAngles(const TwistGeometry& g, const TurnedLine& line, int32_t count, double* distances, double* angles) {
    const ProcessRegion& r = line.region;
    auto zoneX = [&](int32_t i) {
        return std::abs((line.x + double(i) * line.alongX) - line.cx0) * r.inverseHalfX * g.ax;
    };
    auto zoneY = [&](int32_t i) {
        return std::abs((line.y + double(i) * line.alongY) - line.cy0) * r.inverseHalfY * g.ay;
    };
    switch (g.shape) {
        case 1:
            for (int32_t i = 0; i < count; ++i) distances[i] = std::max(zoneX(i), zoneY(i));
            break;
        case 2:
            for (int32_t i = 0; i < count; ++i) distances[i] = zoneX(i) + zoneY(i);
            break;
        default:
            for (int32_t i = 0; i < count; ++i) distances[i] = TwistZoneDistance(g, zoneX(i), zoneY(i));
            break;
    }
    for (int32_t i = 0; i < count; ++i) {
        const double E = distances[i];
        const bool turned = (E >= g.lo) & (E <= g.hi);
        angles[i] = turned ? TwistAngle(g, E) * kRadiansPerDegree : std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace

void TwistLens(ImageEngine& engine, int32_t size, int32_t aspect, int32_t strength, int32_t lobes, int32_t shape,
               int32_t rings, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, TwistLens, EitherWay(StepShape{1, 0, 1, 1}), size, aspect, strength, lobes, shape, rings,
                   source);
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
    double* distances = scratch.take<double>(size_t(count));
    double* sines = scratch.take<double>(size_t(count));
    double* cosines = scratch.take<double>(size_t(count));
    uint8_t* bounded = scratch.take<uint8_t>(size_t(count));
    double* settledXs = scratch.take<double>(size_t(count));  // the line passes' samples, 1/10,000 pixel
    double* settledYs = scratch.take<double>(size_t(count));
    if (!points.valid() || !angles || !distances || !sines || !cosines || !bounded || !settledXs || !settledYs) return;
    const TurnedLine line{r, cx0, cy0, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY};
    lineAngles(g, line, count, distances, angles);
    // A smooth twist turns every pixel by an angle of its own: cheaper sines
    // over the whole line settle its positions nearly always. Rings turn
    // whole bands by one angle each, the library's sine of each computed
    // once. Either way one pass over the line then folds the positions.
    const bool smooth = g.ringCount == 0;
    RecurringSinCos ringTurn;
    if (smooth) {
        BoundedSinCosLine(angles, count, sines, cosines, bounded);
        settleTurnedLine(line, count, cosines, sines, settledXs, settledYs);
    } else {
        for (int32_t i = 0; i < count; ++i) {
            if (std::isnan(angles[i])) sines[i] = 0, cosines[i] = 1;
            else ringTurn.of(angles[i], sines[i], cosines[i]);
        }
        foldTurnedLine(line, count, cosines, sines, settledXs, settledYs);
    }
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const double phi = angles[i];
        if (std::isnan(phi)) {
            // Outside the turned window the pixel stays where it is, read from
            // the picture being turned (a copy keeps what earlier steps made):
            // a bilinear sample at a whole pixel is that pixel itself.
            points.set(i, r.x0 + x, r.y0 + y);
            continue;
        }
        if ((!smooth || bounded[i]) && settledXs[i] != kUnsettled) {
            points.setTenThousandths(i, static_cast<int32_t>(settledXs[i]), static_cast<int32_t>(settledYs[i]));
            continue;
        }
        // The turned offsets, before the fold back into the picture.
        const double dx = x - cx0, dy = y - cy0;
        const double down = r.inverseHalfY * dy, across = r.inverseHalfX * dx;
        auto unfoldedS = [&](double cosPhi, double sinPhi) { return turnedDown(r, cy0, across, down, cosPhi, sinPhi); };
        auto unfoldedP = [&](double cosPhi, double sinPhi) { return turnedAcross(r, cx0, across, down, cosPhi, sinPhi); };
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
