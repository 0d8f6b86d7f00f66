/*
 * Scales each pixel's offset from the middle by 1 plus strength/100 times |u v|, and samples the
 * chosen picture at the resulting position.
 */
#include "engine/primitives/geometry/StretchCorners.h"

#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {

void StretchCorners(ImageEngine& engine, int32_t strength, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, StretchCorners, StepShape{1, 0, 1, 1}, strength, source);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double k = strength * 0.01;
    const double middleX = r.halfX, middleY = r.halfY;
    const double toU = r.inverseHalfX, toV = r.inverseHalfY;
    SampleMappedLine(engine, MappedPicture(run, source), [&](int32_t x, int32_t y) {
        const double dx = x - middleX, dy = y - middleY;
        // u v is zero on the middle row and column, so they stay put; at a corner (|u| = |v| = 1)
        // strength 50 reads 1.5 times as far out.
        const double factor = 1 + k * std::abs(dx * toU * dy * toV);
        return SourceAt(middleX + dx * factor, middleY + dy * factor);
    });
}

}  // namespace kestrova
