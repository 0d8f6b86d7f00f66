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

void AdjustInputLine(ImageEngine&, const std::array<int32_t, kInputAdjustmentWords>& adjustments, int32_t n,
                     PixelRecord* line) {
    // Word 0 (read the source) is the executor's own; the tone, value,
    // saturation, levels, noise, channel and cast words arrive with the stage
    // machinery.
    if (adjustments[1]) {  // alpha to grey: transparency shown as light
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t grey = uint8_t(255 - line[i].alpha);
            line[i].blue = line[i].green = line[i].red = grey;
            line[i].alpha = 255;
        }
    }
    if (adjustments[2]) {  // invert
        for (int32_t i = 0; i < n; ++i) {
            line[i].blue = uint8_t(255 - line[i].blue);
            line[i].green = uint8_t(255 - line[i].green);
            line[i].red = uint8_t(255 - line[i].red);
        }
    }
}

}  // namespace kestrova
