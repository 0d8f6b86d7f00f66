/*
 * Tests the Ripples warp: what the recorded step holds, that dose zero copies the picture, that
 * the middle pixel stays at full dose, that the rings are symmetric, that one and three threads
 * give the same bytes, and that tiny pictures run. Each check records a step and runs it through
 * `runRecorded` or the threaded helper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/Ripples.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(RipplesTest, CopiesAtDoseZeroKeepsTheCentreAndMakesRings) {
    ImageEngine engine;
    // Only recorded, not run: the second argument lands in slot 1 and the step is marked as having
    // independent lines.
    Ripples(engine, 16, 120, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 120);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // A third argument of 0 (the dose) leaves every pixel as it was.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { Ripples(e, 16, 120, 0); }), in);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { Ripples(e, 8, 0, 100); });
    // Pixel (4, 4) is the middle of the 9 x 9 picture, so it keeps its value at full dose.
    EXPECT_EQ(out[4 + 4 * 9], in[4 + 4 * 9]);
    EXPECT_NE(out, in);
    // Rings: with the movement along the radius a picture that mirrors both
    // ways still does, and so does one turned a quarter (the same distances).
    const DibPtr mirrored = testing::mirroredPicture(13, 13);
    for (int32_t angle : {0, 90, 180}) {
        const std::vector<uint32_t> rings =
            runRecorded(engine, *mirrored, [=](ImageEngine& e) { Ripples(e, 8, angle, 100); });
        // At angle 90 the pixels move across the radius rather than along it, so only the
        // quarter-turn check applies.
        if (angle != 90) {
            EXPECT_TRUE(testing::mirrors(rings, 13, 13, true)) << angle;
        }
        EXPECT_TRUE(testing::turnsIntoItself(rings, 13)) << angle;
    }
}

TEST(RipplesTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { Ripples(e, 16, 120, 50); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // The extremes, a full 360 and a negative angle with 0 as the first argument, must still run
    // on the smallest pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Ripples(e, 32, 360, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Ripples(e, 0, -45, 100); }));
}

}  // namespace
}  // namespace kestrova
