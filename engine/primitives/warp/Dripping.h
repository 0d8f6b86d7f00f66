#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Dripping(dose, shrink): the picture running down in drips like wet paint.
// Drips start at the picked row (the top row without a pick): about one
// drip for every six columns, each a few pixels wide with a rounded tip, at
// places and of lengths drawn from the engine's random numbers (up to dose /
// 100 of the height below the start), the longest drip at a column
// counting. Below the start each column is stretched downwards by its drip:
// the column from the start row down reads at L / (L + drip) of its
// distance from the start (L the height below it), so its bottom is pushed
// out of the picture. shrink 1 keeps the whole column: the stretch is
// greatest near the start and eases back so the bottom row reads itself.
// Above the start the picture stays. Per-column tables; one bilinear sample
// per pixel. Recorded with two arguments; one step, ring 0, write-back 1,
// lines independent.
void Dripping(ImageEngine& engine, int32_t dose, int32_t shrink);

}  // namespace kestrova
