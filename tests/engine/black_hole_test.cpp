/*
 * Checks the BlackHole warp in two ways: BlackHoleRatio on its own for a table of distances and
 * strengths, and the whole effect on small pictures. The recorded step keeps the strength argument
 * and marks lines as independent. The effect leaves the picture alone when either argument is zero
 * and turns the centre black or white depending on the strength's sign. It keeps pixels outside
 * its reach and preserves symmetry, and output is the same on one and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/BlackHole.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

// The table shows a ratio of 1 at distance 0 or at 1 and beyond, and for strength 0; a strength of
// 300 gives the same ratio as 100.
TEST(BlackHoleTest, RatioBendsInsideTheReachOnly) {
    struct Row {
        double E;
        int32_t strength;
        double ratio;
    } rows[] = {{1, 100, 1}, {1.5, 100, 1}, {0.5, 0, 1}, {0.5, 100, 0.4375}, {0.5, -100, 1.5625},
                {0.5, 50, 0.859375}, {0.5, 300, 0.4375}, {0, 100, 1}};
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(BlackHoleRatio(r.E, r.strength), r.ratio) << r.E << " " << r.strength;
}

TEST(BlackHoleTest, BlackOrWhiteCoreRoundTheCentreAndTheOutsideStays) {
    ImageEngine engine;
    BlackHole(engine, 100, -50);
    // The second argument, the strength, is stored unchanged in the step record, and the step is
    // marked as working line by line.
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], -50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // A zero first argument or a zero strength must give back the input bytes.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { BlackHole(e, 0, 100); }), in);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { BlackHole(e, 100, 0); }), in);
    const std::vector<uint32_t> black = runRecorded(engine, *input, [](ImageEngine& e) { BlackHole(e, 100, 100); });
    // Index 4 + 4 * 9 is the centre pixel of the 9 x 9 picture.
    EXPECT_EQ(black[4 + 4 * 9], 0xFF000000u);
    EXPECT_EQ(black[0], in[0]) << "beyond the reach";
    const std::vector<uint32_t> white = runRecorded(engine, *input, [](ImageEngine& e) { BlackHole(e, 100, -100); });
    EXPECT_EQ(white[4 + 4 * 9], 0xFFFFFFFFu);
    EXPECT_EQ(white[0], in[0]);
    const DibPtr mirrored = testing::mirroredPicture(15, 15);
    for (int32_t strength : {60, -60}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *mirrored, [=](ImageEngine& e) { BlackHole(e, 100, strength); });
        // A symmetric input must stay mirrored and stay equal to itself under turning, for either
        // sign of strength.
        EXPECT_TRUE(testing::mirrors(out, 15, 15, true)) << strength;
        EXPECT_TRUE(testing::turnsIntoItself(out, 15)) << strength;
    }
}

TEST(BlackHoleTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { BlackHole(e, 100, 50); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Guards against equal thread outputs that come only from the effect doing nothing.
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { BlackHole(e, 200, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { BlackHole(e, 200, -100); }));
}

}  // namespace
}  // namespace kestrova
