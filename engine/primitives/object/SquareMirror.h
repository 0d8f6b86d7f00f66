#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// SquareMirror(interval): the working picture cut into square mirror tiles
// `interval` pixels wide (at least 2), as on a mirror ball: each tile shows
// one colour, the picture at its middle, brightened or dimmed by its own
// tilt (fixed per tile), lit along its upper and left edges and parted from
// its neighbours by a dark seam. One step, lines independent.
void SquareMirror(ImageEngine& engine, int32_t interval);

}  // namespace kestrova
