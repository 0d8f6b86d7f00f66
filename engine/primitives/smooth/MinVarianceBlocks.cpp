/*
 * Minimum-variance smoothing over 3 x 3 blocks. BlockFeatures computes the mean and spread of the
 * block centred at each position of one ring line. The features are kept in an eight-line circular
 * history, and MinVarianceBlocksLine picks, per pixel, the candidate block with the smallest
 * spread. Each line after a band's first adds only the features of the line two ahead, since
 * earlier lines of the band computed the nearer ones.
 */
#include "engine/primitives/smooth/MinVarianceBlocks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/smooth/ColourSpread.h"

namespace kestrova {
namespace {

// Lines of block features kept: centres up to kBlockReach lines back and two
// ahead fit, with room to spare.
constexpr int32_t kHistoryLines = 8;
constexpr int32_t kLinesAhead = 2;

std::vector<BlockCandidate> candidatesWithin(int32_t n) {
    std::vector<BlockCandidate> candidates;
    // Lines ahead are limited to two. So n = 1 gives 3 x 3 = 9 candidates, n = 2 gives 5 x 5 = 25,
    // and n = 3 gives 6 lines x 7 positions = 42.
    for (int32_t across = -n; across <= std::min(n, kLinesAhead); ++across)
        for (int32_t along = -n; along <= n; ++along)
            candidates.push_back({static_cast<int8_t>(along), static_cast<int8_t>(across)});
    // The stable sort by squared distance keeps generation order among equal distances: line
    // before line after, then position before position after. So (0, 0) always comes first.
    std::stable_sort(candidates.begin(), candidates.end(), [](BlockCandidate a, BlockCandidate b) {
        return a.along * a.along + a.across * a.across < b.along * b.along + b.across * b.across;
    });
    return candidates;
}

const std::array<std::vector<BlockCandidate>, 3> kCandidates{candidatesWithin(1), candidatesWithin(2),
                                                             candidatesWithin(3)};

}  // namespace

std::span<const BlockCandidate> BlockCandidates(int32_t n) {
    // An n below 1 picks the list for 1, and above 3 the list for 3.
    return kCandidates[size_t(ClampPick(n, 1, kBlockReach) - 1)];
}

void BlockFeatures(const LineNeighbourhood& ring, int32_t across, std::span<BlockFeature> features) {
    const int32_t length = ring.length;
    // Sums of the three lines' pixels at each position, then of three of
    // those along the line.
    ColourSums column[3];
    auto columnAt = [&](int32_t p) {
        ColourSums s;
        for (int32_t d = -1; d <= 1; ++d) s.add(ring.at(p, 0, across + d));
        return s;
    };
    // The three columns start one before the first position, so the block for position p sums
    // columns p - 1, p and p + 1.
    column[0] = columnAt(-kBlockReach - 1);
    column[1] = columnAt(-kBlockReach);
    for (int32_t p = -kBlockReach; p < length + kBlockReach; ++p) {
        column[2] = columnAt(p + 1);
        ColourSums block = column[0];
        block.add(column[1]);
        block.add(column[2]);
        features[size_t(p + kBlockReach)] = {static_cast<uint8_t>(block.blue / 9), static_cast<uint8_t>(block.green / 9),
                                             static_cast<uint8_t>(block.red / 9), ColourSpread(block, 9)};
        column[0] = column[1];
        column[1] = column[2];
    }
}

void MinVarianceBlocksLine(std::span<const BlockFeature* const> candidate, std::span<const PixelRecord> in,
                           std::span<PixelRecord> out) {
    for (size_t i = 0; i < in.size(); ++i) {
        int32_t bestSpread = candidate[0][i].spread;
        size_t bestK = 0;
        // Without branches: the winner is as random as the picture's grain.
        for (size_t k = 1; k < candidate.size(); ++k) {
            const int32_t spread = candidate[k][i].spread;
            const bool better = spread < bestSpread;
            // Selects rather than branches. The strict < keeps the earlier, nearer candidate on a
            // tie.
            bestK = better ? k : bestK;
            bestSpread = better ? spread : bestSpread;
        }
        const BlockFeature* best = &candidate[bestK][i];
        out[i] = in[i];
        out[i].blue = best->blue;
        out[i].green = best->green;
        out[i].red = best->red;
    }
}

void MinVarianceBlocks(ImageEngine& engine, int32_t n) {
    if (!engine.executing()) {
        RecordStep(engine, MinVarianceBlocks, kIndependentLineStep, n);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const std::span<const BlockCandidate> candidates = BlockCandidates(n);
    const int32_t deepest = -ClampPick(n, 1, kBlockReach);
    const size_t stride = size_t(engine.arena.lineCapacity()) + 2 * kBlockReach;
    LineScratch scratch(engine.arena);
    BlockFeature* history = scratch.take<BlockFeature>(stride * kHistoryLines);
    const int32_t line = c.lineNumber;
    auto blockLine = [&](int32_t across) {
        return history + size_t((line + across) & (kHistoryLines - 1)) * stride;
    };
    // Features for length + 6 positions, -3 .. length + 2, so candidates up to three positions off
    // either end have a block.
    const size_t count = size_t(c.lineLength) + 2 * kBlockReach;
    // The lines of features it needs, or just the newest one.
    for (int32_t across = c.firstLineOfBand ? deepest : kLinesAhead; across <= kLinesAhead; ++across)
        BlockFeatures(ring, across, {blockLine(across), count});
    const BlockFeature* candidate[kMostBlockCandidates];
    for (size_t k = 0; k < candidates.size(); ++k)
        candidate[k] = blockLine(candidates[k].across) + candidates[k].along + kBlockReach;
    const size_t length = size_t(c.lineLength);
    MinVarianceBlocksLine({candidate, candidates.size()}, {engine.run.lines.input, length},
                          {engine.run.lines.output, length});
}

}  // namespace kestrova
