/*
 * Two step callbacks that each record themselves when the engine is not executing, and act on the
 * current line when it is.
 */
#include "engine/core/BasicSteps.h"

#include <cstring>

namespace kestrova {

void CopyInputToOutput(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) {
        StepList& list = engine.run.steps;
        // Flags are set on the record at the current count, before PushCallbackStep, and only when
        // that slot is within kMaxSteps.
        if (list.count >= 0 && list.count < kMaxSteps) {
            list.records[list.count].independentLines = 1;
            list.records[list.count].eitherWay = 1;
        }
        PushCallbackStep(engine, CopyInputToOutput, 1, 1);
        return;
    }
    std::memcpy(engine.run.lines.output, engine.run.lines.input,
                static_cast<size_t>(engine.run.cursor.lineLength) * sizeof(PixelRecord));
}

void NullStep(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) PushCallbackStep(engine, NullStep, 0, 0);
}

}  // namespace kestrova
