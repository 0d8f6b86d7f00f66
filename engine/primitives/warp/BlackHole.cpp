#include "engine/primitives/warp/BlackHole.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {
namespace {

struct BlackHoleTables {
    RadialWarp warp;
    double scale;  // 1 / R, 0 without a hole
    double core;   // the core's radius in units of R
};

double ringOf(int32_t strength) { return std::min(std::abs(strength), 100) / 200.0; }

}  // namespace

double BlackHoleRatio(double E, int32_t strength) {
    if (!(E < 1) || !(E > 0)) return 1;
    const double k = ringOf(strength);
    const double fade = (1 - E * E) * (1 - E * E);
    const double bend = k * k / (E * E) * fade;
    return strength >= 0 ? 1 - bend : 1 + bend;
}

void BlackHole(ImageEngine& engine, int32_t size, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, BlackHole, StepShape{1, 0, 1, 1}, size, strength);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    BlackHoleTables& tables = RunState<BlackHoleTables>(engine);
    if (run.cursor.firstLineOfStep) {
        const double reach = std::clamp(size, 0, 1000) * 0.01 * r.halfMin;
        tables.scale = reach > 0.5 ? 1 / reach : 0;
        tables.core = tables.scale > 0 ? ringOf(strength) / 2 : 0;
        // The table starts at the core: inside it nothing is read.
        tables.warp.build(1, 8192, [&](double E) {
            return std::pair{BlackHoleRatio(std::max(E, tables.core), strength), 0.0};
        });
    }
    const BlackHoleTables& t = tables;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const int32_t coreShade = strength >= 0 ? -256 : 256;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const double u = x - cx, v = y - cy;
        const double E = std::sqrt(u * u + v * v) * t.scale;
        if (E < t.core) {
            shade = coreShade;
            return SourceAt(x, y);
        }
        double a, b;
        t.warp.at(E, a, b);
        return HeldSource(r, cx + a * u, cy + a * v);
    });
}

}  // namespace kestrova
