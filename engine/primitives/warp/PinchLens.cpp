#include "engine/primitives/warp/PinchLens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {

double PinchFactor(double E, int32_t multiplier, int32_t steps) {
    if (!(E < 1)) return 1;
    if (steps > 0) E = std::floor(E * steps) / steps;
    const double k = std::clamp(multiplier, -100, 800) * 0.01 * 0.375;
    return 1 + k * (1 - E) * (1 - E);
}

void PinchLens(ImageEngine& engine, int32_t size, int32_t aspect, int32_t multiplier, int32_t waveforms,
               int32_t shape, int32_t steps, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, PinchLens, StepShape{1, 0, 1, 1}, size, aspect, multiplier, waveforms, shape, steps,
                   source);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    TwistGeometry& geometry = RunState<TwistGeometry>(engine);
    if (run.cursor.firstLineOfStep) geometry = TwistLensGeometry(size, aspect, 0, waveforms, shape, 0);
    const TwistGeometry g = geometry;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double scaleX = r.inverseHalfX * g.ax, scaleY = r.inverseHalfY * g.ay;
    SampleMappedLine(engine, MappedPicture(run, source), [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        const double factor = PinchFactor(TwistZoneDistance(g, std::abs(u) * scaleX, std::abs(v) * scaleY),
                                          multiplier, steps);
        return HeldSource(r, cx + factor * u, cy + factor * v);
    });
}

}  // namespace kestrova
