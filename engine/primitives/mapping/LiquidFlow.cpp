#include "engine/primitives/mapping/LiquidFlow.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"

namespace kestrova {

double LiquidFlowSine(double luma, int32_t angle) {
    return std::sin((luma * 1.411764705882353 + angle + 360) * kRadiansPerDegree);
}

FlowPoint LiquidFlowPoint(const ProcessRegion& region, double s, int32_t x, int32_t y) {
    const double u = MirrorFolded(x * region.inverseSpanX + s + 10000);
    const double v = MirrorFolded(y * region.inverseSpanY + s + 10000);
    return {u * region.spanX, v * region.spanY};
}

void LiquidFlow(ImageEngine& engine, int32_t dose, int32_t angle) {
    if (!engine.executing()) {
        KeepCopyA(engine);
        RecordStep(engine, LiquidFlow, kIndependentLineStep, dose, angle);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    const PixelRecord* input = run.lines.input;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    if (!points.valid()) return;
    // Neighbouring pixels of a smooth layer often share their colour: the
    // angle of the last colour is kept.
    uint32_t lastColour = 0xFFFFFFFFu;
    double lastSine = 0;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const PixelRecord& in = input[i];
        const uint32_t colour = pixelWord(in) & 0x00FFFFFFu;
        if (colour != lastColour) {
            const double luma = in.green * 0.587 + in.red * 0.299 + in.blue * 0.114;
            lastSine = LiquidFlowSine(luma, angle);
            lastColour = colour;
        }
        const FlowPoint p = LiquidFlowPoint(region, lastSine * dose * 0.01, x, y);
        points.set(i, region.x0 + p.x, region.y0 + p.y);
    }
    points.read(run.copyA, run.lines.output);
}

}  // namespace kestrova
