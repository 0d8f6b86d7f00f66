#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/RippleRings.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(RippleRingsTest, CopiesAtDoseZeroAndKeepsTheCentreAndTheOutside) {
    ImageEngine engine;
    RippleRings(engine, 100, 50, 50, 8, 8, 2, 3);
    EXPECT_EQ(engine.run.steps.records[0].arguments[5], 2);
    EXPECT_EQ(engine.run.steps.records[0].arguments[6], 3);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(11, 11);
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (int32_t direction = 0; direction < 3; ++direction) {
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { RippleRings(e, 100, 50, 0, 4, 8, direction, 0); }),
                  in)
            << direction;
        for (int32_t shape = 0; shape < 4; ++shape) {
            const std::vector<uint32_t> out = runRecorded(
                engine, *input, [=](ImageEngine& e) { RippleRings(e, 100, 50, 100, 3, 8, direction, shape); });
            EXPECT_EQ(out[5 + 5 * 11], in[5 + 5 * 11]) << "the centre stays: " << direction << " " << shape;
            EXPECT_EQ(out[0], in[0]) << "a corner lies outside the zone: " << direction << " " << shape;
            EXPECT_NE(out, in) << direction << " " << shape;
        }
    }
}

TEST(RippleRingsTest, RingsAreRoundAndRunInBands) {
    ImageEngine engine;
    // On a picture that is its own quarter turn, round rings give a picture
    // that still is; moving in and out also keeps the mirror images.
    const DibPtr mirrored = testing::mirroredPicture(15, 15);
    for (int32_t direction = 0; direction < 3; ++direction) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *mirrored, [=](ImageEngine& e) { RippleRings(e, 100, 50, 100, 3, 8, direction, 0); });
        EXPECT_TRUE(testing::turnsIntoItself(out, 15)) << direction;
        if (direction != 1) {
            EXPECT_TRUE(testing::mirrors(out, 15, 15, true)) << direction;
        }
    }
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *varied, [](ImageEngine& e) { RippleRings(e, 150, 30, 60, 8, 5, 1, 3); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RippleRings(e, 0, 0, 100, 0, 0, 0, 3); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RippleRings(e, 400, 100, 100, 36, 36, 7, 9); }));
}

}  // namespace
}  // namespace kestrova
