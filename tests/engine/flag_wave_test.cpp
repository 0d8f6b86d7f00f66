#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/FlagWave.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(FlagWaveTest, StillClothIsThePictureAndThePoleStaysStill) {
    ImageEngine engine;
    FlagWave(engine, 1, 50, 50, 40, 0, 20);
    EXPECT_EQ(engine.run.steps.records[0].arguments[5], 20);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(16, 12);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 1, 0, 0, 40, 0, 20); }), in);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 0, 0, 0, 40, 30, 100); }), in);
    // Held at the pole, without wrinkles or light, the left column keeps its pixels.
    const std::vector<uint32_t> held =
        runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 1, 100, 0, 40, 0, 0); });
    for (int32_t y = 0; y < 12; ++y) EXPECT_EQ(held[size_t(16 * y)], in[size_t(16 * y)]) << y;
    EXPECT_NE(held, in);
    // A free cloth waves as much near the pole as anywhere: the fourth
    // column moves farther than the held one's.
    const std::vector<uint32_t> free =
        runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 0, 100, 0, 40, 0, 0); });
    int32_t heldMoved = 0, freeMoved = 0;
    for (int32_t y = 0; y < 12; ++y) {
        heldMoved += std::abs(channelOf(held[size_t(3 + 16 * y)], 1) - channelOf(in[size_t(3 + 16 * y)], 1));
        freeMoved += std::abs(channelOf(free[size_t(3 + 16 * y)], 1) - channelOf(in[size_t(3 + 16 * y)], 1));
    }
    EXPECT_GT(freeMoved, heldMoved);
    EXPECT_GT(heldMoved, 0);
}

TEST(FlagWaveTest, LightShadesTheSlopesAndKeepsAlpha) {
    ImageEngine engine;
    const DibPtr grey = testing::pictureOf(32, 8, {});
    for (int32_t i = 0; i < 32 * 8; ++i) grey->pixels[i] = testing::opaque(128, 128, 128);
    // Upright wrinkles only: grey cloth stays grey where flat and turns
    // lighter and darker on the slopes, each column alike.
    const std::vector<uint32_t> out =
        runRecorded(engine, *grey, [](ImageEngine& e) { FlagWave(e, 0, 0, 100, 40, 0, 100); });
    int32_t lighter = 0, darker = 0;
    for (int32_t x = 0; x < 32; ++x) {
        const uint32_t top = out[size_t(x + 32)];
        EXPECT_EQ(channelOf(top, 3), 255);
        EXPECT_EQ(channelOf(top, 0), channelOf(top, 2)) << "grey stays grey";
        EXPECT_EQ(top, out[size_t(x + 32 * 6)]) << "upright wrinkles shade whole columns";
        lighter += channelOf(top, 1) > 128, darker += channelOf(top, 1) < 128;
    }
    EXPECT_GT(lighter, 0);
    EXPECT_GT(darker, 0);
}

TEST(FlagWaveTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *varied, [](ImageEngine& e) { FlagWave(e, 1, 50, 50, 40, 30, 20); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FlagWave(e, 1, 100, 100, 10, -180, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FlagWave(e, 0, 100, 100, 0, 180, 100); }));
}

}  // namespace
}  // namespace kestrova
