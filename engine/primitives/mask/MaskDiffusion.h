#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Scatters the picture: every pixel swaps with a random pixel at most `size`
// pixels away across and down (size limited to half the shorter side); each
// pixel moves once. Sizes under 1 leave the picture as it is.
void MaskDiffusion(ImageEngine& engine, int32_t size);

}  // namespace kestrova
