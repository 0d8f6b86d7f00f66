#include "engine/primitives/iterate/IterateRipples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/mapping/TwistLens.h"

namespace kestrova {
namespace {

constexpr double kRelief = 40;  // the strongest lightening and shading, of 256
constexpr int32_t kReliefSteps = 1024;  // the shade table's entries over one period of two folds

struct RippleTables {
    TwistGeometry zone;
    int16_t shades[kReliefSteps];  // -kRelief cos(pi along) over along in [0, 2)
};

}  // namespace

void IterateRipples(ImageEngine& engine, int32_t division, int32_t waveforms, int32_t shape) {
    if (!engine.executing()) {
        RecordStep(engine, IterateRipples, StepShape{1, 0, 1, 1}, division, waveforms, shape);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    RippleTables& tables = RunState<RippleTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.zone = TwistLensGeometry(100, 50, 0, std::clamp(waveforms, 0, 360), shape, 0);
        for (int32_t i = 0; i < kReliefSteps; ++i)
            tables.shades[i] = int16_t(std::lround(-kRelief * std::cos(2 * std::numbers::pi * i / kReliefSteps)));
    }
    const TwistGeometry& g = tables.zone;
    const int16_t* shades = tables.shades;
    // Each ring is one period of the fold: out to the edge and back.
    const double folds = 2.0 * std::clamp(division, 1, 64);
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double scaleX = r.inverseHalfX * g.ax, scaleY = r.inverseHalfY * g.ay;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const double u = x - cx, v = y - cy;
        const double E = TwistZoneDistance(g, std::abs(u) * scaleX, std::abs(v) * scaleY);
        if (!(E > 1e-12)) return SourceAt(cx, cy);
        const double along = E * folds;
        // along is at most a few hundred: its whole periods by truncation.
        const double period = along * 0.5;
        shade = shades[std::min(int32_t((period - double(int64_t(period))) * kReliefSteps), kReliefSteps - 1)];
        const double ratio = MirrorFolded(along) / E;
        return SourceAt(cx + u * ratio, cy + v * ratio);
    });
}

}  // namespace kestrova
