/*
 * Builds a shear matrix from the two percentages once per step, optionally shrinks it so the
 * corners stay inside, and inverts it into a LinearMap kept in run state; every line then samples
 * through that map.
 */
#include "engine/primitives/geometry/InclinePicture.h"

#include "engine/core/Recording.h"
#include "engine/primitives/geometry/LinearMap.h"

namespace kestrova {

void InclinePicture(ImageEngine& engine, int32_t horizontal, int32_t vertical, int32_t shrink) {
    if (!engine.executing()) {
        RecordStep(engine, InclinePicture, StepShape{1, 0, 1, 1}, horizontal, vertical, shrink);
        return;
    }
    const RunBlock& run = engine.run;
    LinearMap& map = RunState<LinearMap>(engine);
    if (run.cursor.firstLineOfStep) {
        const double a = horizontal * 0.01, b = vertical * 0.01;
        // With shrink 0 the scale stays 1, so the slanted corners may leave the picture.
        const double scale = shrink != 0 ? ShrinkWithinRange(1, a, b, 1, run.region.halfX, run.region.halfY) : 1;
        map = InverseLinearMap(1, a, b, 1, scale, run.region.halfX, run.region.halfY);
    }
    const LinearMap m = map;
    SampleMappedLine(engine, run.source, [&m](int32_t x, int32_t y) { return m.sourceOf(x, y); });
}

}  // namespace kestrova
