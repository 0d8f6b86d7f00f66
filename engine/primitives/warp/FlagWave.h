#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// FlagWave(held, strength, wrinkles, density, direction, brightness): the
// picture as a flag waving in the wind, lit from the front. One and a half
// waves run across the picture moving it up and down by up to strength / 100
// x 6% of its height, a crest passing through the effect centre; held 1
// keeps the left side still (the pole) and lets the waves grow towards the
// free side, held 0 waves the whole cloth alike. Wrinkles cross it: density
// / 4 of them along the longer side, running at direction degrees (0
// upright, counter-clockwise), moving the cloth across themselves by up to
// wrinkles / 100 of half the steepness where they would fold over. The
// slopes facing the light are lightened and those turned away darkened, by
// up to brightness / 100. Beyond the sides the picture is transparent. Per
// column and per run tables; one bilinear sample per pixel. Recorded with six
// arguments; one step, ring 0, write-back 1, lines independent.
void FlagWave(ImageEngine& engine, int32_t held, int32_t strength, int32_t wrinkles, int32_t density,
              int32_t direction, int32_t brightness);

}  // namespace kestrova
