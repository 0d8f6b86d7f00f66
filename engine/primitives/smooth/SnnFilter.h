#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The scratch of one line of SnnFilter, each array as long as the line: the
// doubled sums of the chosen blue, green and red.
struct SnnSums {
    std::span<int32_t> blue, green, red;
};

// Blue, green and red of some pixels, one array each.
struct SnnPlanes {
    int16_t* blue;
    int16_t* green;
    int16_t* red;
};

// The size of the channel planes SnnFilterLine works in, for lines of up to
// capacity pixels.
size_t SnnPlaneCount(size_t capacity);

// One line of the filter at radius 1..8: of every pair of pixels placed
// symmetrically about the pixel in its (2 radius + 1)^2 window, the one whose
// colour is nearer to the pixel's (sum of the blue, green and red
// differences) is chosen, both halves each when they are equally near; the
// pixel becomes the mean of the chosen pixels, rounded to nearest (halves
// up). Outside the picture the nearest edge pixel repeats. Bytes other than
// blue, green, red and luma come from the input pixel.
void SnnFilterLine(const LineNeighbourhood& ring, int32_t radius, std::span<int16_t> planes, const SnnSums& sums,
                   std::span<PixelRecord> out);

// SnnFilter(radius) — the symmetric nearest neighbour filter (Harwood et al.,
// 1987): an edge-preserving smoothing that, pair by pair, takes its pixels
// from the pixel's own side of any edge through it, so regions flatten while
// edges and corners stay crisp.
// - radius 1..8: the window's half size; 0 or less copies the picture,
//   beyond 8 counts as 8.
// Recorded with one argument; one step, ring 1, write-back 1, lines
// independent. Cost grows with the window's area, 2 radius (radius + 1)
// pairs per pixel, each compared over a whole line at once.
void SnnFilter(ImageEngine& engine, int32_t radius);

}  // namespace kestrova
