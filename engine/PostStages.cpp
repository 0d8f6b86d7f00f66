#include "engine/PostStages.h"

namespace kestrova {

void RunPostStages(ImageEngine& engine, int32_t freshStep) {
    if (!engine.executing()) {
        StepRecord& step = AttachmentStep(engine, freshStep != 0);
        AddStageCode(engine, kStagePostStages);
        step.stageParams = engine.run.pendingStageParams;
        engine.run.pendingStageParams = {};
        return;
    }
    // The post-stage block arrives with the stage machinery.
}

void AdjustInputLine(ImageEngine&, const std::array<int32_t, kInputAdjustmentWords>&, int32_t, PixelRecord*) {
    // The adjustments arrive with the stage machinery; word 0 (read the source)
    // is the executor's own.
}

}  // namespace kestrova
