#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/RingLens.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(RingLensTest, OnlyTheRingMovesAndItsMiddleMagnifies) {
    ImageEngine engine;
    RingLens(engine, 100, 50, 100, 50, 20, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[4], 20);
    EXPECT_EQ(engine.run.steps.records[0].arguments[5], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(21, 21);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RingLens(e, 100, 0, 200, 50, 100, 0); }), in);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RingLens(e, 100, 50, 0, 50, 0, 0); }), in);
    // The ring's middle runs at 10 pixels from the centre (10, 10), the
    // ring 5 pixels wide.
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { RingLens(e, 100, 50, 200, 50, 0, 0); });
    auto red = [](uint32_t p) { return channelOf(p, 2); };
    EXPECT_EQ(out[10 + 10 * 21], in[10 + 10 * 21]) << "inside the ring";
    EXPECT_EQ(out[17 + 10 * 21], in[17 + 10 * 21]) << "inside the ring";
    EXPECT_EQ(out[10 + 0 * 21], in[10 + 0 * 21]) << "its middle";
    EXPECT_EQ(out[0], in[0]) << "outside the ring";
    EXPECT_EQ(out[20 + 10 * 21], in[20 + 10 * 21]) << "its middle";
    EXPECT_GT(red(out[19 + 10 * 21]), red(in[19 + 10 * 21])) << "magnified: reads nearer the middle line";
    EXPECT_GT(red(out[18 + 10 * 21]), red(in[18 + 10 * 21])) << "magnified: reads nearer the middle line";
    const DibPtr mirrored = testing::mirroredPicture(21, 21);
    const std::vector<uint32_t> ring =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { RingLens(e, 80, 60, 150, 50, 50, 0); });
    EXPECT_TRUE(testing::mirrors(ring, 21, 21, true));
    EXPECT_TRUE(testing::turnsIntoItself(ring, 21));
}

TEST(RingLensTest, TheFrameDarkensTheRimsOfTheGlass) {
    ImageEngine engine;
    const DibPtr grey = testing::pictureOf(21, 21, {});
    for (int32_t i = 0; i < 21 * 21; ++i) grey->pixels[i] = testing::opaque(200, 200, 200);
    const std::vector<uint32_t> out = runRecorded(engine, *grey, [](ImageEngine& e) { RingLens(e, 100, 50, 0, 50, 100, 0); });
    EXPECT_EQ(out[20 + 10 * 21], testing::opaque(200, 200, 200)) << "the middle of the glass";
    EXPECT_EQ(out[10 + 10 * 21], testing::opaque(200, 200, 200)) << "inside the ring";
    EXPECT_EQ(out[17 + 10 * 21], testing::opaque(200, 200, 200)) << "inside the ring";
    EXPECT_LT(channelOf(out[18 + 10 * 21], 1), channelOf(out[19 + 10 * 21], 1)) << "darker towards the inner rim";
    EXPECT_LT(channelOf(out[19 + 10 * 21], 1), 200);
}

TEST(RingLensTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *varied, [](ImageEngine& e) { RingLens(e, 100, 50, 100, 30, 40, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RingLens(e, 0, 100, 200, 0, 100, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RingLens(e, 200, 100, 200, 100, 100, 1); }));
}

}  // namespace
}  // namespace kestrova
