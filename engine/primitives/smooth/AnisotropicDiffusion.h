#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// How much two neighbours exchange, in 1/256, by their colour difference (the
// largest of the blue, green and red differences, 0..255).
struct DiffusionConductance {
    int32_t level = -1;  // the level the table was built for
    std::array<int32_t, 256> byDifference{};
};

// The conductance of Perona and Malik's first kind, g(d) = exp(-(d / level)^2),
// rounded to 1/256; level 0 or less conducts nowhere (all zero).
DiffusionConductance DiffusionConductanceTable(int32_t level);

// One iteration on one line: every pixel takes from each of its four
// neighbours (left, right, above, below) g x (neighbour - pixel) / 4 per
// channel, rounded to nearest (halves up); since the four shares add up to at
// most the difference itself, the result stays between the pixel and its
// neighbours. Outside the picture the edge pixel repeats, so nothing flows
// across the border. Bytes other than blue, green, red and luma come from the
// input pixel.
void AnisotropicDiffusionLine(const LineNeighbourhood& ring, const DiffusionConductance& conductance,
                              std::span<PixelRecord> out);

// AnisotropicDiffusion(repetition, level) — anisotropic diffusion of Perona
// and Malik (1990): heat flows between neighbouring pixels, freely where they
// are alike and hardly at all across an edge, so noise and fine texture melt
// away within regions while their borders stay sharp.
// - repetition 1..10: the number of iterations, each a step of its own that
//   reads the previous one's result (limited to 1..16; 0 or less records one
//   step that copies the picture). Smoothing spreads about one pixel further
//   with every iteration.
// - level 4..64: the colour difference (in grey levels) that counts as an
//   edge: differences well below it diffuse, those above about twice it
//   hardly move. 0 or less leaves the picture as it is.
// Recorded with two arguments, count = the iterations, ring 1, write-back 1,
// lines independent; constant cost per pixel and iteration.
void AnisotropicDiffusion(ImageEngine& engine, int32_t repetition, int32_t level);

}  // namespace kestrova
