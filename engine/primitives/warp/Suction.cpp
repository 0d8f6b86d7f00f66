#include "engine/primitives/warp/Suction.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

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
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double scale = run.centre.inverseFarthestCorner;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        double a, b;
        w.at(std::sqrt(u * u + v * v) * scale, a, b);
        return HeldSource(r, cx + a * u - b * v, cy + b * u + a * v);
    });
}

}  // namespace kestrova
