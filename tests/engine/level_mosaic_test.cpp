/*
 * Tests LevelMosaic by recording it on an engine, running it over small hand-built pictures and
 * comparing the output words with exact expected values. The cases cover truncated block means,
 * including the partial blocks at the right and bottom edges, and quantisation of the means to a
 * number of levels. They also cover merging of same-level, edge-adjacent cells into one region
 * mean, and alpha kept per pixel. Finally, they require identical output on one and three threads,
 * and whether the step runs by rows or by columns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pictureOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Builds an opaque pixel with all three channels set to v, so one number stands for the whole
// colour in the level and region cases.
uint32_t grey(uint32_t v) { return opaque(int32_t(v), int32_t(v), int32_t(v)); }

class LevelMosaicTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Records a single LevelMosaic step with the given cell size and runs it over the input,
    // returning the output pixels; levels and regions default to 0, which these tests use for "not
    // applied".
    std::vector<uint32_t> mosaic(const Dib& input, int32_t size, int32_t levels = 0, int32_t regions = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) { LevelMosaic(e, size, levels, regions); });
    }
};

TEST_F(LevelMosaicTest, BlocksTakeTheirTruncatedMeanAndEdgeBlocksWhatIsLeft) {
    // 3 x 3 picture, cells of 2: a 2 x 2 block, a 1 x 2, a 2 x 1 and a single pixel.
    const DibPtr input = pictureOf(3, 3, {
        opaque(10, 0, 1), opaque(11, 0, 2), opaque(100, 7, 3),
        opaque(12, 0, 4), opaque(14, 1, 5), opaque(101, 8, 4),
        opaque(50, 60, 70), opaque(51, 61, 71), opaque(9, 9, 9),
    });
    const uint32_t a = opaque(11, 0, 3);  // (47 / 4, 1 / 4, 12 / 4): truncated, not rounded
    const uint32_t b = opaque(100, 7, 3), c = opaque(50, 60, 70);
    // The right-hand block holds (100,7,3) and (101,8,4), whose truncated halves give back
    // (100,7,3); the bottom block averages (50,60,70) and (51,61,71) to (50,60,70); the corner
    // pixel is a block of its own.
    EXPECT_EQ(mosaic(*input, 2), (std::vector<uint32_t>{a, a, b, a, a, b, c, c, opaque(9, 9, 9)}));
    EXPECT_EQ(mosaic(*input, 1), testing::pixelsOf(*input)) << "cells of one pixel change nothing";
    EXPECT_EQ(mosaic(*input, 0), testing::pixelsOf(*input)) << "size 0 is taken as 1";
    // Worked means over all nine pixels: red 358 / 9 = 39, green 146 / 9 = 16, blue 169 / 9 = 18,
    // each truncated.
    const std::vector<uint32_t> whole(9, opaque(39, 16, 18));  // one cell covers all
    EXPECT_EQ(mosaic(*input, 300), whole);
}

TEST_F(LevelMosaicTest, LevelsQuantiseTheMeans) {
    const DibPtr input = pictureOf(4, 1, {grey(100), grey(140), grey(200), grey(255)});
    struct Case {
        int32_t levels;
        std::vector<uint32_t> expected;
        const char* fault;
    } cases[] = {
        {2, {grey(0), grey(255), grey(255), grey(255)}, "two levels split at 128"},
        {1, {grey(0), grey(255), grey(255), grey(255)}, "one level is taken as two"},
        {3, {grey(127), grey(127), grey(255), grey(255)}, "(3 * 140) >> 8 = 1, times 255 / 2 = 127"},
        {256, {grey(100), grey(140), grey(200), grey(255)}, "256 levels keep every value"},
    };
    // Cell size 1 makes every pixel its own cell, so only the quantisation to the given level
    // count can change a value.
    for (const Case& c : cases) EXPECT_EQ(mosaic(*input, 1, c.levels), c.expected) << c.fault;
}

TEST_F(LevelMosaicTest, RegionsMergeCellsOfOneLevelIntoTheirMean) {
    // Two levels: 100, 120 and 110 fall to 0 and form one region (mean 110);
    // 200, 220 and 130 rise to 255 and form the other (mean 550 / 3 = 183).
    const DibPtr input = pictureOf(3, 2, {grey(100), grey(120), grey(200), grey(110), grey(130), grey(220)});
    // With cell size 1, the 0-level pixels at (0,0), (1,0) and (0,1) share edges, as do the
    // 255-level pixels at (2,0), (1,1) and (2,1), so each group of three becomes one region.
    EXPECT_EQ(mosaic(*input, 1, 2, 1),
              (std::vector<uint32_t>{grey(110), grey(110), grey(183), grey(110), grey(183), grey(183)}));
    // Cells of one level that only touch at a corner stay apart.
    const DibPtr diagonal = pictureOf(2, 2, {grey(10), grey(200), grey(250), grey(30)});
    // The two 0-level pixels and the two 255-level pixels each sit only diagonally apart, so every
    // region is a single pixel whose mean is itself.
    EXPECT_EQ(mosaic(*diagonal, 1, 2, 1), testing::pixelsOf(*diagonal));
    // Without regions the same cells are quantised.
    EXPECT_EQ(mosaic(*input, 1, 2, 0),
              (std::vector<uint32_t>{grey(0), grey(0), grey(255), grey(0), grey(255), grey(255)}));
}

TEST_F(LevelMosaicTest, KeepsAlphaAndRunsOnThinPicturesAndThreads) {
    const DibPtr input = pictureOf(1, 3, {0x40000010u, 0x80000020u, 0xC0000031u});
    // A 1 x 3 picture with cell size 4 forms one cell; the blue values 0x10, 0x20 and 0x31 average
    // to 97 / 3 = 32 = 0x20, while each pixel keeps its own alpha byte.
    EXPECT_EQ(mosaic(*input, 4), (std::vector<uint32_t>{0x40000020u, 0x80000020u, 0xC0000020u}));
    const DibPtr varied = variedPicture(97, 61);
    // Both with and without regions, the three-thread run must match the single-thread run byte
    // for byte.
    for (int32_t regions : {0, 1}) {
        const auto runs =
            runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) { LevelMosaic(e, 5, 4, regions); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
        EXPECT_FALSE(runs.oneThread.empty());
    }
}

TEST_F(LevelMosaicTest, SameResultWhenTheStepRunsByColumns) {
    const DibPtr input = variedPicture(23, 17);
    const std::vector<uint32_t> byRows = mosaic(*input, 5, 3, 1);
    const std::vector<uint32_t> byColumns = runRecorded(engine, *input, [](ImageEngine& e) {
        // SetColumnsFirst is recorded before the step, so the same LevelMosaic call runs by
        // columns and must still equal the row-wise result.
        SetColumnsFirst(e);
        LevelMosaic(e, 5, 3, 1);
    });
    EXPECT_EQ(byColumns, byRows);
}

}  // namespace
}  // namespace kestrova
