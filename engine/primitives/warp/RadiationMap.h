#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RadiationMap(dose, inverse): spreads the picture outwards from the effect
// centre along its rays. With the distance to the farthest corner as 1, a
// pixel at distance E reads the source at E^g on its own ray, g = 1 + dose /
// 50: the middle radiates outwards over the picture and the outskirts
// crowd towards the corners. inverse 1 uses 1 / g instead: the picture
// gathers towards the centre and its outskirts spread inwards. The centre
// and the farthest corner stay in place; dose 0 copies the picture. Sources
// beyond the picture read its sides. One bilinear sample per pixel from a
// table over the distance. Recorded with two arguments; one step, ring 0,
// write-back 1, lines independent.
void RadiationMap(ImageEngine& engine, int32_t dose, int32_t inverse);

}  // namespace kestrova
