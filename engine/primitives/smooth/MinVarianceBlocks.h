#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// What a 3 x 3 block tells about its centre: the mean of each channel (sum /
// 9, truncated) and the spread 9 * (sum of the squares of its 27 channel
// values) - sum(blue)^2 - sum(green)^2 - sum(red)^2.
struct BlockFeature {
    uint8_t blue, green, red;
    int32_t spread;
};

// The farthest a candidate centre lies along the line (n at most 3).
inline constexpr int32_t kBlockReach = 3;

// The features of the blocks centred on the line `across` lines from the
// current one, for positions -kBlockReach .. length + kBlockReach - 1 (entry
// p + kBlockReach holds position p). Blocks are read from the LineRing as it
// stands, pixels beyond the picture's edge as the ring clamps them.
void BlockFeatures(const LineNeighbourhood& ring, int32_t across, std::span<BlockFeature> features);

// The candidate centres for n = 1, 2 or 3, as (along, across) offsets from
// the pixel, nearest first: the pixel's own block, then the others by their
// distance (on equal distance the line before the line after, the position
// before the position after). n = 1: the nine centres within one pixel. n = 2
// and 3 search wider: every centre within n pixels along the line and n lines
// back, and as far as two lines ahead (the newest block line kept).
struct BlockCandidate {
    int8_t along, across;
};
std::span<const BlockCandidate> BlockCandidates(int32_t n);

// The most candidates (n = 3).
inline constexpr size_t kMostBlockCandidates = 42;

// One line: for every pixel i, the candidate block with the smallest spread
// (the first, i.e. the nearest, on a tie) gives its mean to blue, green and
// red of out; the other bytes come from in. candidate[k][i] is the feature
// of candidate k's block for pixel i.
void MinVarianceBlocksLine(std::span<const BlockFeature* const> candidate, std::span<const PixelRecord> in,
                           std::span<PixelRecord> out);

// MinVarianceBlocks(n): every pixel takes the mean colour of the calmest
// 3 x 3 block centred near it (a minimum-variance filter after Kuwahara,
// 1976, over whole blocks): areas flatten and edges stay sharp, since next to
// an edge a block wholly on one side wins. n = 1 looks at the nine blocks
// centred within one pixel, n = 2 at 25 and n = 3 at 42 (see BlockCandidates);
// n below 1 works as 1, above 3 as 3. Cost per pixel: one block's features
// and the candidates' comparisons. Recorded with one argument; one step,
// ring 1, write-back 1. The block features are kept for eight lines; a thread
// starting a band computes those it needs afresh from the LineRing, so the
// lines run in bands.
void MinVarianceBlocks(ImageEngine& engine, int32_t n);

}  // namespace kestrova
