#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Mosaic edges: the borders between mosaic cells drawn as one-pixel lines.
// A pixel is on a border when its right or its lower neighbour lies in
// another cell and their colours differ (some channel by more than the
// tolerance); the line is drawn on the left or upper cell's side. Neighbours
// outside the picture never make a border.
//   size a:      the cells are the squares of a pixels from the top-left
//                corner, the grid LevelMosaic uses (1 or less: every pixel is
//                a cell, so the borders are wherever the colour changes: the
//                outlines of flat regions); the effects pass 2..16;
//   colour b:    a colour value for the lines (-1 black, 0x00BBGGRR, or a
//                packed colour);
//   tolerance c: 0..255, the largest channel difference that is no border.
// Lines independent (reads the pixel, its right and lower neighbours); alpha
// kept. Cost: constant per pixel.
void MosaicEdges(ImageEngine& engine, int32_t size, int32_t colour, int32_t tolerance);

// One line of MosaicEdges; (x, y) is the line's first pixel in cell
// coordinates (from the cells' top-left corner).
void MosaicEdgesLine(const LineNeighbourhood& ring, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                     int32_t size, uint32_t lineColour, int32_t tolerance, std::span<PixelRecord> out);

}  // namespace kestrova
