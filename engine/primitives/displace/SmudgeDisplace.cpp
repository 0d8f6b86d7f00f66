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

// Reflects a coordinate into 0 .. span: u = c / span + 10,000 counts spans;
// odd spans run backwards.
double mirrored(double c, double inverseSpan, double span) {
    const double u = c * inverseSpan + 10'000;
    const int64_t n = static_cast<int64_t>(u);
    double t = u - static_cast<double>(n);
    if (n & 1) t = 1 - t;
    return t * span;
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
    const double H = std::sqrt(gradient.E * gradient.E + gradient.F * gradient.F) * g.factor;
    const double theta = std::atan2(gradient.E, gradient.F);
    const double I = 2 * kPi * frac((3 * kPi / 2 - theta) / (2 * kPi) + 1'000'000);
    double B = 1, C = 1;
    if (g.growDownwards) {  // nothing at the top, the full displacement at the bottom
        const double v = y * g.inverseSpanY;
        C = 2 * v * v * v;
        B = 0.1 * C;
    }
    const double baseX = g.centre ? g.halfX : x, baseY = g.centre ? g.halfY : y;
    const double sx = baseX + B * H * std::sin(I);
    const double sy = baseY - C * H * std::cos(I);
    return {g.x0 + mirrored(sx, g.inverseSpanX, g.spanX), g.y0 + mirrored(sy, g.inverseSpanY, g.spanY)};
}

void SmudgeDisplace(ImageEngine& engine, int32_t strength, int32_t mode) {
    if (!engine.executing()) {
        RecordStep(engine, SmudgeDisplace, kLineStep, strength, mode);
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
        const SmudgeSample s = SmudgeSamplePosition(geometry, SmudgeGradientAt(ring, i, heightMode), x, y);
        points.setTenThousandths(i, static_cast<int32_t>(s.x * 10'000), static_cast<int32_t>(s.y * 10'000));
    }
    // The samples overwrite colour, alpha, luma and the inside flag of the
    // centre line's pixels.
    std::copy(ring.line(0), ring.line(0) + count, out);
    points.read(picture, out);
}

}  // namespace kestrova
