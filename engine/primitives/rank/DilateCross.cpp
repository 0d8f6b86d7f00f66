/*
 * Dilation by the cross: it records itself as a callback step, then fills each output line with
 * the brightest record of each pixel's cross.
 */
#include "engine/primitives/rank/DilateCross.h"

#include "engine/core/StepRecord.h"
#include "engine/primitives/rank/CrossMorphology.h"

namespace kestrova {

void DilateCross(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) {
        PushCallbackStep(engine, DilateCross, 1, 1);
        return;
    }
    CrossMorphologyLine(RingNeighbourhood(engine), CrossPick::brightest,
                        {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
