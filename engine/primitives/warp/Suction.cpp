#include "engine/primitives/warp/Suction.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/RadialLanes.h"

namespace kestrova {

void Suction(ImageEngine& engine, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, Suction, StepShape{1, 0, 1, 1}, dose);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    RadialWarp& warp = RunState<RadialWarp>(engine);
    if (run.cursor.firstLineOfStep) {
        const double s = std::clamp(dose, 0, 100) * 0.01;
        warp.build(1, 4096, [&](double E) {
            const double rest = 1 - E;
            const double ratio = 1 + 1.5 * s * rest * rest;
            const double turn = -1.5 * std::numbers::pi * s * rest * rest * rest;
            return std::pair{ratio * std::cos(turn), ratio * std::sin(turn)};
        });
    }
    const RadialWarp& w = warp;
    const double scale = run.centre.inverseFarthestCorner;
    // The pixel at offset (u, v) from the centre reads the held source at
    // (a u - b v, b u + a v) from it, a and b from the table at its distance.
    SampleRadialLine(engine, run.source, [&](const RadialBlock& block, int32_t* xs, int32_t* ys) {
        double distances[kLaneBlock];
        CentreDistances(block, scale, distances);
        TurnedHeldSources(w, block, distances, r.spanX, r.spanY, xs, ys);
    });
}

}  // namespace kestrova
