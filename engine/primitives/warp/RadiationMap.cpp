#include "engine/primitives/warp/RadiationMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/RadialLanes.h"

namespace kestrova {
namespace {

// The held sources of a block of pixels in 1/10,000 pixel: the pixel at
// offset (u, v) from the centre reads ratio times as far out, ratio being
// the source distance over E, E the distance with the farthest corner at 1.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void radiationSources(const RadialBlock& block, double s, double scale, double spanX, double spanY, int32_t* xs,
                      int32_t* ys) {
    const RadialBlock b = block;
    for (int32_t i = 0; i < b.count; ++i) {
        const double u = b.across(i), v = b.down(i);
        const double ratio = 1 - s + s * std::sqrt(u * u + v * v) * scale;
        xs[i] = HeldSourceLane(b.cx + ratio * u, spanX);
        ys[i] = HeldSourceLane(b.cy + ratio * v, spanY);
    }
}

}  // namespace

void RadiationMap(ImageEngine& engine, int32_t dose, int32_t inverse) {
    if (!engine.executing()) {
        RecordStep(engine, RadiationMap, StepShape{1, 0, 1, 1}, dose, inverse);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double s = std::clamp(dose, 0, 100) * 0.0075 * (inverse != 0 ? -1 : 1);
    const double scale = run.centre.inverseFarthestCorner;
    SampleRadialLine(engine, run.source, [&](const RadialBlock& block, int32_t* xs, int32_t* ys) {
        radiationSources(block, s, scale, r.spanX, r.spanY, xs, ys);
    });
}

}  // namespace kestrova
