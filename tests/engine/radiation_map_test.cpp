/*
 * Checks RadiationMap, a warp that moves pixels along rays through the picture's centre and either
 * spreads them outwards or gathers them inwards, chosen by its second argument. The tests check
 * how the step is recorded, that strength 0 copies the picture, that the centre and corners stay
 * in place, which way the samples move, that mirror and quarter-turn symmetry survive, that one
 * and three threads agree, and that tiny pictures run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/RadiationMap.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(RadiationMapTest, SpreadsOrGathersAlongRaysAndKeepsCentreAndCorners) {
    ImageEngine engine;
    // The step is recorded with the spread-or-gather flag as its second argument and marked as
    // working on independent lines.
    RadiationMap(engine, 70, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RadiationMap(e, 0, 0); }), in);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RadiationMap(e, 0, 1); }), in);
    for (int32_t inverse : {0, 1}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { RadiationMap(e, 100, inverse); });
        // The centre lies on every ray and the corners are the ends of their diagonals, so at full
        // strength all three keep their pixels.
        EXPECT_EQ(out[4 + 4 * 9], in[4 + 4 * 9]) << inverse;
        EXPECT_EQ(out[0], in[0]) << inverse;
        EXPECT_EQ(out[8 + 8 * 9], in[8 + 8 * 9]) << inverse;
        // Right of the centre: spreading shows what lay nearer, gathering what lay farther.
        if (inverse == 0) {
            // (6, 4) is on the centre's row, two pixels to its right, so its ray runs along that
            // row.
            EXPECT_LT(channelOf(out[6 + 4 * 9], 2), channelOf(in[6 + 4 * 9], 2));
        } else {
            EXPECT_GT(channelOf(out[6 + 4 * 9], 2), channelOf(in[6 + 4 * 9], 2));
        }
        EXPECT_EQ(channelOf(out[6 + 4 * 9], 1), channelOf(in[6 + 4 * 9], 1)) << "along its own ray";
        // 13 x 13 is odd, so the centre is the exact pixel (6, 6) and the rays are symmetric about
        // it.
        const DibPtr mirrored = testing::mirroredPicture(13, 13);
        const std::vector<uint32_t> rays =
            runRecorded(engine, *mirrored, [=](ImageEngine& e) { RadiationMap(e, 60, inverse); });
        EXPECT_TRUE(testing::mirrors(rays, 13, 13, true)) << inverse;
        EXPECT_TRUE(testing::turnsIntoItself(rays, 13)) << inverse;
    }
}

TEST(RadiationMapTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { RadiationMap(e, 100, 1); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // Strength 1000 is ten times the 100 used elsewhere, yet tiny pictures must still run.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RadiationMap(e, 100, 1); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RadiationMap(e, 1000, 0); }));
}

}  // namespace
}  // namespace kestrova
