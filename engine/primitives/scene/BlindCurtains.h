#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Venetian blinds over the picture: a head rail, horizontal slats of one
// colour, curved and lit from above, hung on two ladder cords; between the
// slats the picture is open (transparent), with the slats' shadow below them.
//   division     4 slats per division down the picture (below 1 counts as 1)
//   open         percent of each slat's pitch left open, 10..100 (100 turns
//                the slats edge-on)
//   reflectance  the gloss of the slats, 0..100
//   tilt         how far the slats turn toward vertical, 0..100: the light
//                runs down each slat brighter or darker as they turn
//   colour       the slats' colour value
// Every pixel is written, alpha included.
void BlindCurtains(ImageEngine& engine, int32_t division, int32_t open, int32_t reflectance, int32_t tilt,
                   int32_t colour);

}  // namespace kestrova
