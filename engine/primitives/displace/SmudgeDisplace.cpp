#include "engine/primitives/displace/SmudgeDisplace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/TransferPixels.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

double frac(double v) { return v - std::trunc(v); }

// u = c / span + 10,000 counts spans; mirrored keeps its fraction.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double spanCount(double c, double inverseSpan) {
    return c * inverseSpan + 10'000;
}

// Reflects a coordinate into 0 .. span: odd spans run backwards.
double mirrored(double c, double inverseSpan, double span) {
    const double u = spanCount(c, inverseSpan);
    const int64_t n = static_cast<int64_t>(u);
    double t = u - static_cast<double>(n);
    if (n & 1) t = 1 - t;
    return t * span;
}

// A coordinate reflected into the picture at its origin, in 1/10,000 pixel.
int32_t sampledTenThousandths(double c, double inverseSpan, double span, int32_t origin) {
    return static_cast<int32_t>((origin + mirrored(c, inverseSpan, span)) * 10'000);
}

// What the displacement needs besides its angle: the length H and the
// weights B (across) and C (down) from the growth, and where it starts. The
// gradient's length comes in. A line pass takes it for a block of pixels at
// once, its choices fixed (a selection on a flag alone keeps the loop from
// vectorising).
struct Displacement {
    double H, B, C, baseX, baseY;
};
template <bool kGrowsDownwards, bool kCentred>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline Displacement displacementOf(const SmudgeGeometry& g, double length,
                                                                           double x, double y) {
    Displacement d{length * g.factor, 1, 1, kCentred ? g.halfX : x, kCentred ? g.halfY : y};
    if constexpr (kGrowsDownwards) {  // nothing at the top, the full displacement at the bottom
        const double v = y * g.inverseSpanY;
        d.C = 2 * v * v * v;
        d.B = 0.1 * d.C;
    }
    return d;
}
Displacement displacementOf(const SmudgeGeometry& g, double length, double x, double y) {
    if (g.growDownwards)
        return g.centre ? displacementOf<true, true>(g, length, x, y) : displacementOf<true, false>(g, length, x, y);
    return g.centre ? displacementOf<false, true>(g, length, x, y) : displacementOf<false, false>(g, length, x, y);
}

KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double lengthOf(double E, double F) { return std::sqrt(E * E + F * F); }

// The library takes the sample at base + move * s, s the sine or the cosine
// of its angle, which lies within 4e-10 of direction (the angle comes out of
// its arctangent, a sum with 1,000,000 and a fraction, rounded to within
// 2^-34 of a turn). With a margin of 1e-9 of the move, and 1e-12 of the base
// for the rounding of the products and sums (a few 2^-53 of it): where both
// ends of the margin lie in the same span and truncate to the same 1/10,000
// pixel, so does the library's position, every step between them rising or
// falling with it. False where they do not.
bool settledAxis(double base, double move, double direction, double inverseSpan, double span, int32_t origin,
                 int32_t& settled) {
    const double c = base + move * direction;
    const double margin = std::fabs(move) * 1e-9 + (std::fabs(base) + 1) * 1e-12;
    const double low = c - margin, high = c + margin;
    if (static_cast<int64_t>(spanCount(low, inverseSpan)) != static_cast<int64_t>(spanCount(high, inverseSpan)))
        return false;
    settled = sampledTenThousandths(low, inverseSpan, span, origin);
    return settled == sampledTenThousandths(high, inverseSpan, span, origin);
}

// What a line pass leaves in place of a coordinate: kUnsettled where the
// margin is open (settledAxis gives false: the pixel takes the library's
// angle), kBeyondLanes where an integer conversion of settledAxis would not
// be exact in a lane (a span count beyond the periods MirrorFoldedLane folds
// as the int64 conversion does, or a coordinate beyond int32: the pixel
// takes SmudgeSampleTenThousandths whole). No settled coordinate is either.
constexpr int32_t kBeyondLanes = kUnsettled + 1;
constexpr double kLargestLaneCoordinate = double(INT32_MAX) - 1;

// How a lane's axis settles: 0 settled, 1 open, 2 beyond the lanes; the
// mark it leaves is kUnsettled + state - 1.
constexpr double kSettled = 0, kOpen = 1, kBeyond = 2;

// settledAxis for a lane: the coordinate as a double holding the whole
// number, good where state comes out kSettled. An unmoved pixel (a flat
// gradient: the library moves it by a zero times its sine and cosine) needs
// no margin: it samples at its base.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double settledAxisLane(double base, double move, double direction,
                                                                      bool moved, double inverseSpan, double span,
                                                                      int32_t origin, double& state) {
    const double c = moved ? base + move * direction : base;
    const double margin = moved ? std::fabs(move) * 1e-9 + (std::fabs(base) + 1) * 1e-12 : 0.0;
    const double low = spanCount(c - margin, inverseSpan), high = spanCount(c + margin, inverseSpan);
    const double lowCoordinate = std::trunc((origin + MirrorFoldedLane(low) * span) * 10'000);
    const double highCoordinate = std::trunc((origin + MirrorFoldedLane(high) * span) * 10'000);
    // One selection after another, each on a comparison of doubles: the
    // compiler vectorises these where it does not a mix of bools.
    state = lowCoordinate == highCoordinate ? kSettled : kOpen;
    state = std::trunc(low) == std::trunc(high) ? state : kOpen;
    state = std::fabs(low) < kFoldableMagnitude ? state : kBeyond;
    state = std::fabs(high) < kFoldableMagnitude ? state : kBeyond;
    state = std::fabs(lowCoordinate) <= kLargestLaneCoordinate ? state : kBeyond;
    state = std::fabs(highCoordinate) <= kLargestLaneCoordinate ? state : kBeyond;
    return lowCoordinate;
}

// The value a pixel counts as in the gradient: its 16-bit height (blue low,
// green high), or its weighted channels (299 red + 587 green + 114 blue).
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t heightOf(const PixelRecord& p) {
    return int32_t(p.blue | p.green << 8);
}
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t weightedOf(const PixelRecord& p) {
    return int32_t(p.red * 299 + p.green * 587 + p.blue * 114);
}

// The values of count records of a line.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void lineValues(const PixelRecord* line, int32_t count, bool heightMode, int32_t* values) {
    if (heightMode)
        for (int32_t k = 0; k < count; ++k) values[k] = heightOf(line[k]);
    else
        for (int32_t k = 0; k < count; ++k) values[k] = weightedOf(line[k]);
}

// SmudgeGradientAt's two sums for count pixels of a line, from the values of
// the lines before, at and after it (each from one pixel before the first
// to one after the last): the difference along the line and across it. In
// rows, along is E and across F; in columns the other way round. The sums
// are integers (exact in any order); times 1 in height mode and 0.001
// otherwise, as SmudgeGradientAt scales them.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void lineGradients(const int32_t* before, const int32_t* middle, const int32_t* after, int32_t count,
                   double scale, double* along, double* across) {
    for (int32_t k = 0; k < count; ++k) {
        const int32_t a = 2 * middle[k] - 2 * middle[k + 2] + before[k] + after[k] - before[k + 2] - after[k + 2];
        const int32_t b = 2 * before[k + 1] - 2 * after[k + 1] + before[k] + before[k + 2] - after[k] - after[k + 2];
        along[k] = a * scale;
        across[k] = b * scale;
    }
}

// SmudgeSampleTenThousandths of count pixels from (x, y) on, (alongX,
// alongY) apart, where their gradients (E, F) settle it: both axes of a
// moved pixel within the margins, an unmoved one at its base. Elsewhere
// kUnsettled or kBeyondLanes in both coordinates. The gradients are a
// ring's (integer sums, at most 4 x 65,535 in size): their lengths are
// finite, as SmudgeSampleTenThousandths requires of a settled pixel.
template <bool kGrowsDownwards, bool kCentred>
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void settledLine(const SmudgeGeometry& geometry, const double* Es,
                                                        const double* Fs, double x, double y, int32_t alongX,
                                                        int32_t alongY, int32_t count, int32_t* xs, int32_t* ys) {
    const SmudgeGeometry g = geometry;  // a copy the stores cannot touch: its fields stay in registers
    for (int32_t i = 0; i < count; ++i) {
        const double E = Es[i], F = Fs[i];
        const double length = lengthOf(E, F);
        const Displacement d =
            displacementOf<kGrowsDownwards, kCentred>(g, length, x + double(i) * alongX, y + double(i) * alongY);
        const bool moved = length > 0;
        // sin I = -F / |g|, cos I = -E / |g|; sy = baseY - C H cos I is
        // baseY + (-C H) cos I to the bit.
        double stateX, stateY;
        const double sampleX =
            settledAxisLane(d.baseX, d.B * d.H, -F / length, moved, g.inverseSpanX, g.spanX, g.x0, stateX);
        const double sampleY =
            settledAxisLane(d.baseY, -(d.C * d.H), -E / length, moved, g.inverseSpanY, g.spanY, g.y0, stateY);
        const double state = stateX > stateY ? stateX : stateY;
        const double mark = double(kUnsettled) + (state - 1);
        xs[i] = static_cast<int32_t>(state == kSettled ? sampleX : mark);
        ys[i] = static_cast<int32_t>(state == kSettled ? sampleY : mark);
    }
}

using SettledLineFunction = void (*)(const SmudgeGeometry&, const double*, const double*, double, double, int32_t,
                                     int32_t, int32_t, int32_t*, int32_t*);
SettledLineFunction settledLineFor(const SmudgeGeometry& g) {
    if (g.growDownwards) return g.centre ? &settledLine<true, true> : &settledLine<true, false>;
    return g.centre ? &settledLine<false, true> : &settledLine<false, false>;
}

const ImageDescriptor& sampledPicture(const RunBlock& run, int32_t mode) {
    if ((mode & kSmudgeSampleCopyB) && run.copyB.pixels) return run.copyB;
    if ((mode & kSmudgeSampleCopyA) && run.copyA.pixels) return run.copyA;
    return run.source;
}

}  // namespace

SmudgeGradient SmudgeGradientAt(const LineNeighbourhood& ring, int32_t i, bool heightMode) {
    auto E = [&](auto value) {
        return 2 * value(-1, 0) - 2 * value(1, 0) + value(-1, -1) + value(-1, 1) - value(1, -1) - value(1, 1);
    };
    auto F = [&](auto value) {
        return 2 * value(0, -1) - 2 * value(0, 1) + value(-1, -1) + value(1, -1) - value(-1, 1) - value(1, 1);
    };
    if (heightMode) {
        auto height = [&](int dx, int dy) { return heightOf(ring.pixel(i, dx, dy)); };
        return {double(E(height)), double(F(height))};
    }
    auto weighted = [&](int dx, int dy) { return weightedOf(ring.pixel(i, dx, dy)); };
    return {E(weighted) * 0.001, F(weighted) * 0.001};
}

SmudgeGeometry SmudgeGeometryOf(const ImageEngine& engine, int32_t strength, int32_t mode) {
    const ProcessRegion& r = engine.run.region;
    SmudgeGeometry g{};
    g.centre = mode & kSmudgeCentreMode;
    g.growDownwards = (mode & 0xFF) == kSmudgeGrowDownwards;
    const double magnitude = std::abs(double(strength));
    double f = g.centre ? std::min(r.halfX, r.halfY) * magnitude * 0.0001 : magnitude * 0.01;
    if (strength < 0) f = f * std::max(r.width, r.height) / 1000;
    g.factor = (mode & kSmudgeHeightMode) ? f / 256 : f;
    g.halfX = r.halfX, g.halfY = r.halfY;
    g.spanX = r.spanX, g.spanY = r.spanY;
    g.inverseSpanX = r.inverseSpanX, g.inverseSpanY = r.inverseSpanY;
    g.x0 = r.x0, g.y0 = r.y0;
    return g;
}

SmudgeSample SmudgeSamplePosition(const SmudgeGeometry& g, const SmudgeGradient& gradient, int32_t x, int32_t y) {
    const Displacement d = displacementOf(g, lengthOf(gradient.E, gradient.F), x, y);
    const double theta = std::atan2(gradient.E, gradient.F);
    const double I = 2 * kPi * frac((3 * kPi / 2 - theta) / (2 * kPi) + 1'000'000);
    const double sx = d.baseX + d.B * d.H * std::sin(I);
    const double sy = d.baseY - d.C * d.H * std::cos(I);
    return {g.x0 + mirrored(sx, g.inverseSpanX, g.spanX), g.y0 + mirrored(sy, g.inverseSpanY, g.spanY)};
}

namespace {

// SmudgeSamplePosition in 1/10,000 pixel, truncated.
SmudgeTenThousandths librarySampleTenThousandths(const SmudgeGeometry& g, const SmudgeGradient& gradient, int32_t x,
                                                 int32_t y) {
    const SmudgeSample s = SmudgeSamplePosition(g, gradient, x, y);
    return {static_cast<int32_t>(s.x * 10'000), static_cast<int32_t>(s.y * 10'000)};
}

}  // namespace

SmudgeTenThousandths SmudgeSampleTenThousandths(const SmudgeGeometry& g, const SmudgeGradient& gradient, int32_t x,
                                                int32_t y) {
    // I = 3 pi / 2 - atan2(E, F) (less a turn): sin I = -F / |g|, cos I = -E / |g|.
    const double length = lengthOf(gradient.E, gradient.F);
    if (length > 0 && std::isfinite(length)) {
        const Displacement d = displacementOf(g, length, x, y);
        SmudgeTenThousandths settled;
        // sy = baseY - C H cos I is baseY + (-C H) cos I to the bit.
        if (settledAxis(d.baseX, d.B * d.H, -gradient.F / length, g.inverseSpanX, g.spanX, g.x0, settled.x) &&
            settledAxis(d.baseY, -(d.C * d.H), -gradient.E / length, g.inverseSpanY, g.spanY, g.y0, settled.y))
            return settled;
    }
    return librarySampleTenThousandths(g, gradient, x, y);
}

void SmudgeLineTenThousandths(const LineNeighbourhood& ring, const SmudgeGeometry& geometry, bool heightMode,
                              int32_t x, int32_t y, int32_t alongX, int32_t alongY, int32_t* xs, int32_t* ys) {
    // Each block's values run from one pixel before it to one after.
    int32_t before[kLaneBlock + 2], middle[kLaneBlock + 2], after[kLaneBlock + 2];
    double along[kLaneBlock], across[kLaneBlock];
    const double* Es = ring.columns ? across : along;
    const double* Fs = ring.columns ? along : across;
    const double scale = heightMode ? 1.0 : 0.001;
    const SettledLineFunction settledLine = settledLineFor(geometry);
    for (int32_t from = 0; from < ring.length; from += kLaneBlock) {
        const int32_t n = std::min(kLaneBlock, ring.length - from);
        lineValues(ring.line(-1) + from - 1, n + 2, heightMode, before);
        lineValues(ring.line(0) + from - 1, n + 2, heightMode, middle);
        lineValues(ring.line(1) + from - 1, n + 2, heightMode, after);
        lineGradients(before, middle, after, n, scale, along, across);
        const int32_t firstX = x + from * alongX, firstY = y + from * alongY;
        settledLine(geometry, Es, Fs, firstX, firstY, alongX, alongY, n, xs + from, ys + from);
        // The pixels the margins leave open (where settledAxis gives false
        // too) take the library's angle, one at a time: among them every
        // position that lies on a 1/10,000 pixel exactly, where only the
        // library's rounding tells (in height mode at strength 100 a pixel
        // moves by F / 256 across, one such position in 16).
        for (int32_t k = 0; k < n; ++k) {
            const int32_t verdict = xs[from + k];
            if (verdict != kUnsettled && verdict != kBeyondLanes) continue;
            const SmudgeGradient gradient{Es[k], Fs[k]};
            const int32_t px = firstX + k * alongX, py = firstY + k * alongY;
            const SmudgeTenThousandths s = verdict == kUnsettled
                                               ? librarySampleTenThousandths(geometry, gradient, px, py)
                                               : SmudgeSampleTenThousandths(geometry, gradient, px, py);
            xs[from + k] = s.x, ys[from + k] = s.y;
        }
    }
}

void SmudgeDisplace(ImageEngine& engine, int32_t strength, int32_t mode) {
    if (!engine.executing()) {
        // Copy A stands in for a copy B that was not kept.
        const int32_t copies = ((mode & kSmudgeSampleCopyB) ? kSampledCopyA | kSampledCopyB : 0) |
                               ((mode & kSmudgeSampleCopyA) ? kSampledCopyA : 0);
        RecordStep(engine, SmudgeDisplace, EitherWay(IndependentLinesSampling(copies)), strength, mode);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const SmudgeGeometry geometry = SmudgeGeometryOf(engine, strength, mode);
    const ImageDescriptor& picture = sampledPicture(run, mode);
    const bool heightMode = mode & kSmudgeHeightMode;
    PixelRecord* out = run.lines.output;
    const int32_t count = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, count);
    if (!points.valid()) return;
    SmudgeLineTenThousandths(ring, geometry, heightMode, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY,
                             points.xs(), points.ys());
    // The samples overwrite colour, alpha, luma and the inside flag of the
    // centre line's pixels.
    std::copy(ring.line(0), ring.line(0) + count, out);
    points.read(picture, out);
}

}  // namespace kestrova
