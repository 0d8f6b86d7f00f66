#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/primitives/smooth/ColourSpread.h"

namespace kestrova {

// One candidate shape: a 3 x 3 mask centred `along` pixels along the line and
// `across` lines across from the pixel; mask bit 8 - (3 * row + column) is
// the cell at (column - 1, row - 1) from the centre, rows across the lines
// from the previous one, columns along the line.
struct SketchShape {
    int8_t along, across;
    uint16_t mask;
};
using SketchShapeTable = std::array<SketchShape, 9>;

// The two tables: table 0 five-cell shapes (a plus sign at the pixel, and
// around it shapes reaching out from the pixel), table 1 full 3 x 3 blocks
// at the pixel and seven-cell blocks around it.
const SketchShapeTable& SketchShapes(int32_t table);

// One line: for every pixel, the shape of table (SketchShapes) with the smallest spread
// n * (sum of squares) - sum(blue)^2 - sum(green)^2 - sum(red)^2 over its n
// cells (the first on a tie) gives the pixel the mean of its cells (sum / n,
// truncated) in blue, green and red. The alpha comes from the input pixel
// (the filter does not change a picture's transparency); luma, inside flag
// and spare bytes are 0. Reaches kSketchReach pixels along and lines across;
// pixels holds (2 * kSketchReach + 1) * (length + 2 * kSketchReach) sums, the
// channels and squares of every pixel reached, worked out once per line.
inline constexpr int32_t kSketchReach = 2;
void SketchTextureLine(const LineNeighbourhood& ring, int32_t table, std::span<ColourSums> pixels, PixelRecord* out);

// SketchTexture(table): a minimum-variance filter over nine small shapes
// around each pixel (after Kuwahara's filter, 1976, with overlapping shapes):
// areas flatten into their mean and an edge stays sharp, since the calmest
// shape lies wholly on one side of it. table 0 takes the five-cell shapes,
// any other value the seven- and nine-cell ones. Cost per pixel: nine shapes
// of at most nine cells. Recorded with one argument; one step, ring 1,
// write-back 1; its lines run in bands.
void SketchTexture(ImageEngine& engine, int32_t table);

}  // namespace kestrova
