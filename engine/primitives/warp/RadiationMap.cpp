#include "engine/primitives/warp/RadiationMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    RadialWarp& warp = RunState<RadialWarp>(engine);
    constexpr int32_t kEntries = 4096;
    if (run.cursor.firstLineOfStep) {
        const double power = 1 + std::clamp(dose, 0, 100) / 50.0;
        const double g = inverse != 0 ? 1 / power : power;
        warp.build(1, kEntries, [&](double E) {
            // The ratio E^(g - 1) at the centre is taken half a step out, where
            // a gathering power would otherwise divide by zero.
            return std::pair{std::pow(std::max(E, 0.5 / kEntries), g - 1), 0.0};
        });
    }
    const RadialWarp& w = warp;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double scale = run.centre.inverseFarthestCorner;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        double a, b;
        w.at(std::sqrt(u * u + v * v) * scale, a, b);
        return HeldSource(r, cx + a * u, cy + a * v);
    });
}

}  // namespace kestrova
