#include "engine/primitives/warp/RippleRings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {
namespace {

struct RippleRingTables {
    TwistGeometry zone;
    RadialWarp warp;
};

// A triangle wave of period 1 through 0 at 0, between -1 and 1.
double triangle(double t) {
    const double f = t - std::floor(t);
    return f < 0.25 ? 4 * f : f < 0.75 ? 2 - 4 * f : 4 * f - 4;
}

}  // namespace

void RippleRings(ImageEngine& engine, int32_t size, int32_t aspect, int32_t dose, int32_t division,
                 int32_t waveforms, int32_t direction, int32_t shape) {
    if (!engine.executing()) {
        RecordStep(engine, RippleRings, StepShape{1, 0, 1, 1}, size, aspect, dose, division, waveforms, direction,
                   shape);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    RippleRingTables& tables = RunState<RippleRingTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.zone = TwistLensGeometry(size, aspect, 0, waveforms, shape, 0);
        const double rings = std::max(division, 1);
        const double strength = std::clamp(dose, 0, 100) * 0.01;
        const double perUnit = 2 * std::numbers::pi * rings;
        tables.warp.build(1, 4096, [&](double E) {
            const double fade = 1 - E;
            if (direction == 1) {
                // Round the centre by the distance the sine moves in and out,
                // so neighbouring rings never cross.
                const double along = std::sin(perUnit * E) * strength * 0.8 / perUnit * fade;
                const double turn = E > 1e-9 ? along / E : strength * 0.8;
                return std::pair{std::cos(turn), std::sin(turn)};
            }
            // The radial movement over E, with its limit at the centre; the
            // steepest slope of either wave is its amplitude times the rate.
            const double m = direction == 0
                                 ? (E > 1e-9 ? triangle(rings * E) / E : 4 * rings) * strength * 0.8 / (4 * rings)
                                 : (E > 1e-9 ? std::sin(perUnit * E) / E : perUnit) * strength * 0.8 / perUnit;
            return std::pair{1 + m * fade, 0.0};
        });
    }
    const RippleRingTables& t = tables;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double scaleX = r.inverseHalfX * t.zone.ax, scaleY = r.inverseHalfY * t.zone.ay;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        double a, b;
        t.warp.at(TwistZoneDistance(t.zone, std::abs(u) * scaleX, std::abs(v) * scaleY), a, b);
        return HeldSource(r, cx + a * u - b * v, cy + b * u + a * v);
    });
}

}  // namespace kestrova
