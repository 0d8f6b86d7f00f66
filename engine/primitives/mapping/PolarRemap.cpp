#include "engine/primitives/mapping/PolarRemap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Positions.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/MappingTrig.h"

namespace kestrova {
namespace {

bool wrapsIntoRings(int32_t type) { return type == 0 || type == 2 || type == 3 || type == 4; }

// Running sums of the counted (alpha not 0) pixels of a line, in the
// caller's scratch: sums[i] covers pixels 0..i-1.
struct CountedSums {
    std::span<int64_t> red, green, blue, count;

    CountedSums(std::span<const PixelRecord> in, std::span<int64_t> scratch) {
        const size_t m = in.size() + 1;
        red = scratch.subspan(0, m), green = scratch.subspan(m, m);
        blue = scratch.subspan(2 * m, m), count = scratch.subspan(3 * m, m);
        red[0] = green[0] = blue[0] = count[0] = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            const bool counted = in[i].alpha != 0;
            red[i + 1] = red[i] + (counted ? in[i].red : 0);
            green[i + 1] = green[i] + (counted ? in[i].green : 0);
            blue[i + 1] = blue[i] + (counted ? in[i].blue : 0);
            count[i + 1] = count[i] + (counted ? 1 : 0);
        }
    }
};

// sum / count (count > 0, both not negative): in 32 bits, a quarter of the
// 64-bit division's cost, whenever the sum fits, as it does for any window
// that does not wrap around the line many times.
inline int64_t meanOf(int64_t sum, int64_t count) {
    if (sum <= int64_t(UINT32_MAX) && count <= int64_t(UINT32_MAX)) return uint32_t(sum) / uint32_t(count);
    return sum / count;
}

// The sums over pixels from..to (inclusive, inside the line).
struct WindowSum {
    int64_t red = 0, green = 0, blue = 0, count = 0;
    void add(const CountedSums& s, int64_t from, int64_t to, int64_t times = 1) {
        if (to < from) return;
        red += (s.red[size_t(to + 1)] - s.red[size_t(from)]) * times;
        green += (s.green[size_t(to + 1)] - s.green[size_t(from)]) * times;
        blue += (s.blue[size_t(to + 1)] - s.blue[size_t(from)]) * times;
        count += (s.count[size_t(to + 1)] - s.count[size_t(from)]) * times;
    }
};

// The mean of a window as the pixel's colour when the window has a counted
// pixel and the pixel itself is opaque; the all-zero record otherwise.
void meanOrEmpty(const PixelRecord& own, const WindowSum& w, PixelRecord& out) {
    if (w.count == 0 || own.alpha == 0) {
        out = kZeroPixel;
        return;
    }
    out = own;
    out.red = static_cast<uint8_t>(meanOf(w.red, w.count));
    out.green = static_cast<uint8_t>(meanOf(w.green, w.count));
    out.blue = static_cast<uint8_t>(meanOf(w.blue, w.count));
    out.luma = lumaOf(out);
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
RingOffsets ringOffsets(const PolarMapping& m, const ProcessRegion& region, int32_t x, int32_t y) {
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

double ringDistance(const PolarMapping& m, RingOffsets o) {
    return m.squareRings ? std::max(std::abs(o.D), std::abs(o.E)) : std::sqrt(o.D * o.D + o.E * o.E) * 0.7071067811865475;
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
                     std::span<PixelRecord> out, std::span<int64_t> scratch) {
    const int64_t n = static_cast<int64_t>(in.size()), reach = std::max(r, 0);
    const CountedSums sums(in, scratch);
    for (int64_t i = 0; i < n; ++i) {
        WindowSum w;
        w.add(sums, std::max<int64_t>(i - reach, 0), std::min(i + reach, n - 1));
        const PixelRecord& own = in[size_t(i)];
        PixelRecord& o = out[size_t(i)];
        if (w.count == 0 || own.alpha == 0) {
            o = kZeroPixel;
            continue;
        }
        const int64_t W = weights[size_t(i)];
        o = own;
        o.red = static_cast<uint8_t>((W * meanOf(w.red, w.count) + (256 - W) * own.red) >> 8);
        o.green = static_cast<uint8_t>((W * meanOf(w.green, w.count) + (256 - W) * own.green) >> 8);
        o.blue = static_cast<uint8_t>((W * meanOf(w.blue, w.count) + (256 - W) * own.blue) >> 8);
        o.luma = lumaOf(o);
    }
}

void PolarCircularMean(std::span<const PixelRecord> in, int32_t r, std::span<PixelRecord> out,
                       std::span<int64_t> scratch) {
    const int64_t n = static_cast<int64_t>(in.size()), reach = std::max(r, 0);
    if (n == 0) return;
    const CountedSums sums(in, scratch);
    // A window of 2r + 1 positions taken modulo n: whole turns of the line,
    // then the remainder from i - r on, wrapping past the end.
    const int64_t length = 2 * reach + 1, turns = length / n, rest = length % n;
    for (int64_t i = 0; i < n; ++i) {
        WindowSum w;
        w.add(sums, 0, n - 1, turns);
        const int64_t from = (((i - reach) % n) + n) % n;
        if (rest > 0) {
            const int64_t to = from + rest - 1;
            w.add(sums, from, std::min(to, n - 1));
            if (to >= n) w.add(sums, 0, to - n);
        }
        meanOrEmpty(in[size_t(i)], w, out[size_t(i)]);
    }
}

void PolarOneSidedMean(std::span<const PixelRecord> in, int32_t r, int32_t c, std::span<PixelRecord> out,
                       std::span<int64_t> scratch) {
    const int64_t n = static_cast<int64_t>(in.size()), reach = std::max(r, 0);
    const int64_t start = std::clamp<int64_t>(int64_t(c) * (n >> 1) / 100, 0, n);
    const CountedSums sums(in, scratch);
    for (int64_t i = 0; i < start; ++i) out[size_t(i)] = in[size_t(i)];
    for (int64_t i = start; i < n; ++i) {
        WindowSum w;
        w.add(sums, std::max(start, i - reach), i);
        meanOrEmpty(in[size_t(i)], w, out[size_t(i)]);
    }
}

void PolarLightTrails(std::span<const PixelRecord> in, int32_t r, int64_t diagonal, std::span<PixelRecord> out) {
    const int64_t L = int64_t(r) * diagonal / 100;
    const int64_t fall = 2'550'000 / std::max<int64_t>(L, 1);
    int64_t peak[3] = {0, 0, 0};  // blue, green, red
    for (size_t i = 0; i < in.size(); ++i) {
        const uint8_t channel[3] = {in[i].blue, in[i].green, in[i].red};
        out[i] = in[i];
        uint8_t* o[3] = {&out[i].blue, &out[i].green, &out[i].red};
        for (int k = 0; k < 3; ++k) {
            peak[k] = std::max(std::max<int64_t>(peak[k] - fall, 0), int64_t(channel[k]) * 10'000);
            *o[k] = static_cast<uint8_t>(peak[k] / 10'000);
        }
        out[i].luma = lumaOf(out[i]);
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
    if (!points.valid() || !ds || !es || !angles || !bounded) return;
    const bool rings = wrapsIntoRings(m.type);
    if (rings) {
        // The arctangents of the line within a margin of the library's, in
        // one pass: where the turns of every angle within the margin give
        // the same sample position, so does the library's angle.
        int32_t x = c.lineOffsetX, y = c.lineOffsetY;
        for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
            const RingOffsets o = ringOffsets(m, r, x, y);
            ds[i] = o.D;
            es[i] = o.E;
        }
        BoundedAtan2Line(es, ds, c.lineLength, angles, bounded);
    }
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        int32_t sampleX;
        if (rings && bounded[i] &&
            SettledCoordinate(
                NearValue{angles[i]}, [](double angle) { return ringTurns(angle); },
                [&](double turns) {
                    int64_t period;
                    const double h = turnsAcross(m, turns, period);
                    return FoldedCoordinate{period, TenThousandths(r.x0 + h * r.spanX)};
                },
                sampleX)) {
            points.setTenThousandths(i, sampleX, TenThousandths(r.y0 + ringDistance(m, {ds[i], es[i]}) * r.spanY));
            continue;
        }
        const PolarPosition p = PolarSourcePosition(m, r, x, y);
        points.set(i, r.x0 + p.x, r.y0 + p.y);
    }
    points.read(picture, out);
    const int32_t pass = kind & 0xFF;
    if (pass < kPolarFadingMean || pass > kPolarLightTrails) return;
    // The passes read the remapped line from the operand line buffer.
    PixelRecord* remapped = run.lines.operand;
    std::memcpy(remapped, out, n * sizeof(PixelRecord));
    const std::span<const PixelRecord> in{remapped, n};
    const std::span<PixelRecord> line{out, n};
    const std::span<int64_t> sums{scratch.take<int64_t>(PolarPassScratchSize(n)), PolarPassScratchSize(n)};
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
