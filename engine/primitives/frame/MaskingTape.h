#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// MaskingTape(length, thickness, angle, colour, opacity): strips of paper
// tape stuck over the picture's four corners, as if it were taped to a
// wall. The corners are those of a rectangle the size of the picture around
// the effect's centre. Each strip runs across its corner at 45 degrees plus
// `angle` (degrees), is `length` percent of 0.6 times the shorter side long
// and `thickness` percent of 0.4 times it wide, lying a little inside its
// corner, with torn, zigzag ends; the
// run's random numbers turn and stretch each strip a little. The tape is
// colour (a colour value) with a faint paper grain, laid over the picture
// at `opacity` percent, and casts a faint shadow to the bottom right. The
// result's alpha is the picture's, raised to the tape's where the tape
// hangs over a clear area. Recorded with five arguments; lines independent.
void MaskingTape(ImageEngine& engine, int32_t length, int32_t thickness, int32_t angle, int32_t colour,
                 int32_t opacity);

}  // namespace kestrova
