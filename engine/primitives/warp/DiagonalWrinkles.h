#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DiagonalWrinkles(division, dose, contrast, direction): the picture as cloth
// or paper with diagonal wrinkles, lit across them. division (1..100) random
// wrinkles lie side by side across the picture's diagonal extent, each at a
// random place within its share, of random width (half to nine tenths of
// the spacing) and height, starting and ending at random along its length
// with soft ends, and all of them bending together in a slow random wave.
// A wrinkle's cross-section is the bump (1 - u^2)^2. A pixel reads the
// picture shifted across the wrinkles by its height: up to dose / 100 x 0.3
// of the spacing (the raised cloth is seen a little from the side, so one
// flank of each wrinkle is squeezed and the other stretched). The flanks
// facing the light (from the upper side, across the wrinkles) are lightened
// and the others darkened by their slope times contrast / 50 (0 leaves the
// light out, 100 doubles it). direction odd: the wrinkles rise from the
// lower left to the upper right; even: they fall from the upper left. Dose 0
// copies the picture; what would come from beyond the sides reads the
// nearest side. Per-run tables over the diagonals; each pixel sums the two
// or three wrinkles it lies on and costs one bilinear sample. Recorded with
// four arguments; one step, ring 0, write-back 1, lines independent.
void DiagonalWrinkles(ImageEngine& engine, int32_t division, int32_t dose, int32_t contrast, int32_t direction);

}  // namespace kestrova
