/*
 * Rearranges the output picture block by block. Each n by n block that starts on multiples of n
 * and fits wholly inside is read, rearranged and written back in place. The rearrangement comes
 * from a BlockSources table or from DiffuseBlock's random pair swaps, and the colours may then be
 * inverted. The tables are built on the step's first line and kept in BlockState across lines.
 * With a nonzero random and kind kBlockInvertBoth, BlockChoice picks each block's kind from three
 * and reseeds the random stream from the block.
 */
#include "engine/primitives/mask/MaskQ0.h"

#include <algorithm>
#include <numeric>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/mask/MaskPixels.h"

namespace kestrova {
namespace {

struct BlockState {
    std::vector<int32_t> sources;  // the fixed kind's rearrangement
    std::vector<int32_t> flips[3];  // the three a random pick chooses among
    std::vector<int32_t> shuffled;
    std::vector<PixelRecord> block, rearranged;
};

// Shuffles 0 ... n - 1 so that every element moves, then swaps the pixels
// named by each pair of entries.
void DiffuseBlock(ImageEngine& engine, std::vector<int32_t>& list, std::vector<PixelRecord>& block) {
    const uint64_t n = block.size();
    std::iota(list.begin(), list.end(), 0);
    // Each k swaps with an index strictly after it: r % (97 * m) / 97 lies in 0 .. m - 1 for m = n
    // - 1 - k.
    for (uint64_t k = 0; k + 1 < n; ++k) {
        const uint64_t r = EngineRandom(engine);
        std::swap(list[k], list[k + 1 + (r % (97 * (n - 1 - k))) / 97]);
    }
    // Pixels are exchanged in pairs (0, 1), (2, 3) and so on; with an odd count the pixel named by
    // the last entry stays put.
    for (uint64_t k = 0; k + 1 < n; k += 2) std::swap(block[size_t(list[k])], block[size_t(list[k + 1])]);
}

}  // namespace

std::vector<int32_t> SpiralOrder(int32_t size) {
    std::vector<int32_t> order;
    order.reserve(size_t(size) * size_t(size));
    // Outer ring first, and each side adds last - first cells. For size 3 the order is 0 1 2 5 8 7
    // 6 3 4; an odd size ends on the single centre cell.
    for (int32_t ring = 0; 2 * ring < size; ++ring) {
        const int32_t first = ring, last = size - 1 - ring;
        if (first == last) {
            order.push_back(first + first * size);
            break;
        }
        for (int32_t i = first; i < last; ++i) order.push_back(i + first * size);
        for (int32_t j = first; j < last; ++j) order.push_back(last + j * size);
        for (int32_t i = last; i > first; --i) order.push_back(i + last * size);
        for (int32_t j = last; j > first; --j) order.push_back(first + j * size);
    }
    return order;
}

std::vector<int32_t> BlockSources(int32_t kind, int32_t size) {
    const int32_t n = size;
    std::vector<int32_t> sources(size_t(n) * size_t(n));
    if (kind == kBlockSwirl) {
        const std::vector<int32_t> order = SpiralOrder(n);
        // The k-th cell along the spiral takes the k-th from its end: for size 3 the top-left cell
        // takes the centre 4, and the centre takes 0.
        for (size_t k = 0; k < order.size(); ++k) sources[size_t(order[k])] = order[order.size() - 1 - k];
        return sources;
    }
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < n; ++i) {
            int32_t si = i, sj = j;
            switch (kind) {
                case kBlockInvertBoth: si = n - 1 - i, sj = n - 1 - j; break;
                case kBlockFlipHorizontal: si = n - 1 - i; break;
                case kBlockFlipVertical: sj = n - 1 - j; break;
                case kBlockSymmetric:
                    // Only columns (and rows) whose distance to the nearer edge is even are
                    // mirrored: for n 5, columns 0 and 4 trade, 1 and 3 stay, and 2 maps to
                    // itself.
                    if (std::min(i, n - 1 - i) % 2 == 0) si = n - 1 - i;
                    if (std::min(j, n - 1 - j) % 2 == 0) sj = n - 1 - j;
                    break;
                default: break;  // unknown kinds leave the block as it is
            }
            sources[size_t(i + j * n)] = si + sj * n;
        }
    return sources;
}

// Our own mix of the three numbers (a multiplicative hash); any mix works as
// long as it depends on nothing else, so that a second pass picks the same
// flips.
uint32_t BlockChoice(int32_t column, int32_t row, int32_t random) {
    uint32_t h = uint32_t(column) * 0x9E3779B1u ^ uint32_t(row) * 0x85EBCA77u ^ uint32_t(random) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

void MaskQ0(ImageEngine& engine, int32_t kind, int32_t size, int32_t random, int32_t invert) {
    if (!engine.executing()) {
        // Blocks reach across lines into the output picture: no LineRing, no
        // write-back, lines in order.
        RecordStep(engine, MaskQ0, StepShape{1, 0, 0}, kind, size, random, invert);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ImageDescriptor& picture = run.output;
    // A block under one pixel or larger than either side leaves the picture unchanged.
    if (size < 1 || size > picture.width || size > picture.height) return;
    const int32_t n = size;
    BlockState& s = RunState<BlockState>(engine);
    if (c.firstLineOfStep) {
        s.sources = BlockSources(kind, n);
        // The random pick indexes these tables by kinds 0, 1 and 2; they are built only when
        // random is nonzero.
        for (int32_t k = 0; k < 3; ++k) s.flips[k] = random != 0 ? BlockSources(k, n) : std::vector<int32_t>{};
        s.shuffled.resize(size_t(n) * size_t(n));
        s.block.resize(size_t(n) * size_t(n));
        s.rearranged.resize(size_t(n) * size_t(n));
    }
    int32_t x = c.lineStartX, y = c.lineStartY;
    for (int32_t p = 0; p < c.lineLength; ++p, x += c.alongX, y += c.alongY) {
        // Only block corners that fit: with width 10 and n 4, blocks start at x 0 and 4, and
        // columns 8 and 9 stay as they are.
        if (x % n != 0 || y % n != 0 || x + n > picture.width || y + n > picture.height) continue;
        TileCellState& cell = run.cell;
        cell.x0 = x, cell.y0 = y, cell.x1 = x + n, cell.y1 = y + n;
        cell.width = cell.height = n;
        cell.area = n * n;
        cell.widthMinus1 = cell.heightMinus1 = n - 1;
        cell.column = x / n, cell.row = y / n;
        ReadRectangle(picture, x, y, n, n, s.block.data());
        int32_t blockKind = kind;
        // "random" varies the block flips, so it applies to kind 0 alone.
        if (random != 0 && kind == kBlockInvertBoth) {
            const uint32_t choice = BlockChoice(cell.column, cell.row, random);
            // Seeding the stream from the block makes DiffuseBlock's draws, when chosen, also
            // depend only on column, row and random.
            engine.randomState = choice;
            blockKind = int32_t(choice % 3);
        }
        if (blockKind == kBlockDiffusion) {
            DiffuseBlock(engine, s.shuffled, s.block);
            s.rearranged = s.block;
        } else {
            const std::vector<int32_t>& sources = random != 0 && kind == kBlockInvertBoth ? s.flips[blockKind] : s.sources;
            for (size_t k = 0; k < sources.size(); ++k) s.rearranged[k] = s.block[size_t(sources[k])];
        }
        // Only the value 1 inverts.
        if (invert == 1)
            for (PixelRecord& pixel : s.rearranged) InvertColourBytes(pixel);
        WriteRectangle(picture, x, y, n, n, s.rearranged.data());
    }
}

}  // namespace kestrova
