#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DiffusionTiles(size, dose): the picture cut into square tiles of `size`
// pixels (held to 2..4096) that scatter: each tile moves by up to dose / 100
// of its size either way in each direction and turns by up to dose x 0.45
// degrees either way, drawn from the engine's generator in a random order,
// so tiles overlap and gaps open between them. Gaps show the background of
// the run (its colour, or transparency when it is set negative or not at
// all). dose 0 lays every tile in place. Drawn whole on the first line (one
// bilinear sample per covered pixel); recorded with two arguments; one step,
// ring 0, write-back 1, lines independent.
void DiffusionTiles(ImageEngine& engine, int32_t size, int32_t dose);

}  // namespace kestrova
