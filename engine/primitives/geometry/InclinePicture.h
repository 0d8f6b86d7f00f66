#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// InclinePicture(horizontal, vertical, shrink): slants the picture about its
// middle. horizontal (-100..100) moves each row sideways by that percent of
// its distance below the middle (100 is a 45-degree slant, rows below moving
// right); vertical moves each column down by that percent of its distance
// right of the middle. Both at +-100 flatten the picture onto a line and leave
// no source. shrink 1 scales the slanted picture down until its corners stay
// inside the picture. Pixels with no source read from beyond the edge
// (alpha 0). One bilinear sample per pixel. Recorded with three arguments;
// one step, ring 0, write-back 1, lines independent.
void InclinePicture(ImageEngine& engine, int32_t horizontal, int32_t vertical, int32_t shrink);

}  // namespace kestrova
