#include "engine/primitives/displace/SmudgeDisplace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

double frac(double v) { return v - std::trunc(v); }

// u = c / span + 10,000 counts spans; mirrored keeps its fraction.
double spanCount(double c, double inverseSpan) { return c * inverseSpan + 10'000; }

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
// weights B (across) and C (down) from the growth, and where it starts.
struct Displacement {
    double H, B, C, baseX, baseY;
};
Displacement displacementOf(const SmudgeGeometry& g, const SmudgeGradient& gradient, int32_t x, int32_t y) {
    Displacement d{std::sqrt(gradient.E * gradient.E + gradient.F * gradient.F) * g.factor, 1, 1, 0, 0};
    if (g.growDownwards) {  // nothing at the top, the full displacement at the bottom
        const double v = y * g.inverseSpanY;
        d.C = 2 * v * v * v;
        d.B = 0.1 * d.C;
    }
    d.baseX = g.centre ? g.halfX : x;
    d.baseY = g.centre ? g.halfY : y;
    return d;
}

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
        auto height = [&](int dx, int dy) {
            const PixelRecord& p = ring.pixel(i, dx, dy);
            return int32_t(p.blue | p.green << 8);
        };
        return {double(E(height)), double(F(height))};
    }
    auto weighted = [&](int dx, int dy) {
        const PixelRecord& p = ring.pixel(i, dx, dy);
        return int32_t(p.red * 299 + p.green * 587 + p.blue * 114);
    };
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
    const Displacement d = displacementOf(g, gradient, x, y);
    const double theta = std::atan2(gradient.E, gradient.F);
    const double I = 2 * kPi * frac((3 * kPi / 2 - theta) / (2 * kPi) + 1'000'000);
    const double sx = d.baseX + d.B * d.H * std::sin(I);
    const double sy = d.baseY - d.C * d.H * std::cos(I);
    return {g.x0 + mirrored(sx, g.inverseSpanX, g.spanX), g.y0 + mirrored(sy, g.inverseSpanY, g.spanY)};
}

SmudgeTenThousandths SmudgeSampleTenThousandths(const SmudgeGeometry& g, const SmudgeGradient& gradient, int32_t x,
                                                int32_t y) {
    // I = 3 pi / 2 - atan2(E, F) (less a turn): sin I = -F / |g|, cos I = -E / |g|.
    const double length = std::sqrt(gradient.E * gradient.E + gradient.F * gradient.F);
    if (length > 0 && std::isfinite(length)) {
        const Displacement d = displacementOf(g, gradient, x, y);
        SmudgeTenThousandths settled;
        // sy = baseY - C H cos I is baseY + (-C H) cos I to the bit.
        if (settledAxis(d.baseX, d.B * d.H, -gradient.F / length, g.inverseSpanX, g.spanX, g.x0, settled.x) &&
            settledAxis(d.baseY, -(d.C * d.H), -gradient.E / length, g.inverseSpanY, g.spanY, g.y0, settled.y))
            return settled;
    }
    const SmudgeSample s = SmudgeSamplePosition(g, gradient, x, y);
    return {static_cast<int32_t>(s.x * 10'000), static_cast<int32_t>(s.y * 10'000)};
}

void SmudgeDisplace(ImageEngine& engine, int32_t strength, int32_t mode) {
    if (!engine.executing()) {
        // Copy A stands in for a copy B that was not kept.
        const int32_t copies = ((mode & kSmudgeSampleCopyB) ? kSampledCopyA | kSampledCopyB : 0) |
                               ((mode & kSmudgeSampleCopyA) ? kSampledCopyA : 0);
        RecordStep(engine, SmudgeDisplace, IndependentLinesSampling(copies), strength, mode);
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
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = c.lineOffsetX + i * c.alongX, y = c.lineOffsetY + i * c.alongY;
        const SmudgeTenThousandths s = SmudgeSampleTenThousandths(geometry, SmudgeGradientAt(ring, i, heightMode), x, y);
        points.setTenThousandths(i, s.x, s.y);
    }
    // The samples overwrite colour, alpha, luma and the inside flag of the
    // centre line's pixels.
    std::copy(ring.line(0), ring.line(0) + count, out);
    points.read(picture, out);
}

}  // namespace kestrova
