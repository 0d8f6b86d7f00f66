/*
 * Checks the block mask MaskQ0 and its helpers. SpiralOrder walks a block as a spiral,
 * BlockSources gives for each kind the block index that each position reads, and BlockChoice picks
 * a kind per block when random is set. Whole-picture runs check that only complete blocks change,
 * that invert complements channels, that diffusion leaves no pixel in place, and that each call is
 * its own inverse.
 */
#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskQ0.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(MaskQ0, SpiralOfThreeAndTheSwirlItGives) {
    // (0,0) (1,0) (2,0) (2,1) (2,2) (1,2) (0,2) (0,1) (1,1).
    EXPECT_EQ(SpiralOrder(3), (std::vector<int32_t>{0, 1, 2, 5, 8, 7, 6, 3, 4}));
    // Position k takes position 8 - k: (0,0)<->(1,1), (1,0)<->(0,1),
    // (2,0)<->(0,2), (2,1)<->(1,2), (2,2) stays.
    EXPECT_EQ(BlockSources(kBlockSwirl, 3), (std::vector<int32_t>{4, 3, 6, 1, 0, 7, 2, 5, 8}));
    // A 4 x 4 spiral runs clockwise from the corner around the edge, then around the inner 2 x 2.
    EXPECT_EQ(SpiralOrder(4), (std::vector<int32_t>{0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 4, 5, 6, 10, 9}));
}

TEST(MaskQ0, SourcesOfTheFlips) {
    struct Case {
        int32_t kind;
        std::vector<int32_t> sources;
    };
    for (const Case& c : {Case{kBlockInvertBoth, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
                          Case{kBlockFlipHorizontal, {2, 1, 0, 5, 4, 3, 8, 7, 6}},
                          Case{kBlockFlipVertical, {6, 7, 8, 3, 4, 5, 0, 1, 2}}})
        EXPECT_EQ(BlockSources(c.kind, 3), c.sources) << c.kind;
    // Symmetric, size 4: the outer columns (distance 0) swap, the inner ones
    // (distance 1) stay; the same for rows.
    const std::vector<int32_t> symmetric = BlockSources(kBlockSymmetric, 4);
    // Only the first two rows are checked. Row 0 reads row 3 with columns 0 and 3 swapped, and row
    // 1 reads row 1 with the same swap.
    EXPECT_EQ(std::vector<int32_t>(symmetric.begin(), symmetric.begin() + 4), (std::vector<int32_t>{15, 13, 14, 12}));
    EXPECT_EQ(std::vector<int32_t>(symmetric.begin() + 4, symmetric.begin() + 8), (std::vector<int32_t>{7, 5, 6, 4}));
}

TEST(MaskQ0, OnlyBlocksWhollyInsideThePictureChange) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(20, 20);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskQ0(e, kBlockInvertBoth, 8, 0, 0); });
    ASSERT_EQ(out.size(), 400u);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            // Blocks of 8 fit twice into 20, so only x and y under 16 lie in a whole block; the
            // leftover strip keeps its own pixels.
            const bool inBlock = x < 16 && y < 16;
            // Inverting both axes within a block maps offset o to 7 - o: pixel (9, 2) comes from
            // (14, 5).
            const auto expected = inBlock ? std::make_pair(x / 8 * 8 + 7 - x % 8, y / 8 * 8 + 7 - y % 8) : std::make_pair(x, y);
            EXPECT_EQ(originOf(out[size_t(y * 20 + x)]), expected) << x << "," << y;
        }
}

TEST(MaskQ0, InvertInvertsTheBlockColours) {
    ImageEngine engine;
    const DibPtr input = pictureOf(3, 2, {opaque(1, 2, 3), opaque(4, 5, 6), opaque(7, 8, 9), opaque(10, 11, 12),
                                          opaque(13, 14, 15), opaque(16, 17, 18)});
    // Size 2 on a 3 x 2 picture fits one block in the first two columns. Those pixels are flipped
    // and each channel becomes 255 minus its value, while column 2 passes through.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MaskQ0(e, kBlockFlipHorizontal, 2, 0, 1); }),
              (std::vector<uint32_t>{opaque(251, 250, 249), opaque(254, 253, 252), opaque(7, 8, 9),
                                     opaque(242, 241, 240), opaque(245, 244, 243), opaque(16, 17, 18)}));
}

TEST(MaskQ0, DiffusionMovesEveryPixelOfAnEvenBlock) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(4, 4);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskQ0(e, kBlockDiffusion, 4, 0, 0); });
    ASSERT_EQ(out.size(), 16u);
    std::vector<int32_t> seen(16, 0);
    for (int32_t k = 0; k < 16; ++k) {
        const auto [x, y] = originOf(out[size_t(k)]);
        // No position may keep its own pixel, and seen must count each source exactly once, so
        // diffusion is a permutation with no fixed point.
        EXPECT_NE(x + y * 4, k);
        ++seen[size_t(x + y * 4)];
    }
    EXPECT_EQ(seen, std::vector<int32_t>(16, 1));
}

TEST(MaskQ0, TwiceGivesThePictureBack) {
    struct Case {
        int32_t kind, size, random, invert;
    };
    for (const Case& c : {Case{0, 5, 0, 0}, Case{1, 4, 0, 1}, Case{2, 6, 0, 0}, Case{3, 7, 0, 0}, Case{4, 5, 0, 1},
                          Case{4, 6, 0, 0}, Case{5, 5, 0, 0}, Case{5, 4, 0, 1}, Case{0, 4, 17, 0}, Case{0, 3, -2, 1}})
        expectUnmaskRestores(31, 23, [=](ImageEngine& e) { MaskQ0(e, c.kind, c.size, c.random, c.invert); },
                             [=](ImageEngine& e) { MaskQ0(e, c.kind, c.size, c.random, c.invert); });
}

TEST(MaskQ0, RandomPicksDifferentFlipsForDifferentBlocks) {
    std::vector<int32_t> counts(3, 0);
    for (int32_t column = 0; column < 8; ++column)
        for (int32_t row = 0; row < 8; ++row) ++counts[BlockChoice(column, row, 1) % 3];
    for (int32_t count : counts) EXPECT_GT(count, 5);
}

TEST(MaskQ0, SizesThatFitNoBlockLeaveThePicture) {
    ImageEngine engine;
    const DibPtr input = variedPicture(9, 5);
    for (int32_t size : {0, -3, 6, 1})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { MaskQ0(e, kBlockInvertBoth, size, 0, 0); }),
                  pixelsOf(*input))
            << size;
}

}  // namespace
}  // namespace kestrova
