#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Fluctuate(waveforms, strength): sways the rows of the picture sideways, as
// a picture seen through moving water or warm air: each row moves by the sum
// of `waveforms` (1..8) sines of the row's height, of rising frequencies and
// scattered phases, strength (0..100) percent of a twentieth of the width at
// most. It reads the picture the earlier steps left (filled into copy A on
// the step's first line), so a blur before it sways as well. A table of the
// rows' moves; one bilinear sample per pixel. Recorded with two arguments;
// one step, ring 0, write-back 1, lines independent; keeps copy A.
void Fluctuate(ImageEngine& engine, int32_t waveforms, int32_t strength);

// The sideways move of each row (1/10,000 pixel) of a picture of the given
// size: what the output pixel adds to its column to find its source.
std::vector<int32_t> FluctuateRows(int32_t width, int32_t height, int32_t waveforms, int32_t strength);

}  // namespace kestrova
