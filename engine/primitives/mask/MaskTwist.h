#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Turns the picture's concentric rectangular rings, from the outside in, each
// by interval x (its ring number + 33) positions along the ring, clockwise
// positions read from the source picture. One ring per line with an even
// start; rings under two pixels wide or high stay. A negative interval turns
// them back.
void MaskTwist(ImageEngine& engine, int32_t interval);

// The (x, y) pairs of the ring of `ringWidth` x `ringHeight` pixels at
// (left, top), clockwise from its top-left corner.
std::vector<int32_t> RingPoints(int32_t left, int32_t top, int32_t ringWidth, int32_t ringHeight);

}  // namespace kestrova
