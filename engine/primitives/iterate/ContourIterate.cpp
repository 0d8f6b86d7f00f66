/*
 * Redraws copy A, or the source, shrunk about the effect centre: each pixel reads 100 / percent
 * times as far out, so percent 50 reads from twice its distance.
 */
#include "engine/primitives/iterate/ContourIterate.h"

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {

void ContourIterate(ImageEngine& engine, int32_t percent) {
    if (!engine.executing()) {
        RecordStep(engine, ContourIterate, StepShape{1, 0, 1, 1}, percent);
        return;
    }
    const RunBlock& run = engine.run;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double enlargement = percent > 0 ? 100.0 / percent : 0.0;
    SampleMappedLine(engine, MappedPicture(run, 1), [&](int32_t x, int32_t y) {
        // Percent 0 or below reads off the picture everywhere.
        if (percent <= 0) return kOffPicture;
        return SourceAt(cx + (x - cx) * enlargement, cy + (y - cy) * enlargement);
    });
}

}  // namespace kestrova
