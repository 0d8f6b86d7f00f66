#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Deinterlacing: every other picture row, one field of an interlaced frame,
// is thrown away and rebuilt from the rows of the other field.
//   odd a:         non-zero replaces the odd-numbered rows counted from 1 at
//                  the top (picture rows 0, 2, 4 ...), 0 the even-numbered
//                  ones (rows 1, 3, 5 ...);
//   interpolate b: non-zero rebuilds a row as the mean of the rows above and
//                  below, (above + below + 1) >> 1 per channel; 0 repeats
//                  the row above (line doubling).
// A replaced row with no row above (the top row) repeats the row below; one
// with no row below takes the row above alone. Rows count from the picture's
// top, not the processed region's, so a region never swaps the fields.
// Alpha and the other bytes follow the input pixel. Recorded with two
// arguments, count 1, ring and write-back on; lines are independent and may
// run along rows or columns. Cost: two reads per pixel.
void ScanLineRemoval(ImageEngine& engine, int32_t odd, int32_t interpolate);

// One line: pixel i lies on picture row firstRow + i * rowStep (rowStep 0
// along a row, 1 down a column).
void ScanLineRemovalLine(const LineNeighbourhood& ring, int32_t firstRow, int32_t rowStep, bool odd,
                         bool interpolate, std::span<PixelRecord> out);

}  // namespace kestrova
