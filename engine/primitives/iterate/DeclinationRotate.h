#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DeclinationRotate(division, largest turn): the picture cut into "division"
// concentric rings around the effect centre (the picked point moves it), of
// equal width out to the farthest corner, each ring turned about the centre
// by an angle of its own, like the dials of a combination lock. Ring k (0 the
// middle disc) turns by largest turn × (0.35 + 0.65 × the fraction of
// (k + 1) × 0.618...) degrees, even rings one way and odd rings the other,
// so neighbours always differ; largest turn 0 takes 40 degrees. A groove of
// shade two pixels wide runs along every cut. Sources beyond a side of the
// picture are mirrored back into it. division below 1 counts as 1, above 256
// as 256. One square root and one bilinear sample per pixel. Recorded with two
// arguments; one step, ring 0, write-back 1, lines independent.
void DeclinationRotate(ImageEngine& engine, int32_t division, int32_t largestTurn);

// The turn in degrees of ring k.
double DeclinationRingTurn(int32_t k, int32_t largestTurn);

}  // namespace kestrova
