#include "engine/primitives/mapping/PolarRemap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Dib.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {

bool wrapsIntoRings(int32_t type) { return type == 0 || type == 2 || type == 3 || type == 4; }

// Running sums of the counted (alpha not 0) pixels of a line, laid out so
// that every pixel's window is sums[i + hi] - sums[i + lo] for two offsets
// fixed along the line: the window's ends are not clamped or wrapped pixel by
// pixel, the sums around the line's running sums repeat them instead. 32 bits
// hold every sum, as a line holds at most kMaxPictureSide pixels.
struct WindowSums {
    int32_t* red;
    int32_t* green;
    int32_t* blue;
    int32_t* count;
    int32_t lo, hi;
};
static_assert(int64_t(kMaxPictureSide) * 3 * 255 < INT32_MAX);

// Four arrays of length entries from the scratch (which holds PolarPassScratchSize).
WindowSums windowArrays(std::span<int32_t> scratch, size_t length) {
    return {scratch.data(), scratch.data() + length, scratch.data() + 2 * length, scratch.data() + 3 * length, 0, 0};
}

// The running sums of the line from entry at on: entry at + i covers pixels 0..i-1.
void runningSums(std::span<const PixelRecord> in, const WindowSums& s, size_t at) {
    int32_t red = 0, green = 0, blue = 0, count = 0;
    for (size_t i = 0;; ++i) {
        s.red[at + i] = red, s.green[at + i] = green, s.blue[at + i] = blue, s.count[at + i] = count;
        if (i == in.size()) break;
        const int32_t counted = in[i].alpha != 0;
        red += in[i].red * counted, green += in[i].green * counted, blue += in[i].blue * counted;
        count += counted;
    }
}

// Entries from..to-1 set to entry at.
void repeatEntry(const WindowSums& s, size_t from, size_t to, size_t at) {
    std::fill(s.red + from, s.red + to, s.red[at]);
    std::fill(s.green + from, s.green + to, s.green[at]);
    std::fill(s.blue + from, s.blue + to, s.blue[at]);
    std::fill(s.count + from, s.count + to, s.count[at]);
}

// What the windows add to the sums beside the running sums: the whole turns
// of the circular mean (exact in doubles, far below 2^53).
struct WindowExtra {
    double red = 0, green = 0, blue = 0, count = 0;
};

// The bytes a record keeps when its colour is replaced: alpha, inside, spare.
constexpr uint64_t kKeptWithColour = 0xFFFF'FF00'FF00'0000u;

// The mean of pixel i's window as its colour, mixed with its own colour by
// weight / 256 (0..256) when weights are given; the all-zero record when the
// window has no counted pixel or the pixel itself is transparent. Quotients
// of integers below 2^53 taken in doubles and truncated are the integer
// quotients: the true quotient lies at least 1 / count below the next whole
// number, more than the rounding can close. The loop has no branch, so the
// compiler vectorises it.
template <bool kWeighted>
void windowMeans(const PixelRecord* __restrict in, const WindowSums& s, WindowExtra extra, const int32_t* weights,
                 PixelRecord* __restrict out, int32_t from, int32_t to) {
    const int32_t* __restrict sumsRed = s.red;
    const int32_t* __restrict sumsGreen = s.green;
    const int32_t* __restrict sumsBlue = s.blue;
    const int32_t* __restrict sumsCount = s.count;
    const int32_t lo = s.lo, hi = s.hi;
    for (int32_t i = from; i < to; ++i) {
        const int32_t a = i + lo, b = i + hi;
        const double count = double(sumsCount[b] - sumsCount[a]) + extra.count;
        const double divisor = std::max(count, 1.0);
        const int32_t red = int32_t((double(sumsRed[b] - sumsRed[a]) + extra.red) / divisor);
        const int32_t green = int32_t((double(sumsGreen[b] - sumsGreen[a]) + extra.green) / divisor);
        const int32_t blue = int32_t((double(sumsBlue[b] - sumsBlue[a]) + extra.blue) / divisor);
        uint64_t own;
        std::memcpy(&own, in + i, sizeof own);
        const int32_t ownRed = int32_t(own >> 16 & 0xFF), ownGreen = int32_t(own >> 8 & 0xFF);
        const int32_t ownBlue = int32_t(own & 0xFF);
        const int32_t w = kWeighted ? weights[i] : 256;
        const uint32_t r = uint32_t(w * red + (256 - w) * ownRed) >> 8;
        const uint32_t g = uint32_t(w * green + (256 - w) * ownGreen) >> 8;
        const uint32_t bl = uint32_t(w * blue + (256 - w) * ownBlue) >> 8;
        const uint32_t luma = (r * 299 + g * 587 + bl * 114) / 1000;
        const uint64_t mean = (own & kKeptWithColour) | bl | g << 8 | r << 16 | uint64_t(luma) << 32;
        const bool shown = (count > 0) & ((own >> 24 & 0xFF) != 0);
        const uint64_t result = mean & (0 - uint64_t(shown));
        std::memcpy(out + i, &result, sizeof result);
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void plainWindowMeans(const PixelRecord* in, const WindowSums& s, WindowExtra extra, PixelRecord* out, int32_t from,
                      int32_t to) {
    windowMeans<false>(in, s, extra, nullptr, out, from, to);
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void weightedWindowMeans(const PixelRecord* in, const WindowSums& s, const int32_t* weights, PixelRecord* out,
                         int32_t n) {
    windowMeans<true>(in, s, WindowExtra{}, weights, out, 0, n);
}

// The picture a step reads: source 0 the source, 2 copy B, any other copy A.
// A copy that was not kept leaves nothing but the source to read.
const ImageDescriptor& polarSource(const RunBlock& run, int32_t source) {
    if (source == 0) return run.source;
    const ImageDescriptor& copy = source == 2 ? run.copyB : run.copyA;
    return copy.pixels ? copy : run.source;
}

}  // namespace

PolarMapping PolarRemapMapping(const ImageEngine& engine, int32_t type, int32_t source, int32_t kind) {
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    PolarMapping m{};
    m.type = type;
    m.sx = m.sy = 1;
    m.cx = m.cy = 0.5;
    m.squareRings = static_cast<uint32_t>(kind) & kPolarSquareRings;
    if (type == 2) {
        m.cy = 0;
        m.sy = 0.5;
    } else if (type != 3 && type != 4 && type != 5 && (source != 0 || (kind & 0xFF) != 0)) {
        m.cx = run.centre.centreX * r.inverseSpanX;
        m.cy = run.centre.centreY * r.inverseSpanY;
        m.sx = m.sy = type != 0 ? 2.0 : 0.5;
    }
    if (!wrapsIntoRings(type)) {
        m.columnSin.resize(size_t(r.width));
        m.columnMinusCos.resize(size_t(r.width));
        for (int32_t x = 0; x < r.width; ++x) {
            const double theta = FractionOf(100 - x * r.inverseSpanX) * 360 * kRadiansPerDegree;
            m.columnSin[size_t(x)] = std::sin(theta);
            m.columnMinusCos[size_t(x)] = -std::cos(theta);
        }
    }
    return m;
}

namespace {

// The offsets of a pixel from the rings' centre.
struct RingOffsets {
    double D, E;
};
[[gnu::always_inline]] inline RingOffsets ringOffsets(const PolarMapping& m, const ProcessRegion& region, int32_t x,
                                                       int32_t y) {
    const double u = x * region.inverseSpanX, v = y * region.inverseSpanY;
    return {(u - m.cx) * m.sx * 2, (v - m.cy) * m.sy * 2};
}

// The turns of atan2(E, D) from the bottom, offset to stay positive; keeps
// the order of the angle (reversed).
double ringTurns(double angle) { return (4.7123889803850005 - angle) * 0.15915494309188485 + 1'000'000; }

// The position across the picture, a fraction of its span, of those turns;
// period tells the periods its folds took.
double turnsAcross(const PolarMapping& m, double turns, int64_t& period) {
    period = FoldPeriod(turns);
    if (m.type == 2) return FractionOf(turns) * 2 - 0.5;
    if (m.type == 3) {
        const double folded = FractionOf(turns) * 2 + 1.5;
        period = period == INT64_MIN ? period : period * 8 + FoldPeriod(folded);
        return MirrorFolded(folded);
    }
    return FractionOf(turns);
}

[[gnu::always_inline]] inline double ringDistance(const PolarMapping& m, RingOffsets o) {
    return m.squareRings ? std::max(std::abs(o.D), std::abs(o.E)) : std::sqrt(o.D * o.D + o.E * o.E) * 0.7071067811865475;
}

// The sample positions in 1/10,000 pixel of a line of the types that unroll
// rings into rows, from each pixel's R (its row's radius) and its column's
// sine and minus cosine: PolarSourcePosition's steps, in the same order.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void unrolledPositions(const PolarMapping& m, const ProcessRegion& region, const double* radii, const double* sines,
                       const double* minusCosines, int32_t n, int32_t* __restrict xs, int32_t* __restrict ys) {
    const double sx = m.sx, sy = m.sy, cx = m.cx, cy = m.cy, x0 = region.x0, y0 = region.y0;
    const double spanX = region.spanX, spanY = region.spanY;
    for (int32_t i = 0; i < n; ++i) {
        const double F = MirrorFoldedLane(radii[i] * sines[i] * sx + cx + 100);
        const double H = MirrorFoldedLane(radii[i] * minusCosines[i] * sy + cy + 100);
        xs[i] = TenThousandthsInLine(x0 + F * spanX);
        ys[i] = TenThousandthsInLine(y0 + H * spanY);
    }
}

// The ring types' sample x of a line from the bounded arctangents, in
// 1/10,000 pixel. The turns lie near 10^6, where a double's step (2^-33) is
// some 36,000 times the width of the margin, so both ends of the margin
// nearly always give the very same turns, and then the same coordinate, as
// SettledCoordinate concludes: settled 1 there. The others (settled 0),
// about 3 in 100,000, and those without a bounded angle take the library's
// arctangent.
template <int32_t kType>
KESTROVA_NO_TRAPS void ringColumnsOf(const ProcessRegion& region, const double* angles,
                                            const uint8_t* bounded, int32_t n, int32_t* __restrict xs,
                                            int32_t* __restrict settled) {
    const double x0 = region.x0, spanX = region.spanX;
    for (int32_t i = 0; i < n; ++i) {
        const double least = angles[i] - kTrigMargin, most = angles[i] + kTrigMargin;  // NearValue's ends
        const double turns = ringTurns(least);
        // turnsAcross, its periods left out: equal turns fold alike.
        const double fraction = turns - std::trunc(turns);
        double h = fraction;
        if constexpr (kType == 2) h = fraction * 2 - 0.5;
        if constexpr (kType == 3) h = MirrorFoldedLane(fraction * 2 + 1.5);
        // Bounded angles lie within a half turn, so their turns fold in
        // one period near 10^6; the library places the others.
        settled[i] =
            int32_t(turns == ringTurns(most)) & int32_t(std::abs(angles[i]) < 4) & int32_t(bounded[i] != 0);
        xs[i] = TenThousandthsInLine(x0 + h * spanX);
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void ringColumns(const PolarMapping& m, const ProcessRegion& region, const double* angles, const uint8_t* bounded,
                 int32_t n, int32_t* xs, int32_t* settled) {
    if (m.type == 2) ringColumnsOf<2>(region, angles, bounded, n, xs, settled);
    else if (m.type == 3) ringColumnsOf<3>(region, angles, bounded, n, xs, settled);
    else ringColumnsOf<0>(region, angles, bounded, n, xs, settled);
}

// The offsets (D, E) of a line's pixels from the rings' centre, as
// ringOffsets takes them, from the line's first pixel (x, y) on.
KESTROVA_VECTOR_LOOPS
void ringOffsetsLine(const PolarMapping& m, const ProcessRegion& region, const ExecutionCursor& c,
                     double* __restrict ds, double* __restrict es) {
    const int32_t x = c.lineOffsetX, y = c.lineOffsetY, alongX = c.alongX, alongY = c.alongY;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        const RingOffsets o = ringOffsets(m, region, x + i * alongX, y + i * alongY);
        ds[i] = o.D;
        es[i] = o.E;
    }
}

// The ring types' sample y of a line in 1/10,000 pixel from the offsets
// (D, E) from the centre, as ringDistance measures them.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void ringRows(const PolarMapping& m, const ProcessRegion& region, const double* ds, const double* es, int32_t n,
              double* __restrict distances, int32_t* __restrict ys) {
    int32_t i = 0;
#if defined(__SSE2__)
    // Round rings two at a time: the processor's square root is the
    // library's (both round correctly), without its check of the argument,
    // which is never negative here.
    if (!m.squareRings) {
        const __m128d scale = _mm_set1_pd(0.7071067811865475);
        for (; i + 2 <= n; i += 2) {
            const __m128d D = _mm_loadu_pd(ds + i), E = _mm_loadu_pd(es + i);
            const __m128d squares = _mm_add_pd(_mm_mul_pd(D, D), _mm_mul_pd(E, E));
            _mm_storeu_pd(distances + i, _mm_mul_pd(_mm_sqrt_pd(squares), scale));
        }
    }
#endif
    for (; i < n; ++i) distances[i] = ringDistance(m, {ds[i], es[i]});
    const double y0 = region.y0, spanY = region.spanY;
    for (int32_t i = 0; i < n; ++i) ys[i] = TenThousandthsInLine(y0 + distances[i] * spanY);
}

}  // namespace

PolarPosition PolarSourcePosition(const PolarMapping& m, const ProcessRegion& region, int32_t x, int32_t y) {
    if (wrapsIntoRings(m.type)) {
        const RingOffsets o = ringOffsets(m, region, x, y);
        int64_t period;
        const double h = turnsAcross(m, ringTurns(std::atan2(o.E, o.D)), period);
        return {h * region.spanX, ringDistance(m, o) * region.spanY};
    }
    const double R = y * region.inverseSpanY * 0.7071067811865475;
    const double F = MirrorFolded(R * m.columnSin[size_t(x)] * m.sx + m.cx + 100);
    const double H = MirrorFolded(R * m.columnMinusCos[size_t(x)] * m.sy + m.cy + 100);
    return {F * region.spanX, H * region.spanY};
}

std::vector<int32_t> PolarFadeWeights(int32_t n, int32_t percent) {
    std::vector<int32_t> w(size_t(std::max(n, 0)));
    const int64_t ramp = std::max<int64_t>(int64_t(percent) * (n >> 1) / 100, 1);
    for (int32_t i = 0; i < n; ++i) {
        const int64_t rise = std::min<int64_t>((int64_t(i) + 1) * 256 / ramp, 256);
        w[size_t(i)] = static_cast<int32_t>((rise * rise) >> 8);
    }
    return w;
}

void PolarFadingMean(std::span<const PixelRecord> in, int32_t r, std::span<const int32_t> weights,
                     std::span<PixelRecord> out, std::span<int32_t> scratch) {
    // Windows i - r .. i + r held to the line: the running sums behind r'
    // entries of 0 and before r' of the total, r' = min(r, n) reaching as far.
    const size_t n = in.size(), reach = std::min<size_t>(size_t(std::max(r, 0)), n);
    WindowSums s = windowArrays(scratch, 3 * n + 1);
    runningSums(in, s, reach);
    repeatEntry(s, 0, reach, reach);
    repeatEntry(s, n + reach + 1, n + 2 * reach + 1, n + reach);
    s.lo = 0, s.hi = int32_t(2 * reach + 1);
    weightedWindowMeans(in.data(), s, weights.data(), out.data(), int32_t(n));
}

void PolarCircularMean(std::span<const PixelRecord> in, int32_t r, std::span<PixelRecord> out,
                       std::span<int32_t> scratch) {
    const int64_t n = static_cast<int64_t>(in.size()), reach = std::max(r, 0);
    if (n == 0) return;
    // A window of 2r + 1 positions taken modulo n: whole turns of the line,
    // then the remainder from (i - r) mod n on, wrapping past the end. The
    // running sums go on for three turns, each adding the line's total, so
    // the remainder of every pixel lies in them without a wrap.
    const int64_t length = 2 * reach + 1, turns = length / n, rest = length % n;
    WindowSums s = windowArrays(scratch, size_t(3 * n + 1));
    runningSums(in, s, 0);
    const auto turnOn = [&](int32_t* sums) {
        const int32_t total = sums[n];
        for (int64_t k = 1; k <= n; ++k) sums[n + k] = sums[k] + total;
        for (int64_t k = 1; k <= n; ++k) sums[2 * n + k] = sums[k] + 2 * total;
    };
    for (int32_t* sums : {s.red, s.green, s.blue, s.count}) turnOn(sums);
    const WindowExtra extra{double(turns * s.red[n]), double(turns * s.green[n]), double(turns * s.blue[n]),
                            double(turns * s.count[n])};
    const int64_t first = (((-reach) % n) + n) % n;
    s.lo = int32_t(first), s.hi = int32_t(first + rest);
    plainWindowMeans(in.data(), s, extra, out.data(), 0, int32_t(n));
}

void PolarOneSidedMean(std::span<const PixelRecord> in, int32_t r, int32_t c, std::span<PixelRecord> out,
                       std::span<int32_t> scratch) {
    const int64_t n = static_cast<int64_t>(in.size());
    const int64_t start = std::clamp<int64_t>(int64_t(c) * (n >> 1) / 100, 0, n);
    for (int64_t i = 0; i < start; ++i) out[size_t(i)] = in[size_t(i)];
    // Windows max(start, i - r) .. i: the running sums behind r' = min(r, n)
    // entries, those before start held at start's.
    const size_t reach = std::min<size_t>(size_t(std::max(r, 0)), size_t(n));
    WindowSums s = windowArrays(scratch, 3 * size_t(n) + 1);
    runningSums(in, s, reach);
    repeatEntry(s, 0, reach + size_t(start), reach + size_t(start));
    s.lo = 0, s.hi = int32_t(reach + 1);
    plainWindowMeans(in.data(), s, WindowExtra{}, out.data(), int32_t(start), int32_t(n));
}

void PolarLightTrails(std::span<const PixelRecord> in, int32_t r, int64_t diagonal, std::span<PixelRecord> out) {
    const int64_t L = int64_t(r) * diagonal / 100;
    // Peaks in 1/10,000 of a level: at most 2,550,000, so 32 bits hold
    // them, the fall and their difference.
    const int32_t fall = static_cast<int32_t>(2'550'000 / std::max<int64_t>(L, 1));
    int32_t blue = 0, green = 0, red = 0;
    const auto fallen = [fall](int32_t peak, uint32_t level) {
        return std::max(std::max(peak - fall, 0), int32_t(level) * 10'000);
    };
    for (size_t i = 0; i < in.size(); ++i) {
        uint64_t record;
        std::memcpy(&record, &in[i], sizeof record);
        blue = fallen(blue, record & 0xFF);
        green = fallen(green, record >> 8 & 0xFF);
        red = fallen(red, record >> 16 & 0xFF);
        const uint32_t b = uint32_t(blue) / 10'000, g = uint32_t(green) / 10'000, rd = uint32_t(red) / 10'000;
        const uint32_t luma = lumaOf(int(rd), int(g), int(b));
        record = (record & kKeptWithColour) | b | g << 8 | rd << 16 | uint64_t(luma) << 32;
        std::memcpy(&out[i], &record, sizeof record);
    }
}

void PolarRemap(ImageEngine& engine, int32_t type, int32_t source, int32_t kind, int32_t radius, int32_t percent,
                int32_t spare1, int32_t spare2) {
    if (!engine.executing()) {
        RecordStep(engine, PolarRemap, StepShape{1, 0, 1, 1}, type, source, kind, radius, percent, spare1, spare2);
        if (source != 0) KeepCopyA(engine);
        if (source == 2) KeepCopyB(engine);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    PolarMapping& mapping = RunState<PolarMapping>(engine);
    const ImageDescriptor& picture = polarSource(run, source);
    if (c.firstLineOfStep) {
        mapping = PolarRemapMapping(engine, type, source, kind);
        if ((kind & 0xFF) == kPolarFadingMean) mapping.fadeWeights = PolarFadeWeights(c.lineLength, percent);
        // The first line runs before any other, so the copy is whole before it is read.
        if (&picture != &run.source) CopyPicture(engine, picture, run.output);
    }
    const PolarMapping& m = mapping;
    const size_t n = static_cast<size_t>(c.lineLength);
    PixelRecord* out = run.lines.output;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    double* ds = scratch.take<double>(n);
    double* es = scratch.take<double>(n);
    double* angles = scratch.take<double>(n);
    uint8_t* bounded = scratch.take<uint8_t>(n);
    int32_t* settled = scratch.take<int32_t>(n);
    double* distances = scratch.take<double>(n);
    int32_t* xs = scratch.take<int32_t>(n);
    int32_t* ys = scratch.take<int32_t>(n);
    if (!points.valid() || !ds || !es || !angles || !bounded || !settled || !distances || !xs || !ys) return;
    const int32_t length = c.lineLength;
    if (wrapsIntoRings(m.type)) {
        // The arctangents of the line within a margin of the library's, in
        // one pass: where the turns of every angle within the margin give
        // the same sample position, so does the library's angle.
        ringOffsetsLine(m, r, c, ds, es);
        BoundedAtan2Line(es, ds, length, angles, bounded);
        ringColumns(m, r, angles, bounded, length, xs, settled);
        ringRows(m, r, ds, es, length, distances, ys);
        int32_t x = c.lineOffsetX, y = c.lineOffsetY;
        for (int32_t i = 0; i < length; ++i, x += c.alongX, y += c.alongY) {
            if (settled[i]) {
                points.setTenThousandths(i, xs[i], ys[i]);
                continue;
            }
            const PolarPosition p = PolarSourcePosition(m, r, x, y);
            points.set(i, r.x0 + p.x, r.y0 + p.y);
        }
    } else {
        // R along the line and the sine and minus cosine of each pixel's
        // column, then the positions in one pass.
        double* radii = ds;
        const double* sines = m.columnSin.data() + c.lineOffsetX;
        const double* minusCosines = m.columnMinusCos.data() + c.lineOffsetX;
        int32_t y = c.lineOffsetY;
        for (int32_t i = 0; i < length; ++i, y += c.alongY) radii[i] = y * r.inverseSpanY * 0.7071067811865475;
        if (c.alongX == 0 && length > 0) {
            std::fill(es, es + length, *sines);
            std::fill(angles, angles + length, *minusCosines);
            sines = es, minusCosines = angles;
        }
        unrolledPositions(m, r, radii, sines, minusCosines, length, xs, ys);
        for (int32_t i = 0; i < length; ++i) points.setTenThousandths(i, xs[i], ys[i]);
    }
    points.read(picture, out);
    const int32_t pass = kind & 0xFF;
    if (pass < kPolarFadingMean || pass > kPolarLightTrails) return;
    // The passes read the remapped line from the operand line buffer.
    PixelRecord* remapped = run.lines.operand;
    std::memcpy(remapped, out, n * sizeof(PixelRecord));
    const std::span<const PixelRecord> in{remapped, n};
    const std::span<PixelRecord> line{out, n};
    const std::span<int32_t> sums{scratch.take<int32_t>(PolarPassScratchSize(n)), PolarPassScratchSize(n)};
    switch (pass) {
        case kPolarFadingMean: PolarFadingMean(in, radius, m.fadeWeights, line, sums); break;
        case kPolarCircularMean: PolarCircularMean(in, radius, line, sums); break;
        case kPolarOneSidedMean: PolarOneSidedMean(in, radius, percent, line, sums); break;
        default: {
            const double w = r.width, h = r.height;
            PolarLightTrails(in, radius, static_cast<int64_t>(std::sqrt(w * w + h * h)), line);
        }
    }
}

}  // namespace kestrova
