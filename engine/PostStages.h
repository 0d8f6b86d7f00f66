#pragma once

#include <cstdint>

#include "engine/ImageEngine.h"

namespace kestrova {

// While recording: attaches the pending StageParams to the last step (or to a
// fresh CopyInputToOutput step when freshStep is non-zero) and clears them.
// During execution: runs the post-stage block on the current output line.
void RunPostStages(ImageEngine& engine, int32_t freshStep);

// Applies a step's InputAdjustments to n freshly read records of a ring line.
void AdjustInputLine(ImageEngine& engine, const std::array<int32_t, kInputAdjustmentWords>& adjustments, int32_t n,
                     PixelRecord* line);

}  // namespace kestrova
