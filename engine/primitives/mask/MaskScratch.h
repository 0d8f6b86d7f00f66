#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Scratches the picture with diagonal runs of pixels, each mirrored end to
// end: down-left from pixels with an even x + y, and down-right from the odd
// ones when bothDirections is 1. Runs are size to twice size long (size
// limited to a quarter of the picture and to 1 ... 100) and chain on where a
// run ended. Its own inverse.
void MaskScratch(ImageEngine& engine, int32_t size, int32_t bothDirections);

}  // namespace kestrova
