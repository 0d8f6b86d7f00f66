#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Mirrors every other band of `interval` lines end to end: line L is reversed
// when L / interval is odd, copied otherwise. Its own inverse. Interval 0
// leaves the picture as it is.
void MaskStripe(ImageEngine& engine, int32_t interval);

}  // namespace kestrova
