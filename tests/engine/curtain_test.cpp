/*
 * Tests Curtain by recording it after UseAlpha and a fixed seed, then checking the output words.
 * Closed curtains must cover every pixel with opaque red cloth. Half-open ones leave a clear
 * middle with half-covered hems and a soft shadow. Hems swung outward widen the opening at the
 * bottom and stay mirrored left to right. Uneven folds change the output but match across thread
 * counts, and degenerate settings still return one word per pixel.
 */
#include "engine/primitives/scene/Curtain.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class CurtainTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> curtain(const Dib& input, int32_t folds, int32_t open, int32_t left, int32_t right,
                                  int32_t irregular) {
        // Every call uses seed 7 and the same fifth argument, so only folds, opening, hem swings
        // and irregularity change between calls.
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            SetSeed(e, 7);
            Curtain(e, folds, open, left, right, 0x1686432, irregular);
        });
    }
};

TEST_F(CurtainTest, ClosedCurtainsCoverEveryPixelWithRedCloth) {
    const DibPtr picture = variedPicture(21, 9);
    const std::vector<uint32_t> out = curtain(*picture, 5, 0, 0, 0, 50);
    ASSERT_EQ(out.size(), 21u * 9u);
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(channelOf(out[i], 3), 255) << i;
        ASSERT_GE(channelOf(out[i], 2), channelOf(out[i], 1)) << i;  // red cloth
        ASSERT_EQ(channelOf(out[i], 1), channelOf(out[i], 0)) << i;
    }
}

TEST_F(CurtainTest, HalfOpenLeavesTheMiddleClearAndTheEdgesCovered) {
    const DibPtr picture = variedPicture(21, 9);
    const std::vector<uint32_t> out = curtain(*picture, 3, 50, 0, 0, 0);
    ASSERT_EQ(out.size(), 21u * 9u);
    for (int32_t y = 0; y < 9; ++y) {
        // Column 10 is the middle of 21; an uncovered pixel comes out as word 0, not the input
        // colour.
        EXPECT_EQ(out[size_t(y * 21 + 10)], 0u) << y;
        EXPECT_EQ(channelOf(out[size_t(y * 21)], 3), 255) << y;
        EXPECT_EQ(channelOf(out[size_t(y * 21 + 20)], 3), 255) << y;
        // The hems at 5 and 15 are half covered; a soft shadow falls just inside the opening.
        EXPECT_EQ(channelOf(out[size_t(y * 21 + 5)], 3), 128) << y;
        // Column 6 is just inside the hem at 5, where the shadow is partly opaque.
        EXPECT_GT(channelOf(out[size_t(y * 21 + 6)], 3), 0) << y;
        EXPECT_LT(channelOf(out[size_t(y * 21 + 6)], 3), 128) << y;
    }
}

TEST_F(CurtainTest, HemsSwungOutwardOpenTheBottomWiderAndStayMirrored) {
    const DibPtr picture = variedPicture(21, 9);
    const std::vector<uint32_t> out = curtain(*picture, 4, 30, -40, 40, 0);
    ASSERT_EQ(out.size(), 21u * 9u);
    // Counts the fully clear pixels in row y.
    const auto clear = [&](int32_t y) {
        int32_t n = 0;
        for (int32_t x = 0; x < 21; ++x) n += channelOf(out[size_t(y * 21 + x)], 3) == 0;
        return n;
    };
    // With the left hem swung -40 and the right +40, the bottom row has more clear pixels than the
    // top row.
    EXPECT_GT(clear(8), clear(0));
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 21; ++x)
            ASSERT_EQ(out[size_t(y * 21 + x)], out[size_t(y * 21 + 20 - x)]) << x << ", " << y;
}

TEST_F(CurtainTest, UnevenFoldsDependOnTheSeedAndNotOnTheThreads) {
    const DibPtr picture = variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 31);
        Curtain(e, 11, 50, -10, 10, 0x1686432, 80);
    });
    ASSERT_EQ(runs.oneThread.size(), 97u * 61u);
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Irregularity 80 must change the output compared with 0, so the uneven folds take effect.
    EXPECT_NE(curtain(*picture, 11, 50, -10, 10, 80), curtain(*picture, 11, 50, -10, 10, 0));
}

TEST_F(CurtainTest, DegenerateSettingsAndPicturesRunWithoutFaults) {
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{9, 1}}) {
        const DibPtr picture = variedPicture(w, h);
        // Folds and openings include negative, zero and values past 100, on pictures one pixel
        // wide or high.
        for (int32_t folds : {-3, 0, 1, 500})
            for (int32_t open : {-20, 0, 100, 300})
                EXPECT_EQ(curtain(*picture, folds, open, -100, 100, 100).size(), size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
