#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// A channel within jitter of white, from one draw of the engine's generator:
// v = (2j + 1) * (draw mod 10,000) / 10,000 - j, then 255 + v folded back
// below 256 (255 - (w & 0xFF) when bit 8 of w is set).
uint8_t MazeWallChannel(uint32_t draw, int32_t jitter);

// RenderMazeGrid(division, diagonal flag, colour jitter): the picture divided
// into square cells, division of them across the shorter side (the last
// cells may reach past the edges), and in each cell, row by row, one or two
// walls in colours near white: its top edge (colour A) and its left edge
// (colour B), or with the diagonal flag its two diagonals. Seven draws of the
// engine's generator per cell: colour A, colour B (red, green, blue each),
// then the wall set 1 (first wall), 2 (second) or 3 (both). The walls are
// straight segments, both ends included, written over the output picture
// without blending. Works on the output picture on the first line of its
// step: recorded with count 1, ring and write-back flags 0. Cost: the walls'
// pixels, at most the picture twice over.
void RenderMazeGrid(ImageEngine& engine, int32_t division, int32_t diagonal, int32_t jitter);

}  // namespace kestrova
