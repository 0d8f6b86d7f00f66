/*
 * Tests the SoapBubbles primitive through recorded runs on varied pictures. The fixture helper
 * records UseAlpha before each run, so the film's coverage appears in the top byte of every output
 * pixel. The tests check the step record, the film's alpha at the middle, rim and outside of the
 * large bubble, and how brightness and hue change the rim's colour. A last test checks that one
 * and three threads give the same bytes, and that extreme settings still return one word per input
 * pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/SoapBubbles.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class SoapBubblesTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // UseAlpha is recorded before SoapBubbles so that the output keeps the alpha the film
    // produces; without it the top byte could not be compared.
    std::vector<uint32_t> bubbles(const Dib& input, int32_t size, int32_t brightness, int32_t hue) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            SoapBubbles(e, size, brightness, hue); });
    }
};

TEST_F(SoapBubblesTest, RecordsOneIndependentStep) {
    SoapBubbles(engine, 50, 0, -1);
    // The third argument is the hue; -1 must be stored as given.
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], -1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
}

// The large bubble of radius 50 around (100, 100): nearly clear in the middle,
// strongly coloured at the rim, clear outside every bubble; the rim's colours
// change along it as the film's thickness does.
TEST_F(SoapBubblesTest, ClearMiddleColouredRimClearOutside) {
    const DibPtr input = variedPicture(201, 201);
    const std::vector<uint32_t> out = bubbles(*input, 50, 0, -1);
    // Indices are x + y * 201 in row-major order; rows 52 and 148 lie 2 pixels inside the rim of
    // the radius-50 bubble centred on row 100.
    const uint32_t middle = out[100 + 100 * 201], top = out[100 + 52 * 201], bottom = out[100 + 148 * 201];
    EXPECT_LT(middle >> 24, 60u);
    EXPECT_GT(top >> 24, 120u);
    EXPECT_GT(bottom >> 24, 120u);
    // Only the low 24 colour bits are compared, so alpha cannot make the two rim pixels differ.
    EXPECT_NE(top & 0xFFFFFFu, bottom & 0xFFFFFFu);
    EXPECT_EQ(out[0] >> 24, 0u);
    // Column 200 is 100 pixels from the centre, twice the radius.
    EXPECT_EQ(out[200 + 100 * 201] >> 24, 0u);
    // Brightness lifts the film; a hue changes its colours.
    const uint32_t brighter = bubbles(*input, 50, 80, -1)[100 + 148 * 201];
    // The sum of the three colour channels stands for how bright the film is.
    EXPECT_GT(channelOf(brighter, 0) + channelOf(brighter, 1) + channelOf(brighter, 2),
              channelOf(bottom, 0) + channelOf(bottom, 1) + channelOf(bottom, 2));
    EXPECT_NE(bubbles(*input, 50, 0, 120)[100 + 148 * 201], bottom);
}

TEST_F(SoapBubblesTest, SameOnOneAndThreeThreadsAndDegenerateSettings) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        SoapBubbles(e, 70, 30, 200); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    const DibPtr one = variedPicture(1, 1);
    // Only the output size is checked here; size 0 on a single pixel must still yield exactly one
    // word.
    EXPECT_EQ(bubbles(*one, 0, -1000, -100).size(), 1u);
    EXPECT_EQ(bubbles(*input, 1000, 1000, 1000).size(), input->pixelCount());
}

}  // namespace
}  // namespace kestrova
