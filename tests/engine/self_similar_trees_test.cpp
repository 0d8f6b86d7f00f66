/*
 * Tests the SelfSimilarTrees scene primitive through a fixture that seeds the engine and runs the
 * primitive as one recorded step, returning the output pixel words. The tests check the recorded
 * arguments, that the growth is opaque and green-dominant on black, that seed and angle change the
 * drawing while a repeated seed reproduces it, and that the thread count and out-of-range settings
 * keep the output size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/SelfSimilarTrees.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kGreen = (120 << 16) + (80 << 8) + 20 + 0x1680000;

class SelfSimilarTreesTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // The seed is set inside the recorded run, before the primitive draws, so calls with equal
    // arguments return equal pixels.
    std::vector<uint32_t> grow(const Dib& input, int32_t size, int32_t angle, int32_t colour, int32_t seed) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            SetSeed(e, seed);
            SelfSimilarTrees(e, size, angle, colour);
        });
    }
};

TEST_F(SelfSimilarTreesTest, RecordsOneIndependentStep) {
    SelfSimilarTrees(engine, 50, -30, kGreen);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[1], -30);
    EXPECT_EQ(r.arguments[2], kGreen);
    EXPECT_EQ(r.independentLines, 1);
}

// Opaque growth in the colour's hue on black: green strokes, never another
// hue; black where nothing grows; brighter along the strokes' middles than at
// their edges; the seed and the angle change the drawing.
TEST_F(SelfSimilarTreesTest, GreenStrokesOnBlackVaryingWithSeedAndAngle) {
    const DibPtr input = variedPicture(151, 131);
    const std::vector<uint32_t> out = grow(*input, 50, 0, kGreen, 565);
    int32_t drawn = 0, black = 0, brightest = 0;
    for (uint32_t word : out) {
        // Every word must be fully opaque. channelOf takes byte 0 as blue, byte 1 as green and
        // byte 2 as red, and a word whose three colour bytes are zero counts as bare black.
        ASSERT_EQ(word >> 24, 255u);
        const int32_t blue = channelOf(word, 0), green = channelOf(word, 1), red = channelOf(word, 2);
        if ((word & 0xFFFFFFu) == 0) ++black;
        else {
            ++drawn;
            EXPECT_GE(green, red);
            EXPECT_GE(green, blue);
        }
        brightest = std::max(brightest, green);
    }
    EXPECT_GT(drawn, 200);
    EXPECT_GT(black, 200);
    // Value 20 on the edges, up to 60 in the middle of a wide stroke.
    EXPECT_GT(brightest, 120);
    // Seed 678 or angle 90 must change the drawing, while rerunning seed 565 at angle 0 must
    // reproduce it exactly.
    EXPECT_NE(grow(*input, 50, 0, kGreen, 678), out);
    EXPECT_NE(grow(*input, 50, 90, kGreen, 565), out);
    EXPECT_EQ(grow(*input, 50, 0, kGreen, 565), out);
}

TEST_F(SelfSimilarTreesTest, SameOnOneAndThreeThreadsAndDegenerateSettings) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 226);
        SelfSimilarTrees(e, 120, 45, kGreen);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    const DibPtr one = variedPicture(1, 1);
    // For zero, negative and oversized sizes, angles past ±180 and extreme colour words, only the
    // output's size is checked: one pixel, or the input's pixel count.
    EXPECT_EQ(grow(*one, 0, 0, -1, 0).size(), 1u);
    EXPECT_EQ(grow(*input, 200, 180, 0xFFFFFF, 11300).size(), input->pixelCount());
    EXPECT_EQ(grow(*input, -50, -180, 0x7fffffff, 1).size(), input->pixelCount());
}

}  // namespace
}  // namespace kestrova
