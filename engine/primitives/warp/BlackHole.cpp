#include "engine/primitives/warp/BlackHole.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/RadialLanes.h"

namespace kestrova {
namespace {

struct BlackHoleTables {
    RadialWarp warp;
    double scale;  // 1 / R, 0 without a hole
    double core;   // the core's radius in units of R
};

double ringOf(int32_t strength) { return std::min(std::abs(strength), 100) / 200.0; }

// The sources of a block of pixels at the given distances (in units of R),
// in 1/10,000 pixel, and their shades: a pixel inside the core reads itself,
// shaded by coreShade; any other reads the held source its ratio a gives,
// at (a u, a v) from the centre, unshaded.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void blackHoleSources(const BlackHoleTables& tables, const RadialBlock& block, const double* distances,
                      const ProcessRegion& region, int32_t coreShade, int32_t* xs, int32_t* ys, int32_t* shades) {
    const RadialBlock b = block;
    const double core = tables.core, spanX = region.spanX, spanY = region.spanY;
    int32_t entries[kLaneBlock];
    double fractions[kLaneBlock], as[kLaneBlock], bs[kLaneBlock];
    tables.warp.atLanes(distances, b.count, entries, fractions, as, bs);
    for (int32_t i = 0; i < b.count; ++i) {
        const double u = b.across(i), v = b.down(i);
        const bool inCore = distances[i] < core;
        const int32_t heldX = HeldSourceLane(b.cx + as[i] * u, spanX);
        const int32_t heldY = HeldSourceLane(b.cy + as[i] * v, spanY);
        xs[i] = inCore ? PixelSourceLane(b.column(i)) : heldX;
        ys[i] = inCore ? PixelSourceLane(b.row(i)) : heldY;
        shades[i] = inCore ? coreShade : 0;
    }
}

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
    const int32_t coreShade = strength >= 0 ? -256 : 256;
    SampleShadedRadialLine(engine, run.source,
                           [&](const RadialBlock& block, int32_t* xs, int32_t* ys, int32_t* shades) {
                               double distances[kLaneBlock];
                               CentreDistances(block, t.scale, distances);
                               blackHoleSources(t, block, distances, r, coreShade, xs, ys, shades);
                           });
}

}  // namespace kestrova
