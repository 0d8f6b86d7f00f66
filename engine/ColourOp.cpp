#include "engine/ColourOp.h"

namespace kestrova {

void ApplyColourOp(ImageEngine& engine, int32_t opWord, int32_t amount, int32_t extra) {
    if (!engine.executing()) {
        StepRecord& step = AttachmentStep(engine, false);
        for (OpSlot& slot : step.opSlots) {
            if (slot.opWord == 0) {
                AddStageCode(engine, kStageColourOp);
                slot = {opWord, amount, extra};
                return;
            }
        }
        step.opSlots[kOpSlots - 1] = {opWord, amount, extra};  // a full list keeps the last one
        return;
    }
    // Execution of the operations arrives with the colour operation table.
}

}  // namespace kestrova
