/*
 * Checks the SpiderWeb scene step. It confirms the step is recorded once with its arguments, and
 * it checks the rendered output from runRecorded for colour, layout, thread independence and
 * degenerate inputs. The fixture holds one engine, which the helper reuses for every render.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/SpiderWeb.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class SpiderWebTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Captures the three settings by value and returns the output pixels as 32-bit words, one per
    // input pixel.
    std::vector<uint32_t> web(const Dib& input, int32_t size, int32_t turns, int32_t spokes) {
        return runRecorded(engine, input, [=](ImageEngine& e) { SpiderWeb(e, size, turns, spokes); });
    }
};

TEST_F(SpiderWebTest, RecordsOneIndependentStep) {
    SpiderWeb(engine, 100, 14, 7);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(r.arguments[0], 100);
    EXPECT_EQ(r.arguments[1], 14);
    EXPECT_EQ(r.arguments[2], 7);
    // Calling the step outside execution adds exactly one record, with the arguments stored in
    // call order.
    EXPECT_EQ(r.independentLines, 1);
}

// Grey threads on black, opaque: the hub where the spokes meet is lit, the
// corners beyond the web's reach are black, and walking round a circle half
// way out crosses every spoke as a separate bright run.
TEST_F(SpiderWebTest, DrawsSpokesMeetingAtTheCentreOnBlack) {
    const DibPtr input = variedPicture(121, 121);
    for (int32_t spokes : {3, 7, 12}) {
        SCOPED_TRACE(spokes);
        const std::vector<uint32_t> out = web(*input, 80, 3, spokes);
        ASSERT_EQ(out.size(), input->pixelCount());
        for (uint32_t word : out) {
            // Alpha 255 and equal channels 0, 1 and 2 on every pixel mean the output is opaque
            // grey whatever the input colours.
            EXPECT_EQ(word >> 24, 255u);
            EXPECT_EQ(channelOf(word, 0), channelOf(word, 1));
            EXPECT_EQ(channelOf(word, 1), channelOf(word, 2));
        }
        // Index 60 + 60 * 121 is the centre (60, 60) of the 121-wide picture.
        EXPECT_GT(channelOf(out[60 + 60 * 121], 0), 200);
        // The mask drops alpha, so only the colour of the corners (0, 0) and (120, 120) must be
        // black.
        EXPECT_EQ(out[0] & 0xFFFFFFu, 0u);
        EXPECT_EQ(out[120 + 120 * 121] & 0xFFFFFFu, 0u);
        // A circle between two rounds of the spiral crosses only the spokes.
        int32_t runs = 0;
        bool lit = false;
        const int32_t samples = 2000;
        // Samples run from 0 to 2000 inclusive, so the last point returns to angle 0 and closes
        // the circle of radius 9.5 around (60, 60).
        for (int32_t i = 0; i <= samples; ++i) {
            const double a = 2 * 3.14159265358979 * i / samples;
            const int32_t x = int32_t(std::lround(60 + 9.5 * std::cos(a))), y = int32_t(std::lround(60 + 9.5 * std::sin(a)));
            const bool now = channelOf(out[size_t(x + y * 121)], 0) > 100;
            // A run is counted only on a dark-to-lit change after the first sample.
            if (now && !lit && i > 0) ++runs;
            lit = now;
        }
        // A spoke lit at angle 0 is never counted, because it starts lit and is still lit when the
        // circle closes. That is why one fewer than the spoke count is allowed.
        EXPECT_GE(runs, spokes - 1);
    }
}

TEST_F(SpiderWebTest, MoreRoundsDrawMoreThread) {
    const DibPtr input = variedPicture(101, 81);
    auto lit = [&](int32_t turns) {
        int32_t n = 0;
        // A pixel counts as thread when channel 0 is above 64.
        for (uint32_t word : web(*input, 100, turns, 7)) n += channelOf(word, 0) > 64;
        return n;
    };
    EXPECT_GT(lit(14), lit(3));
}

TEST_F(SpiderWebTest, SameOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { SpiderWeb(e, 120, 9, 11); });
    // A non-empty result keeps the equality below from passing on two empty outputs.
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

TEST_F(SpiderWebTest, DegenerateSettingsAndPicturesDoNotFail) {
    // Only the output size is checked, across 1x1, 1x9 and 9x1 pictures with zero, negative,
    // oversized and large settings.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        const DibPtr input = variedPicture(w, h);
        for (auto [size, turns, spokes] : {std::tuple{0, 0, 0}, std::tuple{-5, 100, 200}, std::tuple{200, 18, 18}})
            EXPECT_EQ(web(*input, size, turns, spokes).size(), input->pixelCount());
    }
}

}  // namespace
}  // namespace kestrova
