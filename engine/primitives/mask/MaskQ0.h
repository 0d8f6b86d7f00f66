#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The block rearrangements of MaskQ0.
enum BlockKind : int32_t {
    kBlockInvertBoth = 0,
    kBlockFlipHorizontal = 1,
    kBlockFlipVertical = 2,
    kBlockSymmetric = 3,
    kBlockSwirl = 4,
    kBlockDiffusion = 5,
};

// Rearranges every size x size block that lies wholly inside the picture
// (blocks at multiples of size) by `kind` (BlockKind), inverting the colour
// bytes when invert is 1. With random not 0 each block picks one of the
// three flips from its row, column and `random`. Every kind is its own
// inverse; blocks that do not fit at the right and bottom edges stay.
void MaskQ0(ImageEngine& engine, int32_t kind, int32_t size, int32_t random, int32_t invert);

// The block index (i + j * size) each pixel of a size x size block takes its
// pixel from, for the kinds other than diffusion.
std::vector<int32_t> BlockSources(int32_t kind, int32_t size);

// The pixels of a size x size block (i + j * size) in clockwise spiral order
// from the top-left corner inwards.
std::vector<int32_t> SpiralOrder(int32_t size);

// The value a block at (column, row) draws its flip from with `random` not 0.
uint32_t BlockChoice(int32_t column, int32_t row, int32_t random);

}  // namespace kestrova
