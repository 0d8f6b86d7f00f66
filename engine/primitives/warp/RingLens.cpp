#include "engine/primitives/warp/RingLens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {

void RingLens(ImageEngine& engine, int32_t size, int32_t thickness, int32_t multiplier, int32_t ratio,
              int32_t frame, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, RingLens, StepShape{1, 0, 1, 1}, size, thickness, multiplier, ratio, frame, source);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    TwistGeometry& geometry = RunState<TwistGeometry>(engine);
    if (run.cursor.firstLineOfStep) geometry = TwistLensGeometry(size, ratio, 0, 0, 0, 0);
    const TwistGeometry g = geometry;
    const double half = std::clamp(thickness, 0, 100) * 0.005;  // the ring's half width, the radius being 1
    const double k = std::clamp(multiplier, 0, 200) / 200.0 * 0.9;
    const double darkness = std::clamp(frame, 0, 100) * 2.56;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double scaleX = r.inverseHalfX * g.ax, scaleY = r.inverseHalfY * g.ay;
    SampleShadedLine(engine, MappedPicture(run, source), [&](int32_t x, int32_t y, int32_t& shade) {
        const double u = x - cx, v = y - cy;
        const double ex = u * scaleX, ey = v * scaleY;
        const double E = std::sqrt(ex * ex + ey * ey);
        const double s = half > 0 ? (E - 1) / half : 2;
        if (!(std::abs(s) < 1)) return SourceAt(x, y);
        const double s2 = s * s;
        shade = -int32_t(std::lround(darkness * s2 * s2));
        const double factor = (1 + half * s * (1 - k * (1 - s2))) / E;
        return HeldSource(r, cx + factor * u, cy + factor * v);
    });
}

}  // namespace kestrova
