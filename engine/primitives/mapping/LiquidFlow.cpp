#include "engine/primitives/mapping/LiquidFlow.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"

namespace kestrova {

FlowPoint LiquidFlowPoint(const ProcessRegion& region, double luma, int32_t dose, int32_t angle, int32_t x, int32_t y) {
    const double theta = (luma * 1.411764705882353 + angle + 360) * kRadiansPerDegree;
    const double s = std::sin(theta) * dose * 0.01;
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
    PixelRecord* output = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const PixelRecord& in = input[i];
        const double luma = in.green * 0.587 + in.red * 0.299 + in.blue * 0.114;
        const FlowPoint p = LiquidFlowPoint(region, luma, dose, angle, x, y);
        SampleBilinear(run.copyA, region.x0 + p.x, region.y0 + p.y, output[i]);
    }
}

}  // namespace kestrova
