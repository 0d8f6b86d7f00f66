#include "engine/primitives/warp/Ripples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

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
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        double a, b;
        w.at(std::sqrt(u * u + v * v), a, b);
        return HeldSource(r, cx + a * u - b * v, cy + b * u + a * v);
    });
}

}  // namespace kestrova
