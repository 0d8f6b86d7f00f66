#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Breaks the picture up towards its centre: every pixel (with the right and
// bottom halves walked backwards) swaps with a random pixel on its way to
// the centre, `dose` percent of the way at most; each pixel moves once.
void MaskRupture(ImageEngine& engine, int32_t dose);

}  // namespace kestrova
