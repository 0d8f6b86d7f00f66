/*
 * Tests TearStrips, which draws strip number index of a division of the picture at an angle, torn
 * from the rest. The strips helper records alpha, a transparent background and a fixed seed, then
 * one step per strip, so opaque pixels mark what the strips cover. The tests check each strip's
 * share of the picture and which side upright strips hold. They also check that pixels outside a
 * strip keep the input when no background is set, and that one and three threads give equal bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tear/TearStrips.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

// Strips `from` .. `to` - 1 of `division`, over a transparent background.
std::vector<uint32_t> strips(ImageEngine& engine, const Dib& input, int32_t division, int32_t from, int32_t to,
                             int32_t angle) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        SetBackground(e, -1);
        // The seed is fixed so that repeated runs tear the same edges.
        SetSeed(e, 113 * 63);
        for (int32_t i = from; i < to; ++i) TearStrips(e, division, i, angle);
    });
}

size_t opaqueCount(const std::vector<uint32_t>& pixels) {
    size_t n = 0;
    // Counts fully opaque pixels, which are the ones some strip covered.
    for (uint32_t p : pixels) n += channelOf(p, 3) == 255;
    return n;
}

TEST(TearStripsTest, EachStripCoversItsShareOfThePicture) {
    ImageEngine engine;
    TearStrips(engine, 4, 2, 15);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 2);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(80, 60);
    const size_t all = 80 * 60;
    for (int32_t i = 0; i < 4; ++i) {
        const std::vector<uint32_t> one = strips(engine, *input, 4, i, i + 1, 0);
        // Each of the four strips covers between 15 and 35 percent of 4800 pixels, that is between
        // 720 and 1680.
        EXPECT_GT(opaqueCount(one), all * 15 / 100) << i;
        EXPECT_LT(opaqueCount(one), all * 35 / 100) << i;
    }
    // Upright strips: the first holds the left side's middle, the last the right's.
    const std::vector<uint32_t> first = strips(engine, *input, 4, 0, 1, 0);
    const std::vector<uint32_t> last = strips(engine, *input, 4, 3, 4, 0);
    // On row 30, x = 6 lies in the leftmost strip and x = 73 in the rightmost.
    EXPECT_EQ(channelOf(first[size_t(6 + 80 * 30)], 3), 255);
    EXPECT_EQ(channelOf(first[size_t(73 + 80 * 30)], 3), 0);
    EXPECT_EQ(channelOf(last[size_t(73 + 80 * 30)], 3), 255);
    EXPECT_EQ(channelOf(last[size_t(6 + 80 * 30)], 3), 0);
    // Together they cover most of it, torn apart with gaps between them.
    const size_t together = opaqueCount(strips(engine, *input, 4, 0, 4, 0));
    // All four strips together cover more than 3360 of the 4800 pixels, but not every one of them.
    EXPECT_GT(together, all * 70 / 100);
    EXPECT_LT(together, all);
}

TEST(TearStripsTest, WhatLiesOffTheStripStaysAsItWas) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(80, 60);
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        // No SetBackground call is made here, so pixels that strip 0 does not cover keep the
        // input.
        SetSeed(e, 113);
        TearStrips(e, 4, 0, 0);
    });
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 60; x < 80; ++x) EXPECT_EQ(out[size_t(x + 80 * y)], in[size_t(x + 80 * y)]) << x << "," << y;
    EXPECT_NE(out, in);
}

TEST(TearStripsTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        UseAlpha(e);
        SetBackground(e, -1);
        SetSeed(e, 113 * 4);
        for (int32_t i = 0; i < 3; ++i) TearStrips(e, 3, i, 35);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { TearStrips(e, 8, 7, 90); }));
    // Division 0, index -3 and angle -400 must still run on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { TearStrips(e, 0, -3, -400); }));
}

}  // namespace
}  // namespace kestrova
