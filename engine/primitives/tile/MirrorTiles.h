#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// MirrorTiles(division, direction): the picture reduced into division x
// division tiles (division held to 1..256), every other tile mirrored so that
// neighbouring tiles meet edge to edge like reflections. direction 0 mirrors
// alternate columns left to right and alternate rows top to bottom (every
// seam meets), 1 only the columns (the horizontal run is seamless, the rows
// repeat), 2 only the rows. The grid is laid symmetrically about the effect
// centre, so a picked point moves where the tiles meet; division 1 about the
// middle copies the picture. The tiles read the picture reduced once by box
// means to a tile's size, so thin lines and fine texture stay as their mean.
// One bilinear sample per pixel from per-column and per-row tables; the
// reduction visits every pixel once. Recorded with two arguments; one step, ring
// 0, write-back 1, lines independent.
void MirrorTiles(ImageEngine& engine, int32_t division, int32_t direction);

// The source position (pixel centres) of output position `at` (pixel
// centres) along an axis of `length` pixels cut into `division` tiles laid
// about `centre`; mirrored tiles when `mirror`.
double MirrorTileSource(double at, double centre, int32_t length, int32_t division, bool mirror);

}  // namespace kestrova
