#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The flag of BurntHoles' colour word that draws the flames of the holes.
inline constexpr int32_t kBurntHoleFlames = 0x40000000;

// BurntHoles(size, strength, colour): the picture as a sheet of paper with
// holes burnt through it. The holes are irregular discs of about size / 1000
// of the picture's shorter side in radius (0.6 to 1.4 times that), placed by
// the run's seed so that they cover about a sixth of the picture (a picked
// point takes the first and largest hole); a burn
// field (1 - distance / radius of the nearest hole, plus fractal noise) gives
// their ragged outlines: inside the hole transparent, then a charred black
// rim, then a scorch fading outwards in `colour` (a colour value, as
// ColourValueToRGB reads it: packed hue, saturation and lightness). Near the
// rims the paper shrinks towards the hole and buckles, lit and shaded, by
// strength / 100 (0..100). With kBurntHoleFlames added to `colour` the step
// draws instead, over what the earlier steps left, the flames of the same
// holes: a glow along every rim rising in flickering tongues, dark red to
// yellow-white, over the holes' transparency too. Per-run tables: the holes
// sorted into a grid of cells, a noise lattice; a few holes and one bilinear
// sample per pixel. Recorded with three arguments; one step, ring 1,
// write-back 1, lines independent.
void BurntHoles(ImageEngine& engine, int32_t size, int32_t strength, int32_t colour);

}  // namespace kestrova
