#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RadiationMap(dose, inverse): spreads the picture outwards from the effect
// centre along its rays. With the distance to the farthest corner as 1, a
// pixel at distance E reads the source at (1 - s) E + s E^2 on its own ray,
// s = dose / 100 x 3 / 4: the middle radiates outwards, magnified up to four
// times at the centre, and the outskirts crowd towards the corners. inverse
// 1 reads at (1 + s) E - s E^2: the picture gathers towards the centre and
// its outskirts spread inwards. The centre and the farthest corner stay in
// place; dose 0 copies the picture. Sources beyond the picture read its
// sides. One bilinear sample per pixel. Recorded with two arguments; one
// step, ring 0, write-back 1, lines independent.
void RadiationMap(ImageEngine& engine, int32_t dose, int32_t inverse);

}  // namespace kestrova
