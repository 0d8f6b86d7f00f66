#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// FractalTrace(left, right, top, bottom, depth): traces the picture through
// the quadratic map z -> z^2 + c. The picture spans the window of the plane
// from left to right and top to bottom (percent of 1.5 each, so the defaults
// -100, 50, -100, 100 frame the familiar black figure); each pixel takes its
// point c, applies the map depth (1..32) times starting from z = c, and
// reads the picture where z lands in the window, folded back mirror-wise
// when it lands outside. Points that fly off read where they first left the
// circle of radius 2, so the space around the figure shows the picture in
// smooth bands of their escape instead of a speckle of far folds. One bilinear sample per pixel. Recorded with five
// arguments; one step, ring 0, write-back 1, lines independent.
void FractalTrace(ImageEngine& engine, int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t depth);

}  // namespace kestrova
