#include "engine/primitives/warp/Ripples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/RadialLanes.h"

namespace kestrova {

void Ripples(ImageEngine& engine, int32_t division, int32_t angle, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, Ripples, StepShape{1, 0, 1, 1}, division, angle, dose);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    RadialWarp& warp = RunState<RadialWarp>(engine);
    if (run.cursor.firstLineOfStep) {
        const double reach = run.centre.farthestCorner + 2;
        const double waves = std::max(division / 2, 1);
        const double perPixel = 2 * std::numbers::pi * waves / reach;  // the wave's phase per pixel
        // A sine of amplitude A and phase rate w folds over where A w = 1.
        const double amplitude = std::clamp(dose, 0, 100) * 0.008 / perPixel;
        const double turn = angle * kRadiansPerDegree;
        const double along = amplitude * std::cos(turn), around = amplitude * std::sin(turn);
        warp.build(reach, int32_t(std::ceil(reach)) * 8, [&](double d) {
            // The movement over the distance, with its limit w at the centre.
            const double m = d > 1e-9 ? std::sin(perPixel * d) / d : perPixel;
            return std::pair{1 + along * m, around * m};
        });
    }
    const RadialWarp& w = warp;
    // The pixel at offset (u, v) from the centre reads the held source at
    // (a u - b v, b u + a v) from it, a and b from the table at its distance
    // in pixels (scaled by 1, which leaves every distance as it is).
    SampleRadialLine(engine, run.source, [&](const RadialBlock& block, int32_t* xs, int32_t* ys) {
        double distances[kLaneBlock];
        CentreDistances(block, 1.0, distances);
        TurnedHeldSources(w, block, distances, r.spanX, r.spanY, xs, ys);
    });
}

}  // namespace kestrova
