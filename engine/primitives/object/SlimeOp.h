#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// A glossy blob of one colour around the effect's centre, its outline
// wobbling with a two-axis wave, shaded, with a soft edge and a highlight
// ring toward the upper left and lower right.
//   waveforms   how many waves run along each axis (0: no wobble at all)
//   distortion  the wobble's strength, percent
//   size        the radius, percent of the smaller half side (0 counts as 0.5)
//   colour      the blob's colour value
//   rings       0 one blob; positive every other ring of blobs left empty;
//               negative rings of blobs over the whole picture
//   seed        0 keeps the run's random sequence, else replaces it
// Every pixel is written, alpha included: outside the blob all bytes are 0.
void SlimeOp(ImageEngine& engine, int32_t waveforms, int32_t distortion, int32_t size, int32_t colour,
             int32_t rings, int32_t seed);

// The bump of the wave: 0 at both ends of 0..1, 1 in the middle.
double SlimeBump(double phase);

}  // namespace kestrova
