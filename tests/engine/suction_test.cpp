/*
 * Tests the Suction warp step. It records its strength as argument 0 with independent lines and
 * copies the picture at strength 0. At strength 100 on a 9 x 9 picture it keeps the centre pixel
 * and two opposite corners while changing the rest. A mirror-symmetric picture checks that the
 * swirl keeps quarter-turn symmetry but loses the mirror, and a varied picture checks for equal
 * bytes on one and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/Suction.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(SuctionTest, DrawsInRoundTheCentreAndKeepsTheFarCorners) {
    ImageEngine engine;
    Suction(engine, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { Suction(e, 0); }), in);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { Suction(e, 100); });
    // Index 4 + 4 * 9 is the centre (4, 4); indices 0 and 8 + 8 * 9 are the top-left and
    // bottom-right corners.
    EXPECT_EQ(out[4 + 4 * 9], in[4 + 4 * 9]);
    EXPECT_EQ(out[0], in[0]);
    EXPECT_EQ(out[8 + 8 * 9], in[8 + 8 * 9]);
    EXPECT_NE(out, in);
    // A swirl is round but turns one way: it keeps a quarter turn, not a mirror image.
    const DibPtr mirrored = testing::mirroredPicture(13, 13);
    const std::vector<uint32_t> swirl = runRecorded(engine, *mirrored, [](ImageEngine& e) { Suction(e, 80); });
    EXPECT_TRUE(testing::turnsIntoItself(swirl, 13));
    EXPECT_FALSE(testing::mirrors(swirl, 13, 13, false));
}

TEST(SuctionTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { Suction(e, 50); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Suction(e, 100); }));
    // A negative strength of -40 must also run on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Suction(e, -40); }));
}

}  // namespace
}  // namespace kestrova
