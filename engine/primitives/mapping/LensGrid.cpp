#include "engine/primitives/mapping/LensGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/primitives/mapping/MappingTrig.h"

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

// The source of a pixel from its places; twist(angle, lx, ly, q, r, cos, sin)
// gives the cosine and sine the twist turns by.
template <class Twist>
bool lensSource(const LensGridLens& lens, LensGridCells grid, int32_t width, int32_t height, LensGridPlace column,
                LensGridPlace row, double& X, double& Y, Twist&& twist) {
    const int32_t I = grid.across, J = grid.down;
    const int32_t q = column.cell, r = row.cell;
    const double fu = column.fraction, fv = row.fraction;
    const double lx = column.local, ly = row.local;
    const double K = lensDistance(lens.shape, lx, ly);
    if (K >= 1) return false;

    double s = std::abs(lens.strength) * 0.01;
    const int32_t entry = lens.seed != 0 ? (*lens.strengths)[size_t((q + r * 32) & (kLensGridStrengths - 1))] : 0;
    if (lens.seed != 0) s = s * entry * 0.0001;
    const double z = 1 - s;
    double fu2 = fu, fv2 = fv;
    switch (lens.kind) {
        case 0: {  // magnify
            const double k = K * K * s + z;
            fu2 = k * lx * 0.5 + 0.5;
            fv2 = k * ly * 0.5 + 0.5;
            break;
        }
        case 1: {  // twist; degrees as every angle in degrees is turned
            const double turn = (1 - K) * s * 360;
            const double angle = (lens.strength <= 0 ? turn : 360 - turn) * kRadiansPerDegree;
            double cs, sn;
            twist(angle, lx, ly, q, r, cs, sn);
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

}  // namespace

bool LensGridSource(const LensGridLens& lens, LensGridCells grid, int32_t width, int32_t height, LensGridPlace column,
                    LensGridPlace row, double& X, double& Y) {
    return lensSource(lens, grid, width, height, column, row, X, Y,
                      [](double angle, double, double, int32_t, int32_t, double& cs, double& sn) {
                          cs = std::cos(angle);
                          sn = std::sin(angle);
                      });
}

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
    double* angles = scratch.take<double>(size_t(count));
    double* sines = scratch.take<double>(size_t(count));
    double* cosines = scratch.take<double>(size_t(count));
    uint8_t* bounded = scratch.take<uint8_t>(size_t(count));
    if (!points.valid() || !angles || !sines || !cosines || !bounded) return;
    // The twist turns every lens pixel by an angle of its own: a cosine and
    // sine within a margin of the library's serve wherever every pair within
    // the margins gives the same sample position (any of them then does);
    // elsewhere the library's. The line's angles are gathered first, for one
    // pass of the approximations over them all.
    const bool twisting = lens.kind == 1;
    if (twisting) {
        int32_t x = c.lineOffsetX, y = c.lineOffsetY;
        for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
            double X, Y;
            angles[i] = std::nan("");  // outside the lens
            lensSource(lens, grid, region.width, region.height, state.columns[size_t(x)], state.rows[size_t(y)], X, Y,
                       [&](double angle, double, double, int32_t, int32_t, double& cs, double& sn) {
                           angles[i] = angle;
                           cs = 1;
                           sn = 0;
                       });
        }
        BoundedSinCosLine(angles, count, sines, cosines, bounded);
    }
    // Unfolded, the positions are the unrounded ones.
    auto rounded = [](double position) { return FoldedCoordinate{0, TenThousandths(position)}; };
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const LensGridPlace& column = state.columns[size_t(x)];
        const LensGridPlace& row = state.rows[size_t(y)];
        double X = x, Y = y;
        if (twisting && !std::isnan(angles[i]) && bounded[i]) {
            const double lx = column.local, ly = row.local;
            const NearValue cosine{cosines[i]}, sine{sines[i]};
            int32_t sampleX, sampleY;
            if (SettledCoordinate(
                    cosine, lx, sine, -ly,
                    [&](double cosAngle, double sinAngle) {
                        const double fu2 = (cosAngle * lx - sinAngle * ly) * 0.5 + 0.5;
                        return region.x0 + (fu2 * 0.99999999 + column.cell) / grid.across * region.width;
                    },
                    rounded, sampleX) &&
                SettledCoordinate(
                    cosine, ly, sine, lx,
                    [&](double cosAngle, double sinAngle) {
                        const double fv2 = (cosAngle * ly + sinAngle * lx) * 0.5 + 0.5;
                        return region.y0 + (fv2 * 0.99999999 + row.cell) / grid.down * region.height;
                    },
                    rounded, sampleY)) {
                points.setTenThousandths(i, sampleX, sampleY);
                continue;
            }
        }
        // Outside the lens the pixel is copied whole: a sample at its own
        // place reads exactly its bytes.
        if (!twisting || !std::isnan(angles[i]))
            LensGridSource(lens, grid, region.width, region.height, column, row, X, Y);
        // Rounded to the nearest 1/10,000 pixel: the 0.99999999 that keeps a
        // cell's last position inside the cell would, truncated, move every
        // lens pixel a hair to the left and up, so strength 0 would not leave
        // the picture as it is.
        points.set(i, region.x0 + X, region.y0 + Y);
    }
    points.read(picture, run.lines.output);
}

}  // namespace kestrova
