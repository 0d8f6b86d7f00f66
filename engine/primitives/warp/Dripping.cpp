/*
 * Builds a random set of drips once per run step and turns each column's longest drip into one
 * per-column factor kept in DripTables in the run state. Every pixel then reads a position in its
 * own column found from that factor, so later lines depend on the first line having built the
 * tables. Only rows below the start row move.
 */
#include "engine/primitives/warp/Dripping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

struct DripTables {
    std::vector<double> reach;  // per column: the stretch's share, as the column reads it
    // start is the row where stretching begins; below is the height from it to the bottom, the L
    // of the mapping.
    double start, below;
};

// A random fraction in [0, 1) from the engine's random numbers.
double randomShare(ImageEngine& engine) { return (EngineRandom(engine) & 0xFFFF) / 65536.0; }

}  // namespace

void Dripping(ImageEngine& engine, int32_t dose, int32_t shrink) {
    if (!engine.executing()) {
        RecordStep(engine, Dripping, StepShape{1, 0, 1, 1}, dose, shrink);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    DripTables& tables = RunState<DripTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.start = run.pointFlag != 0 ? run.centre.centreY : 0;
        tables.below = r.spanY - tables.start;
        std::vector<double> drip(size_t(r.width), 0);
        const double longest = std::clamp(dose, 0, 100) * 0.01 * r.spanY;
        const int32_t drips = r.width / 6 + 1;
        for (int32_t i = 0; i < drips; ++i) {
            const double middle = randomShare(engine) * r.width;
            const double halfWidth = 1 + randomShare(engine) * 5;
            const double length = longest * (0.2 + 0.8 * randomShare(engine));
            const int32_t from = std::max(int32_t(std::floor(middle - halfWidth)), 0);
            const int32_t to = std::min(int32_t(std::ceil(middle + halfWidth)), r.width - 1);
            for (int32_t x = from; x <= to; ++x) {
                const double across = (x - middle) / halfWidth;
                // A drip's length falls off as a half ellipse across its width, giving a rounded
                // tip; where drips overlap, the longer one wins.
                if (across * across < 1)
                    drip[size_t(x)] = std::max(drip[size_t(x)], length * std::sqrt(1 - across * across));
            }
        }
        const double L = tables.below;
        tables.reach.assign(size_t(r.width), 0);
        for (int32_t x = 0; x < r.width; ++x) {
            const double d = drip[size_t(x)];
            // Kept whole: q - a q (1 - q) moves the middle by a / 4 of L,
            // in order while a <= 1. Pushed out: the squeeze L / (L + d).
            tables.reach[size_t(x)] = shrink != 0 ? (L > 0 ? std::min(4 * d / L, 1.0) : 0) : (L > 0 ? L / (L + d) : 1);
        }
    }
    const DripTables& t = tables;
    const double* reach = t.reach.data();
    const double inverseBelow = t.below > 0 ? 1 / t.below : 0;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double down = y - t.start;
        if (!(down > 0)) return SourceAt(x, y);
        // Example: L = 100 and d = 25 give 0.8, so the row 50 below the start reads the row 40
        // below it.
        if (shrink == 0) return SourceAt(x, t.start + down * reach[x]);
        const double q = down * inverseBelow;
        // Example: L = 100 and d = 25 give a = 1, so q = 0.5 reads 25 below the start and the
        // bottom row reads itself. The slope 1 - a (1 - 2q) stays at or above 0 while a <= 1, so
        // the map never runs backwards.
        return SourceAt(x, t.start + t.below * (q - reach[x] * q * (1 - q)));
    });
}

}  // namespace kestrova
