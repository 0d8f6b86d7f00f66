#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Suction(dose): the picture drawn into the effect centre as water into a
// drain, swirling. With the distance to the farthest corner as 1, a pixel at
// distance E reads the source 1 + 1.5 s (1 - E)^2 times farther out and
// turned back by 1.5 pi s (1 - E)^3 radian, s = dose / 100: the middle is
// pulled in and wound round, the farthest corner stays in place; dose 0
// copies the picture. Sources beyond the picture read its sides. One
// bilinear sample per pixel from a table over the distance. Recorded with
// one argument; one step, ring 0, write-back 1, lines independent.
void Suction(ImageEngine& engine, int32_t dose);

}  // namespace kestrova
