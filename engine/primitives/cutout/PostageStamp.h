#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Cuts the picture into a postage stamp: the picture inside a white paper
// border whose outer edge is perforated with one round hole per cell, about
// `perforations` cells along the shorter side (held at 1 or more when
// recorded). Outside the perforation band the pixels are transparent.
void PostageStamp(ImageEngine& engine, int32_t perforations);

}  // namespace kestrova
