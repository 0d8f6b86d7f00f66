#pragma once

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ErodeCross(): spreads the dark: each pixel becomes the darkest record of its cross
// (centre, left, right, upper, lower): the record with the smallest luma is
// copied whole (see CrossMorphologyLine). No arguments (slot 0); one step,
// ring 1, write-back 1.
void ErodeCross(ImageEngine& engine, const StepRecord& record);

}  // namespace kestrova
