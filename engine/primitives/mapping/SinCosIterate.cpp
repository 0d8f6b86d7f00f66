#include "engine/primitives/mapping/SinCosIterate.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/primitives/mapping/MappingTrig.h"

namespace kestrova {
namespace {

constexpr double kTurn = 360 * kRadiansPerDegree;

}  // namespace

void BuildSinCosTables(SinCosTables& t, const ProcessRegion& region, const CentreGeometry& centre, int32_t type,
                       int32_t k) {
    t.type = type;
    t.k = k;
    const size_t width = size_t(region.width), height = size_t(region.height);
    t.nx.resize(width);
    t.sinTnx.resize(width);
    t.tanNx.resize(width);
    t.sinKV.resize(width);
    for (size_t x = 0; x < width; ++x) {
        const double nx = (double(x) - centre.centreX) * region.inverseHalfX;
        t.nx[x] = nx;
        t.sinTnx[x] = std::sin(kTurn * nx);
        t.tanNx[x] = std::tan(nx) * kTurn;
        t.sinKV[x] = std::sin(k * t.tanNx[x]);
    }
    t.ny.resize(height);
    t.cosTny.resize(height);
    t.tanNy.resize(height);
    t.cosKW.resize(height);
    for (size_t y = 0; y < height; ++y) {
        const double ny = (double(y) - centre.centreY) * region.inverseHalfY;
        t.ny[y] = ny;
        t.cosTny[y] = std::cos(kTurn * ny);
        t.tanNy[y] = std::tan(ny) * kTurn;
        t.cosKW[y] = std::cos(k * t.tanNy[y]);
    }
}

namespace {

// The terms of one pixel that every type mixes.
struct PixelTerms {
    double nx, ny, c, s;
};
PixelTerms termsOf(const SinCosTables& t, size_t column, size_t row) {
    return {t.nx[column], t.ny[row], t.cosTny[row], t.sinTnx[column]};
}

// The two mixes of types 3, 4 and 6.
double firstMix(const PixelTerms& p) { return (p.c * p.ny + p.s * p.nx) * kTurn; }
double secondMix(const PixelTerms& p) { return (p.s * p.ny + p.c * p.nx) * kTurn; }

// The angle of type 4 from atan2 of its mixes; keeps the order of the arctangent.
double directionAngle(double atan) { return atan * 360 * 0.25 * kRadiansPerDegree; }

// V of the types whose W is the same angle (all but 5 and 6); type 4 takes
// its arctangent from atan2.
template <class Atan2>
double sharedAngle(int32_t type, const PixelTerms& p, Atan2&& atan2) {
    switch (type) {
        case 1: return (p.c * p.ny + p.s * p.nx) * kTurn / 2;
        case 2: return (p.s * p.ny + p.c * p.nx) * kTurn / 2;
        case 3: return std::sqrt(std::abs(firstMix(p)) + std::abs(secondMix(p))) * 360 * 0.25 * kRadiansPerDegree;
        case 4: return directionAngle(atan2(secondMix(p), firstMix(p)));
        default: return std::sqrt(p.nx * p.nx + p.ny * p.ny) * kTurn;
    }
}

// The angles V and W of type 6.
double mixedV(const SinCosTables& t, const PixelTerms& p, size_t column) {
    return 0.75 * t.tanNx[column] + 0.25 * secondMix(p);
}
double mixedW(const SinCosTables& t, const PixelTerms& p, size_t row) {
    return 0.75 * t.tanNy[row] + 0.25 * firstMix(p);
}

// Where a pixel samples along each axis, from the region's origin, given
// sin(k V) (across) or cos(k W) (down); unfolded, then folded.
double unfoldedAcross(const ProcessRegion& region, const CentreGeometry& centre, double nx, double sinKV) {
    return (sinKV * nx * region.halfX + centre.centreX + region.spanX * 10000) * region.inverseSpanX;
}
double unfoldedDown(const ProcessRegion& region, const CentreGeometry& centre, double ny, double cosKW) {
    return (cosKW * ny * region.halfY + centre.centreY + region.spanY * 10000) * region.inverseSpanY;
}

}  // namespace

void SinCosSource(const SinCosTables& t, const ProcessRegion& region, const CentreGeometry& centre, int32_t x,
                  int32_t y, double& X, double& Y) {
    const size_t column = size_t(x), row = size_t(y);
    const PixelTerms p = termsOf(t, column, row);
    double sinKV, cosKW;
    if (t.type == 5) {
        sinKV = t.sinKV[column];
        cosKW = t.cosKW[row];
    } else if (t.type == 6) {
        sinKV = std::sin(t.k * mixedV(t, p, column));
        cosKW = std::cos(t.k * mixedW(t, p, row));
    } else {
        // The other types make V and W the same angle: its sine and cosine
        // come from one call.
        const double angle = t.k * sharedAngle(t.type, p, [](double a, double b) { return std::atan2(a, b); });
        sinKV = std::sin(angle);
        cosKW = std::cos(angle);
    }
    X = region.spanX * MirrorFolded(unfoldedAcross(region, centre, p.nx, sinKV));
    Y = region.spanY * MirrorFolded(unfoldedDown(region, centre, p.ny, cosKW));
}

namespace {

// The angles of a line, k V and k W, within margins that hold the library's
// (type 4 reads its arctangent within one), their sines and cosines, each
// approximation over the whole line in one pass; bounded is 0 for a pixel
// whose position must come from the library.
struct LineAngles {
    double *kV, *kW, *margin, *sinKV, *cosKV, *sinKW, *cosKW;
    uint8_t *bounded, *boundedW;
    bool taken(LineScratch& scratch, int32_t count) {
        for (double** array : {&kV, &kW, &margin, &sinKV, &cosKV, &sinKW, &cosKW})
            if (!(*array = scratch.take<double>(size_t(count)))) return false;
        return (bounded = scratch.take<uint8_t>(size_t(count))) && (boundedW = scratch.take<uint8_t>(size_t(count)));
    }
};

void lineAngles(const SinCosTables& t, const ExecutionCursor& c, LineAngles& a) {
    const int32_t count = c.lineLength;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const size_t column = size_t(x), row = size_t(y);
        const PixelTerms p = termsOf(t, column, row);
        a.margin[i] = 0;
        if (t.type == 6) {
            a.kV[i] = t.k * mixedV(t, p, column);
            a.kW[i] = t.k * mixedW(t, p, row);
        } else if (t.type == 4) {
            a.kV[i] = secondMix(p);  // atan2's arguments, for now
            a.kW[i] = firstMix(p);
        } else {
            a.kV[i] = t.k * sharedAngle(t.type, p, [](double, double) { return 0.0; });
        }
    }
    if (t.type == 4) {
        BoundedAtan2Line(a.kV, a.kW, count, a.sinKW, a.boundedW);
        for (int32_t i = 0; i < count; ++i) {
            const NearValue direction{a.sinKW[i]};
            const NearValue kV = Between(t.k * directionAngle(direction.low()), t.k * directionAngle(direction.high()));
            a.kV[i] = kV.value;
            a.margin[i] = kV.margin;
        }
    }
    BoundedSinCosLine(a.kV, count, a.sinKV, a.cosKV, a.bounded);
    if (t.type == 4)
        for (int32_t i = 0; i < count; ++i) a.bounded[i] = a.bounded[i] && a.boundedW[i];
    if (t.type == 6) {
        BoundedSinCosLine(a.kW, count, a.sinKW, a.cosKW, a.boundedW);
        for (int32_t i = 0; i < count; ++i) a.bounded[i] = a.bounded[i] && a.boundedW[i];
    }
}

// The sample position of pixel i of the line in 1/10,000 pixel as
// SinCosSource gives it, where the margins settle both coordinates.
bool settledSource(const SinCosTables& t, const ProcessRegion& region, const CentreGeometry& centre,
                   const LineAngles& a, int32_t i, int32_t x, int32_t y, int32_t& across, int32_t& down) {
    if (!a.bounded[i]) return false;
    const double nx = t.nx[size_t(x)], ny = t.ny[size_t(y)];
    const NearValue sinKV{a.sinKV[i], kTrigMargin + a.margin[i]};
    const NearValue cosKW{t.type == 6 ? a.cosKW[i] : a.cosKV[i], kTrigMargin + a.margin[i]};
    // Each coordinate keeps the order of its sine or cosine (reversed where
    // nx or ny is negative) within a fold period.
    return SettledCoordinate(
               sinKV, [&](double sine) { return unfoldedAcross(region, centre, nx, sine); },
               [&](double u) {
                   return FoldedCoordinate{FoldPeriod(u), TenThousandths(region.spanX * MirrorFolded(u) + region.x0)};
               },
               across) &&
           SettledCoordinate(
               cosKW, [&](double cosine) { return unfoldedDown(region, centre, ny, cosine); },
               [&](double v) {
                   return FoldedCoordinate{FoldPeriod(v), TenThousandths(region.spanY * MirrorFolded(v) + region.y0)};
               },
               down);
}

}  // namespace

void SinCosIterate(ImageEngine& engine, int32_t type, int32_t k) {
    if (!engine.executing()) {
        RecordStep(engine, SinCosIterate, StepShape{1, 0, 1, 1}, type, k);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    SinCosTables& tables = RunState<SinCosTables>(engine);
    if (c.firstLineOfStep) BuildSinCosTables(tables, region, run.centre, type, k);
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    LineAngles angles{};
    if (!points.valid() || !angles.taken(scratch, c.lineLength)) return;
    const bool approximated = tables.type != 5;
    if (approximated) lineAngles(tables, c, angles);
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        int32_t across, down;
        if (approximated && settledSource(tables, region, run.centre, angles, i, x, y, across, down)) {
            points.setTenThousandths(i, across, down);
            continue;
        }
        double X, Y;
        SinCosSource(tables, region, run.centre, x, y, X, Y);
        // Rounded to the nearest 1/10,000 pixel: truncating would put the
        // centre's own sample a hair before it, mixing in 1/256 of the pixel
        // on its left (and above).
        points.set(i, X + region.x0, Y + region.y0);
    }
    points.read(run.source, run.lines.output);
}

}  // namespace kestrova
