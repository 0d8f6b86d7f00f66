/*
 * While recording, ErodeCross pushes a callback step of itself. During execution it runs
 * CrossMorphologyLine with the darkest pick over the ring neighbourhood, writing lineLength
 * records of the current output line.
 */
#include "engine/ErodeCross.h"

#include "engine/CrossMorphology.h"
#include "engine/StepRecord.h"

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
