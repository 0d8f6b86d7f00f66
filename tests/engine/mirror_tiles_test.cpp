/*
 * Tests MirrorTiles, which repeats the picture as a grid of smaller tiles along each axis, with
 * neighbouring tiles mirrored where the direction asks. MirrorTileSource maps an output coordinate
 * to a fractional source coordinate. Each output pixel averages the source pixels its tile step
 * covers. Further checks cover the recorded step, the symmetry each direction produces, a thin
 * line kept by averaging, equal output on one and three threads, and tiny pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tile/MirrorTiles.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

TEST(MirrorTilesTest, TileSourcesRunOnAndComeBackAcrossEachSeam) {
    // Arguments in order: output coordinate, centre, axis length, division and mirror flag. The
    // expected value is the source coordinate read.
    struct Row {
        double at, centre;
        int32_t length, division;
        bool mirror;
        double source;
        const char* what;
    } rows[] = {
        {0, 3.5, 8, 1, true, 0, "one tile about the middle reads in place"},
        {5, 3.5, 8, 1, true, 5, "one tile about the middle reads in place"},
        {0, 3.5, 8, 2, true, 0.5, "two tiles: each pixel takes two source pixels"},
        {3, 3.5, 8, 2, true, 6.5, "the last pixel of the first tile"},
        {4, 3.5, 8, 2, true, 6.5, "the second tile starts mirrored where the first ended"},
        {7, 3.5, 8, 2, true, 0.5, "and ends where the first began"},
        {4, 3.5, 8, 2, false, 0.5, "unmirrored tiles repeat"},
        {0, 1.5, 8, 2, true, 4.5, "a centre moved left moves the seams with it"},
        {0, 3.5, 8, 0, true, 0, "division 0 is held to one tile"},
        {2, 0, 1, 3, true, 0, "a one-pixel axis reads its pixel"},
    };
    // Sources fall between pixels, such as 0.5 for the pair 0 and 1, hence the floating
    // comparison.
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(MirrorTileSource(r.at, r.centre, r.length, r.division, r.mirror), r.source) << r.what;
}

// arguments[1] holds the direction, and the step is recorded with independent lines.
TEST(MirrorTilesTest, OneTileCopiesAndMirroredTilesMeetLikeReflections) {
    ImageEngine engine;
    MirrorTiles(engine, 5, 2);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 2);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(8, 6);
    // Division 1 must copy the picture exactly.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MirrorTiles(e, 1, 0); }), pixelsOf(*input));
    const std::vector<uint32_t> both = runRecorded(engine, *input, [](ImageEngine& e) { MirrorTiles(e, 2, 0); });
    const std::vector<uint32_t> across = runRecorded(engine, *input, [](ImageEngine& e) { MirrorTiles(e, 2, 1); });
    const std::vector<uint32_t> down = runRecorded(engine, *input, [](ImageEngine& e) { MirrorTiles(e, 2, 2); });
    ASSERT_EQ(both.size(), 48u);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const size_t at = size_t(x + 8 * y);
            EXPECT_EQ(both[at], both[size_t(7 - x + 8 * y)]) << x << "," << y;
            // Direction 0 with two tiles is mirrored on both axes, so every row and column reads
            // the same backwards.
            EXPECT_EQ(both[at], both[size_t(x + 8 * (5 - y))]) << x << "," << y;
            // One axis mirrored, the other repeated.
            EXPECT_EQ(across[at], across[size_t(7 - x + 8 * y)]) << x << "," << y;
            // Direction 1 mirrors left to right and repeats down, so rows repeat with a period of
            // 6 / 2 = 3.
            EXPECT_EQ(across[at], across[size_t(x + 8 * ((y + 3) % 6))]) << x << "," << y;
            // Direction 2 repeats across with a period of 8 / 2 = 4 and mirrors top to bottom.
            EXPECT_EQ(down[at], down[size_t((x + 4) % 8 + 8 * y)]) << x << "," << y;
            EXPECT_EQ(down[at], down[size_t(x + 8 * (5 - y))]) << x << "," << y;
        }
}

TEST(MirrorTilesTest, AThinLineStaysInEveryTileAsItsMean) {
    ImageEngine engine;
    // A black column on white, 16 pixels wide: four tiles of four pixels
    // each hold the line as a quarter-dark column, where a sample every
    // fourth pixel would miss it.
    const DibPtr input = createDib32(16, 1, kDibNoFill);
    for (int32_t x = 0; x < 16; ++x) input->row(0)[x] = x == 5 ? 0xFF000000u : 0xFFFFFFFFu;
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MirrorTiles(e, 4, 2); });
    ASSERT_EQ(out.size(), 16u);
    // Direction 2 repeats unmirrored across, so position 1 of each tile averages source pixels
    // 4..7. One of them is black, which gives 255·3/4 = 191 = 0xBF.
    for (int32_t tile = 0; tile < 4; ++tile) EXPECT_EQ(out[size_t(4 * tile + 1)], 0xFFBFBFBFu) << tile;
}

// Each direction must change the 97 x 61 picture and give the same bytes on one thread and three.
TEST(MirrorTilesTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    for (int32_t direction : {0, 1, 2}) {
        const testing::ThreadedRuns runs =
            testing::runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) { MirrorTiles(e, 7, direction); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
        EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    }
    // Runs on tiny pictures with division 32 and with a negative division.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MirrorTiles(e, 32, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MirrorTiles(e, -3, 1); }));
}

}  // namespace
}  // namespace kestrova
