#include "engine/primitives/warp/FloralPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappedBlocks.h"

namespace kestrova {

double PetalCosine(double u, double v, int32_t n) {
    const double length = std::sqrt(u * u + v * v);
    if (!(length > 0)) return 1;
    // cos((k + 1) t) = 2 cos t cos(k t) - cos((k - 1) t).
    const double c = u / length;
    double previous = 1, current = c;
    if (n <= 0) return 1;
    for (int32_t k = 1; k < n; ++k) {
        const double next = 2 * c * current - previous;
        previous = current;
        current = next;
    }
    return current;
}

namespace {

struct Flower {
    int32_t petals;
    double zoom, swell, cx, cy, spanX, spanY;
};

// The sample positions of a block of pixels, held in the picture, in passes
// the compiler vectorises: PetalCosine's recurrence runs over the whole
// block one step at a time, the origin's cosine (1) chosen at the end.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void floralBlock(const Flower& f, const LaneBlock& block, int32_t* __restrict xs, int32_t* __restrict ys) {
    alignas(64) double us[kLaneBlock], vs[kLaneBlock], lengths[kLaneBlock], cosines[kLaneBlock];
    alignas(64) double previous[kLaneBlock], current[kLaneBlock];
    const int32_t count = block.count, petals = f.petals;
    const double cx = f.cx, cy = f.cy, zoom = f.zoom, swell = f.swell, spanX = f.spanX, spanY = f.spanY;
    for (int32_t i = 0; i < count; ++i) {
        const double u = (block.x + double(i) * block.alongX) - cx, v = (block.y + double(i) * block.alongY) - cy;
        const double length = std::sqrt(u * u + v * v);
        const double c = u / length;
        us[i] = u, vs[i] = v, lengths[i] = length, cosines[i] = c;
        previous[i] = 1, current[i] = c;
    }
    for (int32_t k = 1; k < petals; ++k)
        for (int32_t i = 0; i < count; ++i) {
            const double next = 2 * cosines[i] * current[i] - previous[i];
            previous[i] = current[i];
            current[i] = next;
        }
    for (int32_t i = 0; i < count; ++i) {
        const double petal = lengths[i] > 0 ? current[i] : 1.0;
        const double factor = zoom * (1 + swell * petal);
        const double x = cx + factor * us[i], y = cy + factor * vs[i];
        // Held to the picture as std::clamp holds (a NaN passes); a span is
        // never negative, so the two tests cannot both hold.
        const double atLeastX = x < 0 ? 0.0 : x, atLeastY = y < 0 ? 0.0 : y;
        xs[i] = SourceAtLane(spanX < x ? spanX : atLeastX);
        ys[i] = SourceAtLane(spanY < y ? spanY : atLeastY);
    }
}

}  // namespace

void FloralPattern(ImageEngine& engine, int32_t division, int32_t magnification, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, FloralPattern, StepShape{1, 0, 1, 1}, division, magnification, dose);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const Flower flower{4 * std::clamp(division, 1, 4), 100.0 / std::clamp(magnification, 10, 1000),
                        std::clamp(dose, 0, 100) / 200.0, run.centre.centreX, run.centre.centreY, r.spanX, r.spanY};
    SampleMappedBlocks(engine, run.source,
                       [&](const LaneBlock& block, int32_t* xs, int32_t* ys) { floralBlock(flower, block, xs, ys); });
}

}  // namespace kestrova
