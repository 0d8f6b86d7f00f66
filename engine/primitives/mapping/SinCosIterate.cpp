#include "engine/primitives/mapping/SinCosIterate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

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

// The helpers the vector loops below call are always inlined: the compiler
// inlines no floating-point function into one built with other
// floating-point options (KESTROVA_NO_TRAPS) on its own, and a call keeps
// the loop from vectorising.

// The terms of one pixel that every type mixes.
struct PixelTerms {
    double nx, ny, c, s;
};
PixelTerms termsOf(const SinCosTables& t, size_t column, size_t row) {
    return {t.nx[column], t.ny[row], t.cosTny[row], t.sinTnx[column]};
}

// The two mixes of types 3, 4 and 6.
[[gnu::always_inline]] inline double firstMix(const PixelTerms& p) { return (p.c * p.ny + p.s * p.nx) * kTurn; }
[[gnu::always_inline]] inline double secondMix(const PixelTerms& p) { return (p.s * p.ny + p.c * p.nx) * kTurn; }

// The angle of type 4 from atan2 of its mixes; keeps the order of the arctangent.
[[gnu::always_inline]] inline double directionAngle(double atan) { return atan * 360 * 0.25 * kRadiansPerDegree; }

// V of the types whose W is the same angle (all but 5 and 6); type 4 takes
// its arctangent from atan2.
template <class Atan2>
[[gnu::always_inline]] inline double sharedAngle(int32_t type, const PixelTerms& p, Atan2&& atan2) {
    switch (type) {
        case 1: return (p.c * p.ny + p.s * p.nx) * kTurn / 2;
        case 2: return (p.s * p.ny + p.c * p.nx) * kTurn / 2;
        case 3: return std::sqrt(std::abs(firstMix(p)) + std::abs(secondMix(p))) * 360 * 0.25 * kRadiansPerDegree;
        case 4: return directionAngle(atan2(secondMix(p), firstMix(p)));
        default: return std::sqrt(p.nx * p.nx + p.ny * p.ny) * kTurn;
    }
}

// The angles V and W of type 6, given tan(nx) T and tan(ny) T.
[[gnu::always_inline]] inline double mixedV(double tanNx, const PixelTerms& p) {
    return 0.75 * tanNx + 0.25 * secondMix(p);
}
[[gnu::always_inline]] inline double mixedW(double tanNy, const PixelTerms& p) {
    return 0.75 * tanNy + 0.25 * firstMix(p);
}

// Where a pixel samples along each axis, from the region's origin, given
// sin(k V) (across) or cos(k W) (down); unfolded, then folded.
[[gnu::always_inline]] inline double unfoldedAcross(const ProcessRegion& region, const CentreGeometry& centre,
                                                    double nx, double sinKV) {
    return (sinKV * nx * region.halfX + centre.centreX + region.spanX * 10000) * region.inverseSpanX;
}
[[gnu::always_inline]] inline double unfoldedDown(const ProcessRegion& region, const CentreGeometry& centre, double ny,
                                                  double cosKW) {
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
        sinKV = std::sin(t.k * mixedV(t.tanNx[column], p));
        cosKW = std::cos(t.k * mixedW(t.tanNy[row], p));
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

// The terms of a block of a line's pixels: nx, sin(T nx), tan(nx) T and
// type 5's sin(k V) of their columns, ny, cos(T ny), tan(ny) T and type 5's
// cos(k W) of their rows. Along a row the column terms are the tables' own,
// in order, and each row term one value repeated; along a column the other
// way round.
struct LineTerms {
    const double *nx, *s, *tanX, *sinKV, *ny, *c, *tanY, *cosKW;
};

// The values of a table of columns (or rows) for count pixels from index
// first in steps of along: the table's own where they run in order, else
// copied into room (one value repeated where along is 0).
const double* alongTable(const std::vector<double>& table, int32_t first, int32_t along, int32_t count,
                         double* room) {
    if (along == 1) return table.data() + first;
    for (int32_t i = 0; i < count; ++i) room[i] = table[size_t(first + i * along)];
    return room;
}

// A line's terms, its angles k V and k W within margins that hold the
// library's (kTrigMargin plus margin: type 4 reads its arctangent within
// one), their sines and cosines, each approximation over the whole line in
// one pass; bounded is 0 for a pixel whose position must come from the
// library. Type 5 takes its sines and cosines from the tables, exact.
struct LineAngles {
    LineTerms terms;
    double* room[8];  // terms that are not the tables' own
    double *kV, *kW, *margin, *sinKV, *cosKV, *sinKW, *cosKW;
    uint8_t *bounded, *boundedW;
    bool taken(LineScratch& scratch, int32_t count) {
        for (double*& array : room)
            if (!(array = scratch.take<double>(size_t(count)))) return false;
        for (double** array : {&kV, &kW, &margin, &sinKV, &cosKV, &sinKW, &cosKW})
            if (!(*array = scratch.take<double>(size_t(count)))) return false;
        return (bounded = scratch.take<uint8_t>(size_t(count))) && (boundedW = scratch.take<uint8_t>(size_t(count)));
    }
    // The sine of V and the cosine of W of each pixel.
    const double* sines(int32_t type) const { return type == 5 ? terms.sinKV : sinKV; }
    const double* cosines(int32_t type) const { return type == 5 ? terms.cosKW : type == 6 ? cosKW : cosKV; }
};

// k V and k W of the pixels of a line of type Type (type 4: atan2's
// arguments, for now), as SinCosSource makes them.
template <int32_t Type>
[[gnu::always_inline]] inline void anglesOfType(double k, const LineTerms& terms, int32_t count,
                                                 double* __restrict kV, double* __restrict kW) {
    const LineTerms p = terms;
    for (int32_t i = 0; i < count; ++i) {
        const PixelTerms q{p.nx[i], p.ny[i], p.c[i], p.s[i]};
        if constexpr (Type == 6) {
            kV[i] = k * mixedV(p.tanX[i], q);
            kW[i] = k * mixedW(p.tanY[i], q);
        } else if constexpr (Type == 4) {
            kV[i] = secondMix(q);
            kW[i] = firstMix(q);
        } else {
            kV[i] = k * sharedAngle(Type, q, [](double, double) { return 0.0; });
        }
    }
}
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void lineMixes(int32_t type, double k, const LineTerms& terms, int32_t count, double* __restrict kV,
               double* __restrict kW) {
    // Types 0 and 3 (and 7 on, which act as 0) take square roots, which the
    // compiler does not vectorise where the library may set errno.
    switch (type) {
        case 1: return anglesOfType<1>(k, terms, count, kV, kW);
        case 2: return anglesOfType<2>(k, terms, count, kV, kW);
        case 3: return anglesOfType<3>(k, terms, count, kV, kW);
        case 4: return anglesOfType<4>(k, terms, count, kV, kW);
        case 6: return anglesOfType<6>(k, terms, count, kV, kW);
        default: return anglesOfType<0>(k, terms, count, kV, kW);
    }
}

// k V of type 4 from the arctangent of its mixes, within the margin that
// holds every arctangent within kTrigMargin of the approximated one (as
// Between of the angles of its ends).
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void directionAngles(double k, const double* atans, int32_t count, double* __restrict kV, double* __restrict margin) {
    for (int32_t i = 0; i < count; ++i) {
        const double low = k * directionAngle(atans[i] - kTrigMargin),
                     high = k * directionAngle(atans[i] + kTrigMargin);
        kV[i] = 0.5 * low + 0.5 * high;
        margin[i] = 0.5 * std::abs(low - high) + kTrigMargin;
    }
}

void lineAngles(const SinCosTables& t, int32_t x, int32_t y, int32_t alongX, int32_t alongY, int32_t count,
                LineAngles& a) {
    LineTerms& p = a.terms;
    p.nx = alongTable(t.nx, x, alongX, count, a.room[0]);
    p.ny = alongTable(t.ny, y, alongY, count, a.room[1]);
    std::fill_n(a.margin, count, 0.0);
    if (t.type == 5) {
        p.sinKV = alongTable(t.sinKV, x, alongX, count, a.room[2]);
        p.cosKW = alongTable(t.cosKW, y, alongY, count, a.room[3]);
        std::fill_n(a.bounded, count, uint8_t{1});
        return;
    }
    p.s = alongTable(t.sinTnx, x, alongX, count, a.room[4]);
    p.c = alongTable(t.cosTny, y, alongY, count, a.room[5]);
    if (t.type == 6) {
        p.tanX = alongTable(t.tanNx, x, alongX, count, a.room[6]);
        p.tanY = alongTable(t.tanNy, y, alongY, count, a.room[7]);
    }
    lineMixes(t.type, t.k, p, count, a.kV, a.kW);
    if (t.type == 4) {
        BoundedAtan2Line(a.kV, a.kW, count, a.sinKW, a.boundedW);
        directionAngles(t.k, a.sinKW, count, a.kV, a.margin);
    }
    BoundedSinCosLine(a.kV, count, a.sinKV, a.cosKV, a.bounded);
    if (t.type == 4)
        for (int32_t i = 0; i < count; ++i) a.bounded[i] &= a.boundedW[i];
    if (t.type == 6) {
        BoundedSinCosLine(a.kW, count, a.sinKW, a.cosKW, a.boundedW);
        for (int32_t i = 0; i < count; ++i) a.bounded[i] &= a.boundedW[i];
    }
}

// The sample positions, in 1/10,000 pixel from the picture's origin, that
// the sines and cosines of a line, within their margins (spread plus
// margins[i]), settle in the lanes (-1 for a coordinate they do not). Each
// coordinate keeps the order of its sine or cosine (reversed where nx or ny
// is negative) within a fold period.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void settlePositions(const ProcessRegion& r, const CentreGeometry& c, const double* nxs, const double* nys,
                     const double* sines, const double* cosines, double spread, const double* margins, int32_t count,
                     int32_t* __restrict across, int32_t* __restrict down) {
    const ProcessRegion region = r;  // copies the positions written cannot alias
    const CentreGeometry centre = c;
    for (int32_t i = 0; i < count; ++i) {
        // The ends of the margins, as NearValue's low() and high().
        const double margin = spread + margins[i];
        across[i] = LaneSettledCoordinate(unfoldedAcross(region, centre, nxs[i], sines[i] - margin),
                                          unfoldedAcross(region, centre, nxs[i], sines[i] + margin),
                                          [&](double mirrored) { return region.spanX * mirrored + region.x0; });
        down[i] = LaneSettledCoordinate(unfoldedDown(region, centre, nys[i], cosines[i] - margin),
                                        unfoldedDown(region, centre, nys[i], cosines[i] + margin),
                                        [&](double mirrored) { return region.spanY * mirrored + region.y0; });
    }
}

// The same position one pixel at a time, through SettledCoordinate, for a
// pixel the lanes leave: false where the margins do not settle it.
bool settledSource(const ProcessRegion& region, const CentreGeometry& centre, double nx, double ny, NearValue sinKV,
                   NearValue cosKW, int32_t& across, int32_t& down) {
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

bool SinCosLinePositions(const SinCosTables& t, const ProcessRegion& region, const CentreGeometry& centre, int32_t x,
                         int32_t y, int32_t alongX, int32_t alongY, int32_t count, LineScratch& scratch, int32_t* xs,
                         int32_t* ys) {
    LineAngles a{};
    if (!a.taken(scratch, std::min(count, kLaneBlock))) return false;
    for (int32_t start = 0; start < count; start += kLaneBlock, x += kLaneBlock * alongX, y += kLaneBlock * alongY) {
        const int32_t n = std::min(kLaneBlock, count - start);
        int32_t* blockXs = xs + start;
        int32_t* blockYs = ys + start;
        lineAngles(t, x, y, alongX, alongY, n, a);
        const double *nx = a.terms.nx, *ny = a.terms.ny, *sines = a.sines(t.type), *cosines = a.cosines(t.type);
        const double spread = t.type == 5 ? 0.0 : kTrigMargin;
        settlePositions(region, centre, nx, ny, sines, cosines, spread, a.margin, n, blockXs, blockYs);
        for (int32_t i = 0; i < n; ++i) {
            // A position settles only from a bounded sine and cosine (type
            // 5's exact ones included).
            if (a.bounded[i] &&
                ((blockXs[i] >= 0 && blockYs[i] >= 0) ||
                 (t.type != 5 && settledSource(region, centre, nx[i], ny[i], {sines[i], kTrigMargin + a.margin[i]},
                                               {cosines[i], kTrigMargin + a.margin[i]}, blockXs[i], blockYs[i]))))
                continue;
            double X, Y;
            SinCosSource(t, region, centre, x + i * alongX, y + i * alongY, X, Y);
            // Rounded to the nearest 1/10,000 pixel: truncating would put the
            // centre's own sample a hair before it, mixing in 1/256 of the
            // pixel on its left (and above).
            blockXs[i] = TenThousandths(X + region.x0);
            blockYs[i] = TenThousandths(Y + region.y0);
        }
    }
    return true;
}

void SinCosIterate(ImageEngine& engine, int32_t type, int32_t k) {
    if (!engine.executing()) {
        RecordStep(engine, SinCosIterate, StepShape{1, 0, 1, 1}, type, k);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    SinCosTables& tables = RunState<SinCosTables>(engine);
    if (c.firstLineOfStep) BuildSinCosTables(tables, run.region, run.centre, type, k);
    LineScratch scratch(engine.arena);
    int32_t* xs = scratch.take<int32_t>(size_t(c.lineLength));
    int32_t* ys = scratch.take<int32_t>(size_t(c.lineLength));
    if (!xs || !ys ||
        !SinCosLinePositions(tables, run.region, run.centre, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY,
                             c.lineLength, scratch, xs, ys))
        return;
    ReadSamples(run.source, xs, ys, c.lineLength, run.lines.output);
}

}  // namespace kestrova
