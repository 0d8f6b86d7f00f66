/*
 * Nests the picture within itself through SampleNestedCopies, with no turn and innermost size 0;
 * when not executing it only records the step.
 */
#include "engine/primitives/iterate/IterateScale.h"

#include "engine/core/Recording.h"
#include "engine/primitives/iterate/IterateMaps.h"

namespace kestrova {

void IterateScale(ImageEngine& engine, int32_t division) {
    if (!engine.executing()) {
        RecordStep(engine, IterateScale, StepShape{1, 0, 1, 1}, division);
        return;
    }
    SampleNestedCopies(engine, division, 0, 0);
}

}  // namespace kestrova
