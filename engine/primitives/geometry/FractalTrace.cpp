#include "engine/primitives/geometry/FractalTrace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappedBlocks.h"

namespace kestrova {
namespace {

// The window of the plane the picture spans, and the iteration's depth.
struct TraceWindow {
    double l, t, w, h, inverseW, inverseH;
    int32_t steps;
    const ProcessRegion& region;
};

// The sample positions of a block of pixels, in passes the compiler
// vectorises: every pixel takes each step, and one that has left the circle
// of radius 2 keeps its point (it stays outside, so it never moves again),
// just as it stops iterating when it is alone.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void tracedBlock(const TraceWindow& window, const LaneBlock& block, int32_t* __restrict xs, int32_t* __restrict ys) {
    alignas(64) double crs[kLaneBlock], cis[kLaneBlock], zrs[kLaneBlock], zis[kLaneBlock];
    const ProcessRegion& r = window.region;
    const int32_t count = block.count, steps = window.steps;
    const double l = window.l, t = window.t, w = window.w, h = window.h;
    const double inverseW = window.inverseW, inverseH = window.inverseH;
    const double inverseSpanX = r.inverseSpanX, inverseSpanY = r.inverseSpanY, spanX = r.spanX, spanY = r.spanY;
    for (int32_t i = 0; i < count; ++i) {
        const double x = block.x + double(i) * block.alongX, y = block.y + double(i) * block.alongY;
        crs[i] = zrs[i] = l + w * x * inverseSpanX;
        cis[i] = zis[i] = t + h * y * inverseSpanY;
    }
    for (int32_t k = 0; k < steps; ++k)
        for (int32_t i = 0; i < count; ++i) {
            const double zr = zrs[i], zi = zis[i];
            const bool inside = zr * zr + zi * zi <= 4;
            const double nr = zr * zr - zi * zi + crs[i];
            const double ni = 2 * zr * zi + cis[i];
            zrs[i] = inside ? nr : zr;
            zis[i] = inside ? ni : zi;
        }
    for (int32_t i = 0; i < count; ++i) {
        const double u = w != 0 ? (zrs[i] - l) * inverseW : 0.5, v = h != 0 ? (zis[i] - t) * inverseH : 0.5;
        // Folding mirror-wise is the same on both sides of 0; the fold takes
        // its fraction with the sign of its argument, so it gets the distance.
        xs[i] = SourceAtLane(MirrorFoldedLane(std::abs(u)) * spanX);
        ys[i] = SourceAtLane(MirrorFoldedLane(std::abs(v)) * spanY);
    }
}

}  // namespace

void FractalTrace(ImageEngine& engine, int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t depth) {
    if (!engine.executing()) {
        RecordStep(engine, FractalTrace, StepShape{1, 0, 1, 1}, left, right, top, bottom, depth);
        return;
    }
    const RunBlock& run = engine.run;
    const double l = left * 0.015, rt = right * 0.015, t = top * 0.015, b = bottom * 0.015;
    const double w = rt - l, h = b - t;
    // A window of no width shows one column of the plane: its middle.
    const double inverseW = w != 0 ? 1 / w : 0, inverseH = h != 0 ? 1 / h : 0;
    const TraceWindow window{l, t, w, h, inverseW, inverseH, std::clamp(depth, 1, 32), run.region};
    SampleMappedBlocks(engine, run.source,
                       [&](const LaneBlock& block, int32_t* xs, int32_t* ys) { tracedBlock(window, block, xs, ys); });
}

}  // namespace kestrova
