#include "engine/primitives/warp/ShearStrips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {

double ShearOffset(double d, double stripHeight, int32_t dose) {
    if (!(stripHeight > 0)) return 0;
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
    const int32_t strips = std::clamp(division, 1, 8);
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    if (vertical != 0) {
        const double width = double(r.width) / strips;
        SampleMappedLine(engine, run.source,
                         [&](int32_t x, int32_t y) { return SourceAt(x, y - ShearOffset(x - cx, width, dose)); });
    } else {
        const double height = double(r.height) / strips;
        SampleMappedLine(engine, run.source,
                         [&](int32_t x, int32_t y) { return SourceAt(x - ShearOffset(y - cy, height, dose), y); });
    }
}

}  // namespace kestrova
