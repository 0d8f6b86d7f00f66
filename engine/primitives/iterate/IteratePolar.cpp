/*
 * Maps each output pixel to a source point through its polar coordinates about the effect centre.
 * The turn from straight up, times the clamped division and shifted by horizontal percent, sets
 * the column. The distance, scaled by copies times inverseFarthestCorner and shifted by vertical
 * percent, sets the row. When not executing, the call only records the step.
 */
#include "engine/primitives/iterate/IteratePolar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"
#include "engine/primitives/iterate/IterateMaps.h"

namespace kestrova {
namespace {

// The fraction of v in [0, 1), by a truncating conversion (std::floor is a
// library call on the processor baseline); |v| stays far below 2^63 here.
double wrapped(double v) {
    const double fraction = v - double(int64_t(v));
    return fraction < 0 ? fraction + 1 : fraction;
}

}  // namespace

void IteratePolar(ImageEngine& engine, int32_t division, int32_t horizontal, int32_t vertical) {
    if (!engine.executing()) {
        RecordStep(engine, IteratePolar, StepShape{1, 0, 1, 1}, division, horizontal, vertical);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double copies = std::clamp(division, 1, 64);
    const double around = horizontal * 0.01, outward = vertical * 0.01;
    const double perPixel = copies * run.centre.inverseFarthestCorner;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        // With division 4, a pixel straight right of the centre has turn 0.25; times 4 that is
        // 1.0, which wraps to 0, the left edge of the source.
        const double across = wrapped(TurnsFromTop(u, v) * copies + around);
        const double down = wrapped(std::sqrt(u * u + v * v) * perPixel + outward);
        return SourceAt(across * r.spanX, down * r.spanY);
    });
}

}  // namespace kestrova
