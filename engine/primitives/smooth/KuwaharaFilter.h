#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Sums over some pixels: blue, green, red and the sum of the squares of all
// three channels.
struct SquareSums {
    int32_t blue, green, red, squares;
};

// The sums of the r lines before the current one and it ("up", ring lines
// 1 - r .. 0) and of the current line and the r - 1 after it ("down", 0 ..
// r - 1), per position p = 1 - r .. length + r - 2 at index p + r - 1.
struct KuwaharaColumns {
    std::span<SquareSums> up, down;
};

// Sums the columns afresh from the ring.
void KuwaharaSumColumns(const LineNeighbourhood& ring, int32_t r, const KuwaharaColumns& columns);
// Moves the columns of the previous line on to the current one.
void KuwaharaMoveColumns(const LineNeighbourhood& ring, int32_t r, const KuwaharaColumns& columns);

// One line from its columns: the four r x r windows meeting at each pixel (up
// and left, up and right, down and left, down and right) score n * (sum of
// squares) - (sum of blue)^2 - (sum of green)^2 - (sum of red)^2, and the
// pixel becomes the mean of the lowest scorer, the first of equal ones.
// windowSums needs length + r - 1 entries. Bytes other than blue, green and
// red come from in.
void KuwaharaLine(std::span<const PixelRecord> in, int32_t r, const KuwaharaColumns& columns,
                  std::span<SquareSums> windowSums, std::span<PixelRecord> out);

// KuwaharaFilter(radius): Kuwahara's edge-preserving smoothing (Kuwahara et
// al., 1976) with square windows of radius x radius pixels, radius limited to
// 1..8; the ring's padding and clamped lines take part like other pixels.
// Window sums are kept per column and slid along the line, so a pixel costs
// the same whatever the radius. Recorded with one argument; one step, ring 1,
// write-back 1.
void KuwaharaFilter(ImageEngine& engine, int32_t radius);

}  // namespace kestrova
