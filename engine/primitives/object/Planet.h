#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Planet(size, illuminance, atmosphereHue, lightTurn, glow): the working
// picture wrapped onto a planet of radius `size` percent of the smaller half
// extent around the effect centre, as a globe (the middle swells, the rim
// squeezes), lit by a sun from the upper left turned by `lightTurn` degrees
// clockwise: a soft terminator parts the day side from the night side, which
// keeps `illuminance` / 4 percent of its light (illuminance 0..100 also
// brightens the day side). An atmosphere of hue `atmosphereHue` (-1: sky
// blue) lightens the rim and glows beyond it by `glow` percent (0..100),
// fading out over a tenth of the radius. Outside, the picture is transparent.
// One step, lines independent.
void Planet(ImageEngine& engine, int32_t size, int32_t illuminance, int32_t atmosphereHue, int32_t lightTurn,
            int32_t glow);

}  // namespace kestrova
