/*
 * Blurs with a radius that grows evenly across the picture, running ZoneBlurLine with a per-pixel
 * radius map over four passes. The state persists across passes. The first line of pass 0 fixes
 * the largest radius, the gradient's axis and its length, and the first line of every pass
 * refreshes the zone halves. Each line then turns its pixels' positions on the gradient into
 * radii.
 */
#include "engine/primitives/blur/GradientBlur.h"

#include <algorithm>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/blur/ZoneBlur.h"

namespace kestrova {
namespace {

struct GradientState {
    ZoneBlurTables zone;  // only its half-radius table is used
    int32_t largest;
    bool alongColumns;  // the gradient runs down the columns
    int32_t count;      // pixels along the gradient
};

}  // namespace

int32_t GradientBlurRadius(int32_t largest, int32_t p, int32_t count, int32_t towardsStart) {
    if (count <= 1) return 0;
    const int32_t q = towardsStart == 1 ? count - 1 - p : p;
    // The 64-bit product keeps largest * q from overflowing: largest 20, count 101 and p 50 give
    // 10.
    return static_cast<int32_t>(int64_t(largest) * q / (count - 1));
}

int32_t GradientBlurLargestRadius(int32_t strength, int32_t shorter) {
    const int64_t s = strength > 0 ? strength : 25;
    // Held to 1..255 so each radius fits the byte map: strength 25 on a shorter side of 800 gives
    // 25.
    return static_cast<int32_t>(std::clamp<int64_t>(s * shorter / 800, 1, 255));
}

void GradientBlur(ImageEngine& engine, int32_t towardsStart, int32_t strength) {
    if (!engine.executing()) {
        // Every pass reads only its own line and tables its first line built.
        RecordStep(engine, GradientBlur, StepShape{4, 1, 1, 1}, towardsStart, strength);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t pass = run.steps.records[c.stepIndex].repeatIndex;
    GradientState& state = RunState<GradientState>(engine);
    if (c.firstLineOfStep) {
        if (pass == 0) {
            state.largest = GradientBlurLargestRadius(strength, std::min(run.region.width, run.region.height));
            state.alongColumns = c.columns != 0;
            state.count = c.lineLength;
        }
        ZoneBlurHalves(state.zone, pass);
    }
    const GradientState& s = state;
    const int32_t length = c.lineLength;
    LineScratch scratch(engine.arena);
    uint8_t* map = scratch.take<uint8_t>(size_t(length));
    if (!map) {
        CopyInputLine(engine);
        return;
    }
    // Where each pixel lies on the gradient, whichever way the line runs.
    const int32_t start = s.alongColumns ? c.lineOffsetY : c.lineOffsetX;
    const int32_t step = s.alongColumns ? c.alongY : c.alongX;
    // start and step take the line's first pixel and its change per pixel on the gradient's axis,
    // so passes in either direction read the same radii.
    for (int32_t i = 0; i < length; ++i)
        map[i] = uint8_t(GradientBlurRadius(s.largest, start + i * step, s.count, towardsStart));
    ZoneBlurLine({run.lines.input, size_t(length)}, map, 1, s.zone.half, {run.lines.output, size_t(length)});
}

}  // namespace kestrova
