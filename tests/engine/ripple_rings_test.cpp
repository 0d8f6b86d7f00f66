#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/RippleRings.h"
#include "tests/engine/EdgeFixture.h"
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

// Rings show even where the water mirrors a flat colour: each ring's slope
// facing the middle is lit, the one beyond in shadow. On a 21 x 21 grey 128
// picture with 2 rings at dose 50 the zone distance is a tenth per column;
// the shade table, read at entry trunc(E x 4096), holds
// 200 x 0.5 x sin(4 pi E) x (1 - E): 47 at E = 0.2 (128 + 127 x 47 / 256 = 151)
// and -41 at E = 0.3 (128 - 128 x 41 / 256 = 108). The centre and the corner
// outside the zone are not shaded.
TEST(RippleRingsTest, RingsShowAsLightAndShadowOnAFlatPicture) {
    ImageEngine engine;
    const DibPtr grey = testing::greyPicture(21, 21, [](int32_t, int32_t) { return 128; });
    const std::vector<uint32_t> out =
        runRecorded(engine, *grey, [](ImageEngine& e) { RippleRings(e, 100, 50, 50, 2, 8, 2, 0); });
    ASSERT_EQ(out.size(), 441u);
    EXPECT_EQ(out[12 + 21 * 10], 0xFF979797u) << "lit";
    EXPECT_EQ(out[10 + 21 * 13], 0xFF6C6C6Cu) << "in shadow";
    EXPECT_EQ(out[10 + 21 * 10], 0xFF808080u) << "the centre";
    EXPECT_EQ(out[0], 0xFF808080u) << "outside the zone";
}

}  // namespace
}  // namespace kestrova
