/*
 * Slants alternate strips of the picture in opposite directions: on a step's first line
 * ShearOffset fills a per-run table with one movement per row (per column when vertical), and
 * every line then samples each pixel displaced along the strip by its row's (column's) table
 * entry.
 */
#include "engine/primitives/warp/ShearStrips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

// The offset of every row (every column when upright), kept under a type of
// its own so no other primitive's run state can be taken for it.
struct ShearOffsets {
    std::vector<double> perLine;
};

}  // namespace

double ShearOffset(double d, double stripHeight, int32_t dose) {
    // A zero, negative or NaN height gives no movement, which also keeps the division below
    // finite.
    if (!(stripHeight > 0)) return 0;
    // strip is the nearest strip index: d = 7, height 10 gives strip 1, fromMiddle -3, the odd
    // strip sign -1, and with dose 50 an offset of 1.5.
    const double strip = std::floor(d / stripHeight + 0.5);
    const double fromMiddle = d - strip * stripHeight;
    const double sign = std::fmod(std::abs(strip), 2.0) == 1 ? -1 : 1;
    return sign * std::clamp(dose, 0, 100) * 0.01 * fromMiddle;
}

void ShearStrips(ImageEngine& engine, int32_t division, int32_t dose, int32_t vertical) {
    if (!engine.executing()) {
        RecordStep(engine, ShearStrips, StepShape{1, 0, 1, 1}, division, dose, vertical);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    std::vector<double>& offsets = RunState<ShearOffsets>(engine).perLine;
    if (run.cursor.firstLineOfStep) {
        const int32_t strips = std::clamp(division, 1, 8);
        const int32_t count = vertical != 0 ? r.width : r.height;
        const double centre = vertical != 0 ? run.centre.centreX : run.centre.centreY;
        offsets.assign(size_t(count), 0);
        for (int32_t i = 0; i < count; ++i) offsets[size_t(i)] = ShearOffset(i - centre, double(count) / strips, dose);
    }
    const double* offset = offsets.data();
    if (vertical != 0) {
        SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) { return SourceAt(x, y - offset[x]); });
    } else {
        SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) { return SourceAt(x - offset[y], y); });
    }
}

}  // namespace kestrova
