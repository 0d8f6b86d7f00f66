#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// LinearDivision(division, dose, rewind): the lines of the step (rows, or
// columns when the step runs by columns) cut into `division` bands (held to
// 1..1024) of equal width across, each band slid along the lines by its own
// random number of whole pixels, at most dose / 100 of the line's length
// either way, drawn from the engine's generator on the step's first line. With
// rewind the band wraps round (what leaves one end comes in at the other);
// without it what comes in is transparent. Recorded twice in a row, the first
// step slides rows and the second columns. One step, ring 1, write-back 1,
// lines independent; a whole-pixel move per pixel.
void LinearDivision(ImageEngine& engine, int32_t division, int32_t dose, int32_t rewind);

// The band (0..bands - 1) of line `line` of `lines`.
int32_t LinearDivisionBand(int32_t line, int32_t lines, int32_t bands);

}  // namespace kestrova
