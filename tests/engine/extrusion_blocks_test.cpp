/*
 * Tests ExtrusionBlocks, which splits the picture into blocks that are either flat or raised
 * toward a viewer at the centre. It also tests ExtrusionAxisReach, which bounds, along one axis,
 * how far a block can grow and still cover a pixel. runRecorded records the given steps on the
 * engine and returns the output words. The threaded helpers compare runs on one and three threads
 * and try tiny pictures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/primitives/tile/ExtrusionBlocks.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

// Each row gives a pixel coordinate p and a block span a0 to a1 with the viewer at 0. The reach
// runs from p / a1 to p / a0, so 5 over the span 2..4 gives 5 / 4 = 1.25 to 5 / 2 = 2.5. wall is 1
// for the low end's wall, 2 for the high end's and 0 for none.
TEST(ExtrusionBlocksTest, AxisReachBoundsTheGrowthThatStillHoldsThePixel) {
    const double inf = INFINITY;
    struct Row {
        double p, a0, a1;
        AxisReach reach;
        const char* what;
    } rows[] = {
        {5, 2, 4, {1.25, 2.5, 1}, "right of the centre: the wall facing the centre bounds it"},
        {3, 2, 4, {0.75, 1.5, 1}, "nearer in: a lower reach"},
        {-5, -4, -2, {1.25, 2.5, 2}, "left of the centre: the high end's wall"},
        {1, -2, 2, {0.5, inf, 0}, "over the block under the viewer: only its top"},
        {-1, 0, 2, {inf, inf, 0}, "a span starting at the centre never reaches back past it"},
        {0, 0, 2, {0, inf, 0}, "the viewer's foot on the span's end"},
    };
    for (const Row& r : rows) {
        const AxisReach got = ExtrusionAxisReach(r.p, r.a0, r.a1);
        EXPECT_DOUBLE_EQ(got.least, r.reach.least) << r.what;
        EXPECT_DOUBLE_EQ(got.most, r.reach.most) << r.what;
        EXPECT_EQ(got.wall, r.reach.wall) << r.what;
    }
}

// The recorded step keeps 50 in arguments[2] and marks its lines independent. Face 0 with a zero
// third argument leaves the picture unchanged, while face 1 fills each block with its rounded
// channel means.
TEST(ExtrusionBlocksTest, FlatBlocksCopyOrShowTheirMeanColour) {
    ImageEngine engine;
    ExtrusionBlocks(engine, 20, 0, 50, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(13, 9);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { ExtrusionBlocks(e, 4, 0, 0, 50); }), pixelsOf(*input));
    const DibPtr small = testing::pictureOf(4, 2,
                                            {0xFF000000, 0xFF0A0B0C, 0xFF102030, 0xFF102030,  //
                                             0xFF010203, 0xFF000001, 0xFF102030, 0xFF304050});
    // Each channel's mean rounded: (0 + 12 + 3 + 1 + 2) / 4 = 4 blue on the left, (96 + 2) / 4 = 0x18 red on the right.
    EXPECT_EQ(runRecorded(engine, *small, [](ImageEngine& e) { ExtrusionBlocks(e, 2, 1, 0, 0); }),
              (std::vector<uint32_t>{0xFF030304, 0xFF030304, 0xFF182838, 0xFF182838, 0xFF030304, 0xFF030304, 0xFF182838,
                                     0xFF182838}));
}

// Block size 9 on 45 x 45 gives 5 x 5 blocks, and the centre block covers rows and columns 18 to
// 26.
TEST(ExtrusionBlocksTest, RaisedBlocksShowLitAndShadedWallsAndTheMiddleTopStays) {
    ImageEngine engine;
    const DibPtr grey = createDib32(45, 45, kDibNoFill);
    for (int32_t y = 0; y < 45; ++y)
        for (int32_t x = 0; x < 45; ++x) grey->row(y)[x] = 0xFF808080u;
    auto raised = [&](int32_t random) {
        return runRecorded(engine, *grey, [=](ImageEngine& e) {
            // The fixed seed makes the random heights repeat between runs.
            SetSeed(e, 113 * 50);
            ExtrusionBlocks(e, 9, 0, 100, random);
        });
    };
    // Blocks all alike stand as one plateau: the walls between them are
    // hidden, and the flat picture stays flat.
    EXPECT_EQ(raised(0), pixelsOf(*grey));
    const std::vector<uint32_t> out = raised(100);
    ASSERT_EQ(out.size(), 45u * 45u);
    // Nothing reaches in over the block under the viewer.
    for (int32_t y = 18; y < 27; ++y)
        for (int32_t x = 18; x < 27; ++x) EXPECT_EQ(out[size_t(x + 45 * y)], 0xFF808080u) << x << "," << y;
    // Channel 0 above the grey 0x80 counts as a lit wall pixel, below it as a shaded one.
    int32_t lit = 0, shaded = 0;
    for (uint32_t p : out) {
        lit += channelOf(p, 0) > 0x80 ? 1 : 0;
        shaded += channelOf(p, 0) < 0x80 ? 1 : 0;
    }
    EXPECT_GT(lit, 0);
    EXPECT_GT(shaded, 0);
}

// Both faces must give the same bytes on one and three threads and must change the varied picture.
// Block size 0, a negative third argument and a random setting of 300 must still run on tiny
// pictures.
TEST(ExtrusionBlocksTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    for (int32_t face : {0, 1}) {
        const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) {
            SetSeed(e, 113 * 50);
            ExtrusionBlocks(e, 8, face, 100, 50);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
        EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    }
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { ExtrusionBlocks(e, 32, 0, 100, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { ExtrusionBlocks(e, 0, 1, -5, 300); }));
}

}  // namespace
}  // namespace kestrova
