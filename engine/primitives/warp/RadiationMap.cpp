#include "engine/primitives/warp/RadiationMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {

void RadiationMap(ImageEngine& engine, int32_t dose, int32_t inverse) {
    if (!engine.executing()) {
        RecordStep(engine, RadiationMap, StepShape{1, 0, 1, 1}, dose, inverse);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double s = std::clamp(dose, 0, 100) * 0.0075 * (inverse != 0 ? -1 : 1);
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double scale = run.centre.inverseFarthestCorner;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        // The source distance over E, E being the distance with the farthest corner at 1.
        const double ratio = 1 - s + s * std::sqrt(u * u + v * v) * scale;
        return HeldSource(r, cx + ratio * u, cy + ratio * v);
    });
}

}  // namespace kestrova
