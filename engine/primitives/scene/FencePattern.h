#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// A wooden lattice fence in grey, for a gradient stage to colour: upright
// boards side by side with cross rails nailed over them, each board with
// its own grain and tone, bevelled edges and the rails' shadow on the
// boards; the gaps between boards transparent.
//   boards  upright boards across the picture (below 1 counts as 1)
//   rails   cross rails down the picture (below 1: no rails)
// Every pixel is written, alpha included; wood greys lie about 40..220.
void FencePattern(ImageEngine& engine, int32_t boards, int32_t rails);

}  // namespace kestrova
