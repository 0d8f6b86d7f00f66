/*
 * Turns each nested copy by angle / division degrees more than the one around it and hands the
 * drawing to SampleNestedCopies; division 0 or below gives a zero step.
 */
#include "engine/primitives/iterate/IterateRotation.h"

#include "engine/core/Recording.h"
#include "engine/primitives/iterate/IterateMaps.h"

namespace kestrova {

void IterateRotation(ImageEngine& engine, int32_t division, int32_t angle, int32_t innermost) {
    if (!engine.executing()) {
        RecordStep(engine, IterateRotation, StepShape{1, 0, 1, 1}, division, angle, innermost);
        return;
    }
    const double step = division > 0 ? double(angle) / division : 0.0;
    SampleNestedCopies(engine, division, step, innermost);
}

}  // namespace kestrova
