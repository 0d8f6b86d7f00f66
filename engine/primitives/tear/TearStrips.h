#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// TearStrips(division, index, angle): one strip of a picture torn into
// `division` strips (2 or more) running at `angle` degrees from upright
// (0 strips torn from top to bottom, 90 from side to side), drawn over what
// the earlier steps left. The tears between the strips wander in fractal
// noise of the run's seed, by up to a fifth of a strip's width; strip
// `index` (0 the one on the left, or on top at 90 degrees) is then moved by
// up to 2% of the diagonal and turned by up to 2.5 degrees about its
// middle, each strip its own way. Its torn sides show a band of white paper
// fibres, wider on one side of each tear than on the other, and it casts a
// soft shadow down and to the right on what lies below. Recorded once per
// strip (index 0 .. division - 1) over a transparent background, the strips
// lie torn apart with gaps between them. An index
// outside 0 .. division - 1 draws nothing. Per-run tables of the tears; constant
// work per pixel, one bilinear sample where the strip lies. Recorded with
// three arguments; one step, ring 1, write-back 1, lines independent.
void TearStrips(ImageEngine& engine, int32_t division, int32_t index, int32_t angle);

}  // namespace kestrova
