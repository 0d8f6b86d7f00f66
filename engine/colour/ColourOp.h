#pragma once

#include <cstdint>

#include "engine/Vocabulary.h"
#include "engine/core/ImageEngine.h"

namespace kestrova {

// The per-pixel operation engine. While recording it attaches (opWord, amount,
// extra) to the last step as its next colour operation; during execution it
// applies the operation to the current line.
void ApplyColourOp(ImageEngine& engine, OpWord opWord, int32_t amount, int32_t extra);

// True when the step's colour operations work on each line alone: none sums
// over the picture, and none reads the saved or operand line buffer before the
// same line has written it.
bool ColourOpsAreLineLocal(const StepRecord& record);

// True when each of the step's colour operations works pixel by pixel, so
// its result does not depend on the way the step's lines run.
bool ColourOpsArePixelByPixel(const StepRecord& record);

// The copies the step's colour operations write (kSampledCopyA and
// kSampledCopyB bits).
int32_t CopiesWrittenByColourOps(const StepRecord& record);

}  // namespace kestrova
