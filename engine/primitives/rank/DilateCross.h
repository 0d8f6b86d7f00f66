#pragma once

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DilateCross(): spreads the light: each pixel becomes the brightest record of its cross
// (centre, left, right, upper, lower): the record with the largest luma is
// copied whole (see CrossMorphologyLine). No arguments (slot 0); one step,
// ring 1, write-back 1.
void DilateCross(ImageEngine& engine, const StepRecord& record);

}  // namespace kestrova
