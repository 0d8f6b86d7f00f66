#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// SphereMap(size, ratio, illuminance, reflectance, rimColour): the source
// picture wrapped onto a sphere of radius `size` percent of the smaller half
// extent around the effect centre, the outside transparent. `ratio` (0..100)
// is how far the picture wraps round: 0 lays it flat on the disc, 100 wraps
// it over the half sphere like a globe (the middle swells, the rim
// squeezes). `illuminance` (0..100) is the strength of the light from the
// upper left: the shadow side darkens and a highlight appears. `reflectance`
// (0..100) mixes in the working picture as the sphere's reflection, most at
// the rim where a sphere reflects most. rimColour, a packed colour value
// (hue -1: white), lights the rim. One step, lines independent.
void SphereMap(ImageEngine& engine, int32_t size, int32_t ratio, int32_t illuminance, int32_t reflectance,
               int32_t rimColour);

}  // namespace kestrova
