/*
 * Tests SynthesisRadial, which turns the picture about its centre by an angle in degrees at a
 * given size, where 100 keeps the size. It either starts a layer with kSynthesisFirst or blends
 * the turned picture into the layers before it. First layers are checked as exact half and quarter
 * turns. Later layers are checked as rounded means with equal shares, and mirrored layers as a
 * left-right flip that makes the result symmetric.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/SynthesisRadial.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

TEST(SynthesisRadialTest, TheFirstLayerTurnsThePictureClockwiseAboutTheCentre) {
    ImageEngine engine;
    SynthesisRadial(engine, 100, 60, kSynthesisMean);
    // The angle is recorded as the second argument, arguments[1].
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 60);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::coordinatePicture(7, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    auto layer = [&](int32_t angle) {
        return runRecorded(engine, *input, [=](ImageEngine& e) { SynthesisRadial(e, 100, angle, kSynthesisFirst); });
    };
    // Angles 0 and 360 both give back the input exactly.
    EXPECT_EQ(layer(0), in);
    EXPECT_EQ(layer(360), in);
    const std::vector<uint32_t> half = layer(180), quarter = layer(90);
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            // The half turn sends (x, y) to (6 - x, 6 - y); in the quarter turn, output (0, 0)
            // reads input (0, 6), the bottom of the left column.
            EXPECT_EQ(half[size_t(x + 7 * y)], in[size_t(6 - x + 7 * (6 - y))]) << x << "," << y;
            // A clockwise quarter turn brings the left column to the top row.
            EXPECT_EQ(quarter[size_t(x + 7 * y)], in[size_t(y + 7 * (6 - x))]) << x << "," << y;
        }
}

TEST(SynthesisRadialTest, LaterLayersJoinInEqualSharesAndMirroredOnesMakeItSymmetric) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(7, 5);
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> two = runRecorded(engine, *input, [](ImageEngine& e) {
        SynthesisRadial(e, 100, 0, kSynthesisFirst);
        SynthesisRadial(e, 100, 180, kSynthesisMean);
    });
    const std::vector<uint32_t> three = runRecorded(engine, *input, [](ImageEngine& e) {
        SynthesisRadial(e, 100, 0, kSynthesisFirst);
        SynthesisRadial(e, 100, 0, kSynthesisMean);
        SynthesisRadial(e, 100, 180, kSynthesisMean);
    });
    const std::vector<uint32_t> mirrored = runRecorded(engine, *input, [](ImageEngine& e) {
        SynthesisRadial(e, 100, 0, kSynthesisFirst);
        SynthesisRadial(e, 100, 0, kSynthesisMirroredMean);
    });
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            const uint32_t a = in[size_t(x + 7 * y)], turned = in[size_t(6 - x + 7 * (4 - y))],
                           flipped = in[size_t(6 - x + 7 * y)];
            for (int ch = 0; ch < 3; ++ch) {
                // Two layers: the rounded mean; three: the second layer a copy, the third a third.
                EXPECT_EQ(channelOf(two[size_t(x + 7 * y)], ch), (channelOf(a, ch) + channelOf(turned, ch) + 1) / 2);
                // For a = 10 and turned = 20, three layers give (20 + 20 + 1) / 3 = 13, because
                // the two unturned layers weigh twice.
                EXPECT_EQ(channelOf(three[size_t(x + 7 * y)], ch),
                          (channelOf(a, ch) * 2 + channelOf(turned, ch) + 1) / 3);
                EXPECT_EQ(channelOf(mirrored[size_t(x + 7 * y)], ch),
                          (channelOf(a, ch) + channelOf(flipped, ch) + 1) / 2);
            }
            // Averaging with the horizontal flip leaves every row symmetric: pixel x equals pixel
            // 6 - x.
            EXPECT_EQ(mirrored[size_t(x + 7 * y)], mirrored[size_t(6 - x + 7 * y)]) << x << "," << y;
        }
}

TEST(SynthesisRadialTest, AShrunkLayerFoldsBackAndStillFillsThePicture) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(31, 23);
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { SynthesisRadial(e, 10, 45, kSynthesisFirst); });
    ASSERT_EQ(out.size(), 31u * 23u);
    // After shrinking to size 10 and turning 45 degrees, every pixel is still fully opaque, so no
    // part of the output is left unfilled.
    for (uint32_t p : out) EXPECT_EQ(p >> 24, 255u);
    EXPECT_NE(out, pixelsOf(*input));
}

TEST(SynthesisRadialTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        for (int32_t i = 0; i < 6; ++i)
            SynthesisRadial(e, 70, i * 60, i == 0 ? kSynthesisFirst : kSynthesisMirroredMean);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) {
        SynthesisRadial(e, 200, 30, kSynthesisFirst);
        // A size of 0, an angle of -400 and a mode value of 12 must still run on tiny pictures.
        SynthesisRadial(e, 0, -400, 12);
    }));
}

}  // namespace
}  // namespace kestrova
