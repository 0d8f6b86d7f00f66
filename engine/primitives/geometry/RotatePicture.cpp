#include "engine/primitives/geometry/RotatePicture.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/geometry/LinearMap.h"

namespace kestrova {

void RotatePicture(ImageEngine& engine, int32_t angle, int32_t shrink) {
    if (!engine.executing()) {
        RecordStep(engine, RotatePicture, StepShape{1, 0, 1, 1}, angle, shrink);
        return;
    }
    const RunBlock& run = engine.run;
    LinearMap& map = RunState<LinearMap>(engine);
    if (run.cursor.firstLineOfStep) {
        // The picked direction is measured counter-clockwise from up; turning
        // back by as much brings it up.
        const double degrees = run.pointFlag != 0 ? -run.pointAngle : angle * 0.1;
        const double radians = degrees * kRadiansPerDegree;
        const double c = std::cos(radians), s = std::sin(radians);
        // Counter-clockwise on a picture whose rows run down: right goes up.
        const double scale = shrink != 0 ? ShrinkWithinRange(c, s, -s, c, run.region.halfX, run.region.halfY) : 1;
        map = InverseLinearMap(c, s, -s, c, scale, run.region.halfX, run.region.halfY);
    }
    const LinearMap m = map;
    SampleMappedLine(engine, run.source, [&m](int32_t x, int32_t y) { return m.sourceOf(x, y); });
}

}  // namespace kestrova
