#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// BlackHole(size, strength): a black hole at the effect centre bending the
// picture round itself. Its pull reaches size / 100 of the shorter half
// extent (R); its ring radius is k R, k = |strength| / 200. A pixel at
// distance r < R reads the source on its own ray at r - (kR)^2 / r x (1 -
// (r/R)^2)^2: near the ring the picture behind the hole shows, inside it the
// far side appears mirrored, and inside half the ring the hole is black.
// A negative strength is a white hole: it reads at r + (kR)^2 / r x (...),
// drawing the surroundings inwards round a white core. The pull fades to
// nothing at R; size or strength 0 copies the picture. Sources beyond the
// picture read its sides. One bilinear sample per pixel from a table over
// the distance. Recorded with two arguments; one step, ring 0, write-back 1,
// lines independent.
void BlackHole(ImageEngine& engine, int32_t size, int32_t strength);

// The source distance over r at r / R = E (for E outside the core).
double BlackHoleRatio(double E, int32_t strength);

}  // namespace kestrova
