/*
 * Tests FencePattern with alpha in use: grey wooden boards with fully clear gaps between them,
 * rails across the picture that close those gaps and darken the boards just below, identical
 * output on one and three threads, and full-sized output for degenerate settings on one-pixel
 * pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/FencePattern.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Records UseAlpha before the fence so that gap pixels can be checked as the whole word 0.
std::vector<uint32_t> fence(ImageEngine& engine, const Dib& input, int32_t boards, int32_t rails) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        FencePattern(e, boards, rails);
    });
}

// With 4 boards across 40 columns, columns 3 to 6 of each board must be opaque grey with equal
// channels between 40 and 220.
TEST(FencePatternTest, BoardsAreGreyWoodWithClearGapsBetween) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(40, 10);
    const std::vector<uint32_t> out = fence(engine, *picture, 4, 0);
    ASSERT_EQ(out.size(), 400u);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t board = 0; board < 4; ++board) {
            // Each board's pitch of 10 columns: the outer columns are gap, the middle ones wood.
            EXPECT_EQ(out[size_t(y * 40 + board * 10)], 0u) << board;
            EXPECT_EQ(out[size_t(y * 40 + board * 10 + 9)], 0u) << board;
            for (int32_t x = board * 10 + 3; x <= board * 10 + 6; ++x) {
                const uint32_t w = out[size_t(y * 40 + x)];
                EXPECT_EQ(channelOf(w, 3), 255) << x;
                EXPECT_EQ(channelOf(w, 0), channelOf(w, 1)) << x;
                EXPECT_EQ(channelOf(w, 1), channelOf(w, 2)) << x;
                EXPECT_GE(channelOf(w, 0), 40) << x;
                EXPECT_LE(channelOf(w, 0), 220) << x;
            }
        }
    }
}

// A run without rails on the same picture serves as the baseline for the shading check.
TEST(FencePatternTest, RailsCrossTheGapsAndShadeTheBoardsBelowThem) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(40, 20);
    const std::vector<uint32_t> out = fence(engine, *picture, 4, 2);
    const std::vector<uint32_t> bare = fence(engine, *picture, 4, 0);
    ASSERT_EQ(out.size(), 800u);
    // Rails at rows 5 and 15 close the gap column 0; rows 0 and 10 stay open.
    EXPECT_EQ(channelOf(out[5 * 40], 3), 255);
    EXPECT_EQ(channelOf(out[15 * 40], 3), 255);
    EXPECT_EQ(out[0], 0u);
    EXPECT_EQ(out[10 * 40], 0u);
    // Just below a rail the board is darker than without rails.
    EXPECT_LT(channelOf(out[7 * 40 + 5], 0), channelOf(bare[7 * 40 + 5], 0));
}

TEST(FencePatternTest, LinesAreIndependentAndDegenerateSettingsRun) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) {
        UseAlpha(e);
        FencePattern(e, 7, 4);
    });
    ASSERT_EQ(runs.oneThread.size(), 97u * 61u);
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Pictures one pixel wide or tall, with settings from -1 up to 100000, must each still give
    // one output word per pixel.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        const DibPtr small = variedPicture(w, h);
        for (const auto& [boards, rails] :
             {std::pair{-1, -1}, std::pair{0, 0}, std::pair{16, 16}, std::pair{100000, 100000}})
            EXPECT_EQ(fence(engine, *small, boards, rails).size(), size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
