#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DeclinationExtend(sector angle, dose, shadow): the picture cut into sectors
// around the effect centre (the picked point moves it), "sector angle"
// degrees wide from straight up clockwise (1..360; the last sector takes what
// is left of the turn), each stretched out from the centre by its own factor
// f = 1 + dose / 100 × w, with w drawn from the engine's generator (the run's
// seed) in 0.3..1 per sector: dose 100 magnifies each sector between 1.3 and
// 2 times, dose 800 up to 9 times, negative doses shrink the sectors (f at
// least 0.05) and leave what falls beyond the picture see-through. With
// shadow 1 a sector stretched further stands above its neighbours and casts a
// shade onto each lower neighbour along their common edge, 2 pixels plus 12
// per unit of the factors' difference (at most 1.5 units) wide. One
// arctangent and one bilinear sample per pixel. Recorded
// with three arguments; one step, ring 0, write-back 1, lines independent.
void DeclinationExtend(ImageEngine& engine, int32_t sectorAngle, int32_t dose, int32_t shadow);

}  // namespace kestrova
