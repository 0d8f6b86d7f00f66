#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DuplicateAlign(count, corner): the picture reduced and repeated on a grid
// of count x count cells (count held to 1..64). Each copy fills count / (count
// + 1) of its cell, so a gutter of transparent pixels runs between the
// copies; corner 0 lays each copy in the middle of its cell, 1 in the cell's
// top-left corner. Layered from the densest grid to count 1 (each over the
// last by its alpha), the grids make a nest of ever smaller copies around a
// large one. Drawn whole on the first line (one bilinear sample per covered
// pixel); recorded with two arguments; one step, ring 0, write-back 1, lines
// independent.
void DuplicateAlign(ImageEngine& engine, int32_t count, int32_t corner);

}  // namespace kestrova
