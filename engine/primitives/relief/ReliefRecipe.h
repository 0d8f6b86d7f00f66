#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ReliefRecipe(type, a, b, c, d, e, f): records one of the 35 relief finishes
// that effects of several categories end in — the brightness blurred into a
// height, shaded or smeared along its slope, and blended back onto the
// picture. Run mode only: it records steps, run settings, InputAdjustments
// and StageParams, and is no step itself. Most types read a as the height's
// blur radius (negative: the tent blur's variant), b as the relief strength,
// c and d as the final blend operation and dose, e as a light angle or a
// second blur radius and f as a highlight option. Types 1, 2, 32, 33 and 34
// leave the copies alone; every other value keeps copy A and copy B, and a
// type outside 1..35 records nothing else.
void ReliefRecipe(ImageEngine& engine, int32_t type, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);

}  // namespace kestrova
