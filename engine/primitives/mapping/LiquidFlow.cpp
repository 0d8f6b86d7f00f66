#include "engine/primitives/mapping/LiquidFlow.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {

namespace {

// The angle whose sine moves a pixel of luma.
double flowAngle(double luma, int32_t angle) {
    return (luma * 1.411764705882353 + angle + 360) * kRadiansPerDegree;
}

// Where a position along one axis moves by s.
[[gnu::always_inline]] inline double unfoldedFlow(int32_t position, double inverseSpan, double s, int32_t dose) {
    return position * inverseSpan + s * dose * 0.01 + 10000;
}

// The line's pixels at offset + i x along (i = 0..count - 1), and the
// region they move in.
struct FlowLine {
    int32_t x, y, alongX, alongY, count, dose;
    double inverseSpanX, inverseSpanY, spanX, spanY, x0, y0;
};

// The sample positions of the line that every sine within its margin gives
// alike, as LiquidFlow's settled path finds them, for the commonest case:
// the margin vanishes in the sum (the position at both ends is one double).
// In one pass the compiler vectorises; settled is 0 where the line's other
// paths must decide.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void settleFlowLine(const FlowLine line, const double* sines,
                                                            const uint8_t* bounded, int32_t* xs, int32_t* ys,
                                                            uint8_t* settled) {
    for (int32_t i = 0; i < line.count; ++i) {
        const int32_t x = line.x + i * line.alongX, y = line.y + i * line.alongY;
        const double low = sines[i] - kTrigMargin, high = sines[i] + kTrigMargin;  // NearValue's ends
        const double lowX = unfoldedFlow(x, line.inverseSpanX, low, line.dose);
        const double highX = unfoldedFlow(x, line.inverseSpanX, high, line.dose);
        const double lowY = unfoldedFlow(y, line.inverseSpanY, low, line.dose);
        const double highY = unfoldedFlow(y, line.inverseSpanY, high, line.dose);
        const bool both = (bounded[i] != 0) & SettledLane(lowX, highX) & SettledLane(lowY, highY);
        xs[i] = static_cast<int32_t>(both ? TenThousandthsLane(line.x0 + MirrorFoldedLane(lowX) * line.spanX) : 0.0);
        ys[i] = static_cast<int32_t>(both ? TenThousandthsLane(line.y0 + MirrorFoldedLane(lowY) * line.spanY) : 0.0);
        settled[i] = both;
    }
}

}  // namespace

double LiquidFlowSine(double luma, int32_t angle) { return std::sin(flowAngle(luma, angle)); }

FlowPoint LiquidFlowPoint(const ProcessRegion& region, double s, int32_t x, int32_t y) {
    const double u = MirrorFolded(x * region.inverseSpanX + s + 10000);
    const double v = MirrorFolded(y * region.inverseSpanY + s + 10000);
    return {u * region.spanX, v * region.spanY};
}

void LiquidFlow(ImageEngine& engine, int32_t dose, int32_t angle) {
    if (!engine.executing()) {
        KeepCopyA(engine);
        RecordStep(engine, LiquidFlow, EitherWay(IndependentLinesSampling(kSampledCopyA)), dose, angle);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    const PixelRecord* input = run.lines.input;
    LineScratch scratch(engine.arena);
    const int32_t count = c.lineLength;
    SamplePoints points(scratch, count);
    double* lumas = scratch.take<double>(size_t(count));
    double* angles = scratch.take<double>(size_t(count));
    double* sines = scratch.take<double>(size_t(count));
    double* cosines = scratch.take<double>(size_t(count));
    uint8_t* bounded = scratch.take<uint8_t>(size_t(count));
    uint8_t* settled = scratch.take<uint8_t>(size_t(count));
    if (!points.valid() || !lumas || !angles || !sines || !cosines || !bounded || !settled) return;
    // The sines of the line within a margin of the library's, in one pass
    // over its angles. Where every sine within the margin gives the same
    // sample position, that is the library's position too; elsewhere the
    // library's sine is taken.
    for (int32_t i = 0; i < count; ++i) {
        const PixelRecord& in = input[i];
        lumas[i] = in.green * 0.587 + in.red * 0.299 + in.blue * 0.114;
        angles[i] = flowAngle(lumas[i], angle);
    }
    BoundedSinCosLine(angles, count, sines, cosines, bounded);
    const FlowLine line{c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, count, dose,
                        region.inverseSpanX, region.inverseSpanY, region.spanX, region.spanY,
                        double(region.x0), double(region.y0)};
    settleFlowLine(line, sines, bounded, points.xs(), points.ys(), settled);
    auto unfoldedAt = [&](int32_t position, double inverseSpan) {
        return [=](double s) { return unfoldedFlow(position, inverseSpan, s, dose); };
    };
    auto foldedInto = [](double span, double origin) {
        return [=](double unfolded) {
            return FoldedCoordinate{FoldPeriod(unfolded), TenThousandths(origin + MirrorFolded(unfolded) * span)};
        };
    };
    const auto foldedX = foldedInto(region.spanX, region.x0), foldedY = foldedInto(region.spanY, region.y0);
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        if (settled[i]) continue;
        const NearValue sine{sines[i]};
        int32_t sampleX, sampleY;
        if (bounded[i] && SettledCoordinate(sine, unfoldedAt(x, region.inverseSpanX), foldedX, sampleX) &&
            SettledCoordinate(sine, unfoldedAt(y, region.inverseSpanY), foldedY, sampleY)) {
            points.setTenThousandths(i, sampleX, sampleY);
            continue;
        }
        const FlowPoint p = LiquidFlowPoint(region, LiquidFlowSine(lumas[i], angle) * dose * 0.01, x, y);
        points.set(i, region.x0 + p.x, region.y0 + p.y);
    }
    points.read(run.copyA, run.lines.output);
}

}  // namespace kestrova
