#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// StretchCorners(strength, source): bends the picture towards or away from
// its four corners. With (u, v) the pixel's offset from the middle in half
// extents (-1..1), it reads the source at (u, v) x (1 + strength / 100 x |u v|):
// a negative strength (to -100) reads nearer the middle along the diagonals,
// so the middle of the picture is drawn out into the corners while the middle
// lines across stay put; a positive strength squeezes the picture away from
// the corners, which then read from beyond the edge (alpha 0). source 1 reads
// copy A when one is kept, else the source. One bilinear sample per pixel.
// Recorded with two arguments; one step, ring 0, write-back 1, lines
// independent.
void StretchCorners(ImageEngine& engine, int32_t strength, int32_t source);

}  // namespace kestrova
