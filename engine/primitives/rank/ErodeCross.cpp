/*
 * Erosion by the cross: it records itself as a callback step, then fills each output line with the
 * darkest record of each pixel's cross.
 */
#include "engine/primitives/rank/ErodeCross.h"

#include "engine/core/StepRecord.h"
#include "engine/primitives/rank/CrossMorphology.h"

namespace kestrova {

void ErodeCross(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) {
        PushCallbackStep(engine, ErodeCross, 1, 1);
        return;
    }
    CrossMorphologyLine(RingNeighbourhood(engine), CrossPick::darkest,
                        {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
