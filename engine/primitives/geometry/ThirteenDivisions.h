#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ThirteenDivisions(division): cuts the picture into `division` (at least 1)
// rings about its middle, out to the corners, and turns ring k (0 innermost)
// by k thirteenths of a full turn, so the rings stand against each other like
// the discs of a combination lock. Rings are ellipses of the picture's
// proportions and turn within them (the turn is taken in half extents).
// Corners turned past the edge read from beyond it (alpha 0). One square root
// and one bilinear sample per pixel. Recorded with one argument; one step,
// ring 0, write-back 1, lines independent.
void ThirteenDivisions(ImageEngine& engine, int32_t division);

}  // namespace kestrova
