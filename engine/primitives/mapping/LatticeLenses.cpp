#include "engine/primitives/mapping/LatticeLenses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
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

// The eight-lobed star's stretch of the distance at e (0..1 within a lobe).
double starLobe(double e) {
    if (e < 0.25) return 0.5 * (4 * e) * (4 * e);
    if (e < 0.5) return 0.5 + 0.5 * (1 - (2 - 4 * e) * (2 - 4 * e));
    if (e < 0.75) return 0.5 + 0.5 * (1 - (4 * e - 2) * (4 * e - 2));
    return 0.5 * (4 - 4 * e) * (4 - 4 * e);
}

double power64(double u) {
    for (int i = 0; i < 6; ++i) u *= u;
    return u;
}

}  // namespace

double LatticeLensDistance(const LatticeLens& lens, int32_t j, int32_t i) {
    const double l = (lens.width - 1) / 2.0, m = (lens.height - 1) / 2.0;
    return LatticeLensDistance(lens, (j - l) / l, (i - m) / m);
}

double LatticeLensDistance(const LatticeLens& lens, double B, double w) {
    switch (lens.shape) {
        case 1: return std::max(std::abs(B), std::abs(w));
        case 2: return std::abs(B) + std::abs(w);
        case 3: {
            const double e = FractionOf(8 * ((3 * kPi / 2 - std::atan2(w, B)) / (2 * kPi) + 1000000));
            return std::sqrt(B * B + w * w) * (starLobe(e) + 1);
        }
        default: return std::sqrt(B * B + w * w);
    }
}

void LatticeLensSource(const LatticeLens& lens, int32_t j, int32_t i, double u, double& E, double& D) {
    const double l = (lens.width - 1) / 2.0, m = (lens.height - 1) / 2.0;
    LatticeLensSource(lens, j, i, (j - l) / l, (i - m) / m, u, E, D);
}

namespace {

// The source of a lens pixel; twist(K, cos, sin) gives the cosine and sine
// the twist turns by. Always inlined, so that a row pass that knows the
// kind keeps only that kind's arithmetic.
template <class Twist>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void lensPosition(const LatticeLens& lens, int32_t j, int32_t i,
                                                                   double B, double w, double u, double& E, double& D,
                                                                   Twist&& twist) {
    const double l = (lens.width - 1) / 2.0, m = (lens.height - 1) / 2.0;
    const double h = lens.h;
    switch (lens.kind) {
        case 0: {  // magnify
            const double F = u * u * h + (1 - h);
            E = F * B * l + l;
            D = F * w * m + m;
            return;
        }
        case 1: {  // twist
            const double K = (1 - u) * h * 360 * kRadiansPerDegree;
            double cosK, sinK;
            twist(K, cosK, sinK);
            E = (cosK * B - sinK * w) * l + l;
            D = (cosK * w + sinK * B) * m + m;
            return;
        }
        case 2: {  // push
            const double F = u > 0 ? (1 - u) / u : 0;
            E = (F * h + 1 - h) * B * l + l;
            D = (F * h + 1 - h) * w * m + m;
            return;
        }
        case 3: {  // squeeze towards one side, eased by the cell's direction
            const double a = j, v = i, W1 = lens.width - 1, H1 = lens.height - 1;
            double I = v, Hx = a;
            switch (lens.g) {
                case 0: I = (1 - (1 - v / H1) * (1 - v / H1)) * H1; break;
                case 1: I = (v / H1) * (v / H1) * H1; break;
                case 2: Hx = (1 - (1 - a / W1) * (1 - a / W1)) * W1; break;
                default: Hx = (a / W1) * (a / W1) * W1; break;
            }
            const double J = std::max(std::abs(B), std::abs(w)) * std::max(std::abs(B), std::abs(w));
            E = (J * a + (1 - J) * Hx) * h + a * (1 - h);
            D = (J * v + (1 - J) * I) * h + v * (1 - h);
            return;
        }
        default: {  // a strong push
            const double F = u > 0 ? (1 - u) / u : 0;
            E = 8 * F * B * l + l;
            D = 8 * F * w * m + m;
            return;
        }
    }
}

}  // namespace

void LatticeLensSource(const LatticeLens& lens, int32_t j, int32_t i, double B, double w, double u, double& E,
                       double& D) {
    lensPosition(lens, j, i, B, w, u, E, D, [](double K, double& cosK, double& sinK) {
        cosK = std::cos(K);
        sinK = std::sin(K);
    });
}

namespace {

// The lens distances u of a row of the cell (w down, across[j] = B of every
// column) and the twist's angles K, one short pass over the row. The star's
// arctangents stay with LatticeLensDistance.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void rowDistances(const LatticeLens& lens, const double* across, double w, int32_t W, double* distances,
                  double* angles) {
    switch (lens.shape) {
        case 1:
            for (int32_t j = 0; j < W; ++j) distances[j] = std::max(std::abs(across[j]), std::abs(w));
            break;
        case 2:
            for (int32_t j = 0; j < W; ++j) distances[j] = std::abs(across[j]) + std::abs(w);
            break;
        case 3:
            for (int32_t j = 0; j < W; ++j) distances[j] = LatticeLensDistance(lens, across[j], w);
            break;
        default:
            for (int32_t j = 0; j < W; ++j) distances[j] = std::sqrt(across[j] * across[j] + w * w);
            break;
    }
    for (int32_t j = 0; j < W; ++j) angles[j] = (1 - distances[j]) * lens.h * 360 * kRadiansPerDegree;
}

// Where the twisted pixels of a row sample, settled with the approximated
// sines and cosines: a cosine and sine within their margins of the
// library's serve wherever every pair within the margins gives the same
// sample position (the library's pair then gives it too). The position
// rises with the cosine where its factor is positive, with the sine likewise,
// so its least and greatest come from opposite corners of the margins.
// xs and ys are in 1/10,000 pixel, the sample's place in the picture (the
// cell at x0, y0), or kUnsettled where the ends differ.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void settleTwistedRow(const LatticeLens& lens, int32_t x0, int32_t y0, const double* across, double w,
                      const double* sines, const double* cosines, int32_t* xs, int32_t* ys) {
    const int32_t W = lens.width;
    const double W1 = lens.width - 1, H1 = lens.height - 1;
    const double l = W1 / 2.0, m = H1 / 2.0;
    const double left = x0, top = y0;
    // The factors: across the cosine's is B and the sine's -w, down the
    // cosine's w and the sine's B.
    const double sineAcross = MarginToward(-w), cosineDown = MarginToward(w);
    for (int32_t j = 0; j < W; ++j) {
        const double B = across[j], c = cosines[j], s = sines[j];
        const double byB = MarginToward(B);
        const double lowX = (((c - byB) * B - (s - sineAcross) * w) * l + l) / W1 + 10000;
        const double highX = (((c + byB) * B - (s + sineAcross) * w) * l + l) / W1 + 10000;
        const double lowY = (((c - cosineDown) * w + (s - byB) * B) * m + m) / H1 + 10000;
        const double highY = (((c + cosineDown) * w + (s + byB) * B) * m + m) / H1 + 10000;
        const bool both = SettledLane(lowX, highX) & SettledLane(lowY, highY);
        // A lane left unsettled folds whatever it holds; only settled
        // coordinates are converted.
        const double sampleX = TenThousandthsLane(left + MirrorFoldedLane(lowX) * W1);
        const double sampleY = TenThousandthsLane(top + MirrorFoldedLane(lowY) * H1);
        xs[j] = static_cast<int32_t>(both ? sampleX : kUnsettled);
        ys[j] = static_cast<int32_t>(both ? sampleY : kUnsettled);
    }
}

// The lens positions of a row for one kind besides the twist (and for the
// squeeze one side), folded into the cell as the scalar path folds them:
// lensPosition with the kind and side known, so that its choices fall away
// and the row is one branch-free pass. kUnsettled for a position too large
// to fold by integer periods (or NaN), which the caller works out alone.
template <int32_t Kind, int32_t Side>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void placeRowAs(const LatticeLens& lens, int32_t x0, int32_t y0,
                                                                 int32_t i, const double* across, double w,
                                                                 const double* distances, int32_t* xs, int32_t* ys) {
    LatticeLens known = lens;
    known.kind = Kind;
    known.g = Side;
    const double W1 = lens.width - 1, H1 = lens.height - 1;
    const double left = x0, top = y0;
    auto noTwist = [](double, double& cosK, double& sinK) { cosK = 1, sinK = 0; };  // not a twist: never called
    const int32_t W = lens.width;
    for (int32_t j = 0; j < W; ++j) {
        double E, D;
        lensPosition(known, j, i, across[j], w, distances[j], E, D, noTwist);
        const double unfoldedX = E / W1 + 10000, unfoldedY = D / H1 + 10000;
        const bool foldable = SettledLane(unfoldedX, unfoldedX) & SettledLane(unfoldedY, unfoldedY);
        const double sampleX = TenThousandthsLane(left + MirrorFoldedLane(unfoldedX) * W1);
        const double sampleY = TenThousandthsLane(top + MirrorFoldedLane(unfoldedY) * H1);
        xs[j] = static_cast<int32_t>(foldable ? sampleX : kUnsettled);
        ys[j] = static_cast<int32_t>(foldable ? sampleY : kUnsettled);
    }
}

// Where the lens pixels of row i sample for the kinds besides the twist, in
// 1/10,000 pixel (kUnsettled where the caller must work it out).
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void placeRow(const LatticeLens& lens, int32_t x0, int32_t y0, int32_t i, const double* across, double w,
              const double* distances, int32_t* xs, int32_t* ys) {
    switch (lens.kind) {
        case 0: placeRowAs<0, 0>(lens, x0, y0, i, across, w, distances, xs, ys); break;
        case 2: placeRowAs<2, 0>(lens, x0, y0, i, across, w, distances, xs, ys); break;
        case 3:
            switch (lens.g) {
                case 0: placeRowAs<3, 0>(lens, x0, y0, i, across, w, distances, xs, ys); break;
                case 1: placeRowAs<3, 1>(lens, x0, y0, i, across, w, distances, xs, ys); break;
                case 2: placeRowAs<3, 2>(lens, x0, y0, i, across, w, distances, xs, ys); break;
                default: placeRowAs<3, 3>(lens, x0, y0, i, across, w, distances, xs, ys); break;
            }
            break;
        default: placeRowAs<4, 0>(lens, x0, y0, i, across, w, distances, xs, ys); break;  // a strong push
    }
}

}  // namespace

void LatticeLenses(ImageEngine& engine, int32_t kind, int32_t shape, int32_t size, int32_t dose, int32_t blend) {
    if (!engine.executing()) {
        const int32_t c = ClampPick(size, 1, 0x7FFF);
        RecordStep(engine, LatticeLenses, StepShape{c * 65537, 0, 0}, kind, shape, c, dose, blend);
        return;
    }
    RunBlock& run = engine.run;
    const TileCellState& cell = run.cell;
    const bool fromCopyA = (kind & kLatticeFromCopyA) && run.copyA.pixels;
    const ImageDescriptor& lensSource = fromCopyA ? run.copyA : run.source;
    const ImageDescriptor& outside = fromCopyA ? run.copyA : run.output;
    const int32_t W = cell.width, H = cell.height;
    // One draw per cell, whether or not it has a lens, as the lenses are spread.
    const int32_t g = static_cast<int32_t>(EngineRandom(engine) % 10000 / 2500);
    if (W <= 0 || H <= 0) return;
    const LatticeLens lens{kind & 0xFF, shape & 0xFF, dose * 0.01, g, W, H};
    // A row of the cell at a time: a pixel reads the outside picture only at
    // its own place before its row is written, and lens samples come from the
    // source or copy A, so writing row by row equals writing the cell at once.
    LineScratch scratch(engine.arena);
    PixelRecord* row = scratch.take<PixelRecord>(size_t(W));
    PixelRecord* samples = scratch.take<PixelRecord>(size_t(W));
    int32_t* lensPixel = scratch.take<int32_t>(size_t(W));  // the row's lens pixels, in order
    double* distance = scratch.take<double>(size_t(W));
    double* across = scratch.take<double>(size_t(W));  // B of every column of the cell
    SamplePoints points(scratch, W);
    double* distances = scratch.take<double>(size_t(W));  // u of every column of the row
    double* angles = scratch.take<double>(size_t(W));     // the twist's angle K of every column
    double* sines = scratch.take<double>(size_t(W));
    double* cosines = scratch.take<double>(size_t(W));
    uint8_t* bounded = scratch.take<uint8_t>(size_t(W));
    int32_t* settledXs = scratch.take<int32_t>(size_t(W));  // the row passes' samples, 1/10,000 pixel
    int32_t* settledYs = scratch.take<int32_t>(size_t(W));
    if (!row || !samples || !lensPixel || !distance || !across || !points.valid() || !distances || !angles || !sines ||
        !cosines || !bounded || !settledXs || !settledYs)
        return;
    const bool twisting = lens.kind == 1;
    const bool lensless = W == 1 || H == 1;
    const double l = (W - 1) / 2.0, m = (H - 1) / 2.0;
    for (int32_t j = 0; j < W; ++j) across[j] = (j - l) / l;
    // The sample position of a lens pixel from its unfolded place
    // E / (W - 1) + 10,000 (and likewise down), as the loop below folds it.
    auto sampleX = [&](double unfolded) {
        return FoldedCoordinate{FoldPeriod(unfolded), TenThousandths(cell.x0 + MirrorFolded(unfolded) * (W - 1))};
    };
    auto sampleY = [&](double unfolded) {
        return FoldedCoordinate{FoldPeriod(unfolded), TenThousandths(cell.y0 + MirrorFolded(unfolded) * (H - 1))};
    };
    for (int32_t i = 0; i < H; ++i) {
        ReadRectangle(outside, cell.x0, cell.y0 + i, W, 1, row);
        const double w = (i - m) / m;
        int32_t n = 0;
        // The row's distances, and for the twist the sines and cosines of
        // its angles and the positions they settle, each in one pass over
        // the whole row.
        if (!lensless) rowDistances(lens, across, w, W, distances, angles);
        if (twisting && !lensless) {
            BoundedSinCosLine(angles, W, sines, cosines, bounded);
            settleTwistedRow(lens, cell.x0, cell.y0, across, w, sines, cosines, settledXs, settledYs);
        } else if (!lensless) {
            placeRow(lens, cell.x0, cell.y0, i, across, w, distances, settledXs, settledYs);
        }
        for (int32_t j = 0; j < W && !lensless; ++j) {
            const double u = distances[j];
            if (u > 1) continue;
            const bool passed = twisting ? bounded[j] != 0 : true;
            if (passed && settledXs[j] != kUnsettled) {
                points.setTenThousandths(n, settledXs[j], settledYs[j]);
            } else {
                const double B = across[j];
                // Where the ends of the margins differ, their folded
                // coordinates may still agree (any pair within the margins
                // then gives the same sample position); elsewhere the
                // library's cosine and sine.
                auto twist = [&](double K, double& cosK, double& sinK) {
                    const NearValue cosine{cosines[j]}, sine{sines[j]};
                    int32_t unused;
                    if (bounded[j] &&
                        SettledCoordinate(
                            cosine, B, sine, -w,
                            [&](double c, double s) { return ((c * B - s * w) * l + l) / (W - 1) + 10000; }, sampleX,
                            unused) &&
                        SettledCoordinate(
                            cosine, w, sine, B,
                            [&](double c, double s) { return ((c * w + s * B) * m + m) / (H - 1) + 10000; }, sampleY,
                            unused)) {
                        cosK = cosine.value;
                        sinK = sine.value;
                        return;
                    }
                    cosK = std::cos(K);
                    sinK = std::sin(K);
                };
                double E, D;
                lensPosition(lens, j, i, B, w, u, E, D, twist);
                const double fx = MirrorFolded(E / (W - 1) + 10000), fy = MirrorFolded(D / (H - 1) + 10000);
                points.set(n, cell.x0 + fx * (W - 1), cell.y0 + fy * (H - 1));
            }
            lensPixel[n] = j;
            distance[n++] = u;
        }
        points.read(lensSource, n, samples);
        for (int32_t k = 0; k < n; ++k) {
            PixelRecord& out = row[lensPixel[k]];
            const PixelRecord P = out;
            out = samples[k];
            if (!blend) continue;
            const double u = distance[k], shade = 1.5 - u, rim = power64(u);
            out.blue = static_cast<uint8_t>(std::clamp(out.blue * shade, 0.0, 255.0));
            out.green = static_cast<uint8_t>(std::clamp(out.green * shade, 0.0, 255.0));
            out.red = static_cast<uint8_t>(std::clamp(out.red * shade, 0.0, 255.0));
            out.alpha = static_cast<uint8_t>((1 - rim) * out.alpha + rim * P.alpha);
        }
        WriteRectangle(run.output, cell.x0, cell.y0 + i, W, 1, row);
    }
}

}  // namespace kestrova
