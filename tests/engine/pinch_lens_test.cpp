#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/PinchLens.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(PinchLensTest, FactorPullsInsideTheZoneAndKeepsItsEdge) {
    struct Row {
        double E;
        int32_t multiplier, steps;
        double factor;
    } rows[] = {
        {0, 100, 0, 1.375},       {0, 800, 0, 4},       {0, -100, 0, 0.625},        {0, 0, 0, 1},
        {1, 800, 0, 1},           {1.5, 800, 0, 1},     {0.5, 100, 0, 1.09375},     {0, 5000, 0, 4},
        {0.3, 100, 4, 1.2109375}, {0.99, 100, 4, 1.0234375},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(PinchFactor(r.E, r.multiplier, r.steps), r.factor) << r.E;
    for (int32_t multiplier : {-100, 100, 800}) {
        double previous = 0;
        for (double E = 0.01; E <= 1; E += 0.01) {
            EXPECT_GT(E * PinchFactor(E, multiplier, 0), previous) << "in order outwards: " << multiplier;
            previous = E * PinchFactor(E, multiplier, 0);
        }
    }
}

TEST(PinchLensTest, PullsTowardsTheCentreWhichStaysAndMirrors) {
    ImageEngine engine;
    PinchLens(engine, 100, 50, 300, 8, 3, 2, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[6], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { PinchLens(e, 100, 50, 0, 8, 0, 0, 0); }), in);
    for (int32_t shape = 0; shape < 4; ++shape) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { PinchLens(e, 100, 50, 400, 8, shape, 0, 0); });
        EXPECT_EQ(out[4 + 4 * 9], in[4 + 4 * 9]) << "the centre stays: " << shape;
        // Right of the centre the pixel shows what lay farther right, above
        // it what lay farther up.
        EXPECT_GT(channelOf(out[6 + 4 * 9], 2), channelOf(in[6 + 4 * 9], 2)) << shape;
        EXPECT_LT(channelOf(out[4 + 2 * 9], 1), channelOf(in[4 + 2 * 9], 1)) << shape;
        EXPECT_EQ(out[0], in[0]) << "a corner lies outside the zone: " << shape;
    }
    // A negative multiplier swells the middle: right of the centre the pixel
    // shows what lay nearer.
    const std::vector<uint32_t> swollen =
        runRecorded(engine, *input, [](ImageEngine& e) { PinchLens(e, 100, 50, -100, 8, 0, 0, 0); });
    EXPECT_LT(channelOf(swollen[6 + 4 * 9], 2), channelOf(in[6 + 4 * 9], 2));
    const DibPtr mirrored = testing::mirroredPicture(11, 9);
    EXPECT_TRUE(testing::mirrors(
        runRecorded(engine, *mirrored, [](ImageEngine& e) { PinchLens(e, 150, 50, 800, 8, 0, 0, 0); }), 11, 9, true));
}

TEST(PinchLensTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *varied, [](ImageEngine& e) { PinchLens(e, 120, 30, 500, 6, 3, 0, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { PinchLens(e, 0, 0, 800, 0, 3, 0, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { PinchLens(e, 400, 100, -100, 36, 2, 5, 1); }));
}

}  // namespace
}  // namespace kestrova
