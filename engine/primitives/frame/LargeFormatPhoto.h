#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// LargeFormatPhoto(size, angle): the picture as a photographic print lying on
// a clear background: reduced to 80 % of the picture at size 100 (size is a
// percent, 50..200 in use), with a white paper border, turned about the middle
// by a random angle within +-angle degrees (drawn from the engine's random
// sequence on the first line), and casting a soft shadow down and to the
// right. The print's edges are smoothed over one pixel. Recorded with two
// arguments; one step, lines independent.
void LargeFormatPhoto(ImageEngine& engine, int32_t size, int32_t angle);

}  // namespace kestrova
