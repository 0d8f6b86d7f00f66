#include "engine/primitives/mapping/LensGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {

// The flower's stretch of the distance at p (0..1 within a petal).
double flowerBump(double p) {
    if (p < 0.25) return (4 * p) * (4 * p) / 2;
    if (p < 0.5) return 1 - (2 - 4 * p) * (2 - 4 * p) / 2;
    if (p < 0.75) return 1 - (4 * p - 2) * (4 * p - 2) / 2;
    return (4 - 4 * p) * (4 - 4 * p) / 2;
}

double lensDistance(int32_t shape, double lx, double ly) {
    switch (shape) {
        case 1: return std::max(std::abs(lx), std::abs(ly));
        case 2: return std::abs(lx) + std::abs(ly);
        case 3: {
            const double p = FractionOf(((4.7123889803850005 - std::atan2(ly, lx)) * 0.15915494309188485 + 1'000'000) * 8);
            return std::sqrt(lx * lx + ly * ly) * (flowerBump(p) + 1);
        }
        default: return std::sqrt(lx * lx + ly * ly);
    }
}

double fourth(double v) { return v * v * v * v; }

struct LensGridState {
    std::array<int32_t, kLensGridStrengths> strengths;
    std::vector<LensGridPlace> columns, rows;  // the same on every line
};

}  // namespace

LensGridCells LensGridLayout(int32_t width, int32_t height, int32_t cells) {
    // No cells would divide by zero: one cell along the shorter side instead.
    const int32_t a = std::max(cells, 1);
    const int32_t F = width / a, G = height / a;
    if (F >= G) return {std::max(width / std::max(G, 2), 2), a};
    return {a, std::max(height / std::max(F, 2), 2)};
}

int32_t LensGridCellNoise(int32_t column, int32_t row, int32_t runSeed) {
    // Unsigned 32-bit words: the noise wraps as it is meant to, without
    // signed overflow.
    const uint32_t m = uint32_t(column) + uint32_t(row) * 57u + uint32_t(runSeed) * 58u;
    const uint32_t n = m ^ (m << 13);
    const uint32_t h = (n * (n * n * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    return static_cast<int32_t>(std::trunc((1 - h / 1073741824.0) * 255)) & 0xFF;
}

LensGridPlace LensGridPlaceOf(int32_t position, int32_t cells, int32_t size) {
    const double u = double(position) * cells / size;
    const int32_t cell = static_cast<int32_t>(u);
    const double fraction = u - cell;
    return {cell, fraction, (fraction - 0.5) * 2};
}

bool LensGridSource(const LensGridLens& lens, LensGridCells grid, int32_t width, int32_t height, int32_t x, int32_t y,
                    double& X, double& Y) {
    return LensGridSource(lens, grid, width, height, LensGridPlaceOf(x, grid.across, width),
                          LensGridPlaceOf(y, grid.down, height), X, Y);
}

namespace {

// The cell's drawn entry (in 1/10,000) with a seed, and the share of the
// strength s it gives: all of it without a seed.
int32_t strengthEntry(const LensGridLens& lens, int32_t q, int32_t r) {
    return lens.seed != 0 ? (*lens.strengths)[size_t((q + r * 32) & (kLensGridStrengths - 1))] : 0;
}
double strengthShare(const LensGridLens& lens, int32_t entry) {
    double s = std::abs(lens.strength) * 0.01;
    if (lens.seed != 0) s = s * entry * 0.0001;
    return s;
}

// The angle the twist turns a pixel at lens distance K by, in radians;
// degrees as every angle in degrees is turned.
double twistAngle(const LensGridLens& lens, double K, double s) {
    const double turn = (1 - K) * s * 360;
    return (lens.strength <= 0 ? turn : 360 - turn) * kRadiansPerDegree;
}

}  // namespace

bool LensGridSource(const LensGridLens& lens, LensGridCells grid, int32_t width, int32_t height, LensGridPlace column,
                    LensGridPlace row, double& X, double& Y) {
    const int32_t I = grid.across, J = grid.down;
    const int32_t q = column.cell, r = row.cell;
    const double fu = column.fraction, fv = row.fraction;
    const double lx = column.local, ly = row.local;
    const double K = lensDistance(lens.shape, lx, ly);
    if (K >= 1) return false;

    const int32_t entry = strengthEntry(lens, q, r);
    const double s = strengthShare(lens, entry);
    const double z = 1 - s;
    double fu2 = fu, fv2 = fv;
    switch (lens.kind) {
        case 0: {  // magnify
            const double k = K * K * s + z;
            fu2 = k * lx * 0.5 + 0.5;
            fv2 = k * ly * 0.5 + 0.5;
            break;
        }
        case 1: {  // twist
            const double angle = twistAngle(lens, K, s);
            const double cs = std::cos(angle), sn = std::sin(angle);
            fu2 = (cs * lx - sn * ly) * 0.5 + 0.5;
            fv2 = (cs * ly + sn * lx) * 0.5 + 0.5;
            break;
        }
        case 2: {  // push
            const double k = K > 0 ? (1 - K) / K : 0;
            fu2 = (k * s + z) * lx * 0.5 + 0.5;
            fv2 = (k * s + z) * ly * 0.5 + 0.5;
            break;
        }
        case 3: {  // squeeze towards the cell's side
            const int32_t M = lens.seed != 0 ? entry & 0xFF : LensGridCellNoise(q, r, lens.runSeed);
            const int32_t d = M & 3;
            const double t = std::max(lx * lx, ly * ly);
            const double c = d < 2 ? fv : fu;
            const double eased = d == 0 ? 1 - fourth(1 - fv) : d == 1 ? fourth(fv) : d == 2 ? 1 - fourth(1 - fu) : fourth(fu);
            const double changed = ((1 - t) * eased + t * c) * s + z * c;
            (d < 2 ? fv2 : fu2) = changed;
            break;
        }
        default: break;
    }
    X = (fu2 * 0.99999999 + q) / I * width;
    Y = (fv2 * 0.99999999 + r) / J * height;
    return true;
}

namespace {

// A line of pixels as the passes below take it: each pixel's place in its
// cell (local -1..1, fraction 0..1, the cell's column and row), its lens
// distance K and share of the strength s, the squeeze's side (0..3) and the
// twist's approximated cosine and sine. The passes' results are restrict:
// overlapping none of these, they need no run-time checks against so many
// inputs, which the compiler would not vectorise past.
struct LensLine {
    const double *across, *down;
    const double *fractionAcross, *fractionDown;
    const double *columns, *rows;
    const double *distances, *shares, *sides;
    const double *cosines, *sines;
};

// Where the twisted pixels of a line sample, settled with the approximated
// cosines and sines: a pair within their margins of the library's serves
// wherever every pair within the margins gives the same sample position
// (the library's pair then gives it too). The position rises with the cosine
// where its factor is positive, with the sine likewise, so its least and
// greatest come from opposite corners of the margins; unfolded, positions
// are the unrounded ones. xs and ys are in 1/10,000 pixel, or kUnsettled
// where the library's pair must decide.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void settleTwistedLine(const LensLine& line, int32_t count, LensGridCells grid, const ProcessRegion& region,
                       int32_t* __restrict xs, int32_t* __restrict ys) {
    const double I = grid.across, J = grid.down, width = region.width, height = region.height;
    const double left = region.x0, top = region.y0;
    for (int32_t i = 0; i < count; ++i) {
        const double lx = line.across[i], ly = line.down[i], c = line.cosines[i], s = line.sines[i];
        const double column = line.columns[i], row = line.rows[i];
        // The factors: across the cosine's is lx and the sine's -ly, down
        // the cosine's ly and the sine's lx.
        const double byX = MarginToward(lx), byMinusY = MarginToward(-ly), byY = MarginToward(ly);
        const double lowU = ((c - byX) * lx - (s - byMinusY) * ly) * 0.5 + 0.5;
        const double highU = ((c + byX) * lx - (s + byMinusY) * ly) * 0.5 + 0.5;
        const double lowV = ((c - byY) * ly + (s - byX) * lx) * 0.5 + 0.5;
        const double highV = ((c + byY) * ly + (s + byX) * lx) * 0.5 + 0.5;
        const double lowX = left + (lowU * 0.99999999 + column) / I * width;
        const double highX = left + (highU * 0.99999999 + column) / I * width;
        const double lowY = top + (lowV * 0.99999999 + row) / J * height;
        const double highY = top + (highV * 0.99999999 + row) / J * height;
        const double sampleX = TenThousandthsLane(lowX), sampleY = TenThousandthsLane(lowY);
        const bool both = SettledLaneUnfolded(lowX, highX, sampleX, TenThousandthsLane(highX)) &
                          SettledLaneUnfolded(lowY, highY, sampleY, TenThousandthsLane(highY));
        xs[i] = static_cast<int32_t>(both ? sampleX : kUnsettled);
        ys[i] = static_cast<int32_t>(both ? sampleY : kUnsettled);
    }
}

// Where the pixels of a line sample for the lenses other than the twist, as
// LensGridSource places them (each pixel outside its lens at its own place),
// in 1/10,000 pixel; one short pass per kind. kUnsettled where a position
// is NaN, which the caller works out one at a time. (x, y) is the line's
// first pixel relative to the region, (alongX, alongY) the step along it.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void placeLine(int32_t kind, const LensLine& line, int32_t count, int32_t x, int32_t y, int32_t alongX,
               int32_t alongY, LensGridCells grid, const ProcessRegion& region, int32_t* __restrict xs,
               int32_t* __restrict ys) {
    const double I = grid.across, J = grid.down, width = region.width, height = region.height;
    const double left = region.x0, top = region.y0;
    auto place = [&](int32_t i, double fu2, double fv2) {
        const bool inside = !(line.distances[i] >= 1);
        const double X = (fu2 * 0.99999999 + line.columns[i]) / I * width;
        const double Y = (fv2 * 0.99999999 + line.rows[i]) / J * height;
        const double pixelX = left + (inside ? X : x + double(i) * alongX);
        const double pixelY = top + (inside ? Y : y + double(i) * alongY);
        const bool numbers = (pixelX == pixelX) & (pixelY == pixelY);
        xs[i] = static_cast<int32_t>(numbers ? TenThousandthsLane(pixelX) : kUnsettled);
        ys[i] = static_cast<int32_t>(numbers ? TenThousandthsLane(pixelY) : kUnsettled);
    };
    switch (kind) {
        case 0:  // magnify
            for (int32_t i = 0; i < count; ++i) {
                const double K = line.distances[i], s = line.shares[i], z = 1 - s;
                const double k = K * K * s + z;
                place(i, k * line.across[i] * 0.5 + 0.5, k * line.down[i] * 0.5 + 0.5);
            }
            break;
        case 2:  // push
            for (int32_t i = 0; i < count; ++i) {
                const double K = line.distances[i], s = line.shares[i], z = 1 - s;
                const double k = K > 0 ? (1 - K) / K : 0;
                place(i, (k * s + z) * line.across[i] * 0.5 + 0.5, (k * s + z) * line.down[i] * 0.5 + 0.5);
            }
            break;
        case 3:  // squeeze towards the cell's side d: rows eased for d < 2, columns else
            for (int32_t i = 0; i < count; ++i) {
                const double s = line.shares[i], z = 1 - s, d = line.sides[i];
                const double lx = line.across[i], ly = line.down[i];
                const double fu = line.fractionAcross[i], fv = line.fractionDown[i];
                const double t = std::max(lx * lx, ly * ly);
                const double c = d < 2 ? fv : fu;
                const double eased = d == 0   ? 1 - fourth(1 - fv)
                                     : d == 1 ? fourth(fv)
                                     : d == 2 ? 1 - fourth(1 - fu)
                                              : fourth(fu);
                const double changed = ((1 - t) * eased + t * c) * s + z * c;
                place(i, d < 2 ? fu : changed, d < 2 ? changed : fv);
            }
            break;
        default:  // copies
            for (int32_t i = 0; i < count; ++i) place(i, line.fractionAcross[i], line.fractionDown[i]);
            break;
    }
}

}  // namespace

void LensGrid(ImageEngine& engine, int32_t mode, int32_t shape, int32_t cells, int32_t strength, int32_t seed) {
    if (!engine.executing()) {
        RecordStep(engine, LensGrid, StepShape{1, 0, 1, 1}, mode, shape, cells, strength, seed);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    LensGridState& state = RunState<LensGridState>(engine);
    if (c.firstLineOfStep && seed != 0) {
        engine.randomState = static_cast<uint32_t>(seed);
        for (int32_t& entry : state.strengths) entry = static_cast<int32_t>(EngineRandom(engine) % 10000);
    }
    const ImageDescriptor& picture = (mode & kLensGridFromCopyA) && run.copyA.pixels   ? run.copyA
                                     : (mode & kLensGridFromCopyB) && run.copyB.pixels ? run.copyB
                                                                                         : run.source;
    const LensGridCells grid = LensGridLayout(region.width, region.height, cells);
    if (c.firstLineOfStep) {
        state.columns.resize(size_t(region.width));
        for (int32_t x = 0; x < region.width; ++x) state.columns[size_t(x)] = LensGridPlaceOf(x, grid.across, region.width);
        state.rows.resize(size_t(region.height));
        for (int32_t y = 0; y < region.height; ++y) state.rows[size_t(y)] = LensGridPlaceOf(y, grid.down, region.height);
    }
    const LensGridLens lens{mode & 0xFF, shape & 0xFF, strength, seed, run.settings.seed, &state.strengths};
    const int32_t count = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, count);
    double* across = scratch.take<double>(size_t(count));
    double* down = scratch.take<double>(size_t(count));
    double* fractionAcross = scratch.take<double>(size_t(count));
    double* fractionDown = scratch.take<double>(size_t(count));
    double* columns = scratch.take<double>(size_t(count));
    double* rows = scratch.take<double>(size_t(count));
    double* distances = scratch.take<double>(size_t(count));
    double* shares = scratch.take<double>(size_t(count));
    double* sides = scratch.take<double>(size_t(count));
    double* angles = scratch.take<double>(size_t(count));  // the twist's, NaN outside the lenses
    double* sines = scratch.take<double>(size_t(count));
    double* cosines = scratch.take<double>(size_t(count));
    uint8_t* bounded = scratch.take<uint8_t>(size_t(count));
    int32_t* xs = scratch.take<int32_t>(size_t(count));  // the passes' samples, 1/10,000 pixel
    int32_t* ys = scratch.take<int32_t>(size_t(count));
    if (!points.valid() || !across || !down || !fractionAcross || !fractionDown || !columns || !rows || !distances ||
        !shares || !sides || !angles || !sines || !cosines || !bounded || !xs || !ys)
        return;
    const LensLine line{across, down, fractionAcross, fractionDown, columns, rows, distances, shares, sides,
                        cosines, sines};
    // The places of the line's pixels in their cells, their lens distances
    // and shares of the strength, gathered one pixel at a time (the square
    // roots and arctangents of the distances among them) for the passes over
    // the whole line.
    const bool twisting = lens.kind == 1, squeezing = lens.kind == 3;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const LensGridPlace& column = state.columns[size_t(x)];
        const LensGridPlace& row = state.rows[size_t(y)];
        across[i] = column.local, down[i] = row.local;
        fractionAcross[i] = column.fraction, fractionDown[i] = row.fraction;
        columns[i] = column.cell, rows[i] = row.cell;
        const double K = lensDistance(lens.shape, column.local, row.local);
        const int32_t entry = strengthEntry(lens, column.cell, row.cell);
        distances[i] = K;
        shares[i] = strengthShare(lens, entry);
        if (squeezing) {
            const int32_t M = lens.seed != 0 ? entry & 0xFF : LensGridCellNoise(column.cell, row.cell, lens.runSeed);
            sides[i] = M & 3;
        }
        if (twisting) angles[i] = K >= 1 ? std::numeric_limits<double>::quiet_NaN() : twistAngle(lens, K, shares[i]);
    }
    // The twist turns every lens pixel by an angle of its own: a cosine and
    // sine within a margin of the library's serve wherever every pair within
    // the margins gives the same sample position; elsewhere the library's.
    if (twisting) {
        BoundedSinCosLine(angles, count, sines, cosines, bounded);
        settleTwistedLine(line, count, grid, region, xs, ys);
    } else {
        placeLine(lens.kind, line, count, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, grid, region, xs, ys);
    }
    x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const bool passed = twisting ? !std::isnan(angles[i]) && bounded[i] : true;
        if (passed && xs[i] != kUnsettled) {
            points.setTenThousandths(i, xs[i], ys[i]);
            continue;
        }
        double X = x, Y = y;
        // Outside the lens the pixel is copied whole: a sample at its own
        // place reads exactly its bytes. A twisted pixel left unsettled takes
        // the library's cosine and sine here.
        if (!twisting || !std::isnan(angles[i]))
            LensGridSource(lens, grid, region.width, region.height, state.columns[size_t(x)], state.rows[size_t(y)], X,
                           Y);
        // Rounded to the nearest 1/10,000 pixel: the 0.99999999 that keeps a
        // cell's last position inside the cell would, truncated, move every
        // lens pixel a hair to the left and up, so strength 0 would not leave
        // the picture as it is.
        points.set(i, region.x0 + X, region.y0 + Y);
    }
    points.read(picture, run.lines.output);
}

}  // namespace kestrova
