/*
 * Tests the line-drawing primitive that inks edges as strokes on white paper, controlled by a
 * radius and a smoothness argument. Flat pictures must stay pure white, a step must give one
 * unbroken stroke on its dark side, and strong smoothing must bridge the gaps in a dashed line.
 * Degenerate sizes and radii must still return a full picture, and one and three threads must give
 * the same bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/edge/EdgeFlow.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::greyPicture;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class EdgeFlowTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Records a single EdgeFlow step and executes it over the input, returning the output pixels.
    // Radius and smoothness are captured by value.
    std::vector<uint32_t> run(const Dib& input, int32_t radius, int32_t smoothness) {
        return runRecorded(engine, input, [=](ImageEngine& e) { EdgeFlow(e, radius, smoothness); });
    }
};

TEST_F(EdgeFlowTest, FlatPicturesArePaper) {
    for (int32_t level : {0, 90, 255}) {
        const DibPtr flat = greyPicture(9, 7, [=](int32_t, int32_t) { return level; });
        // With no gradient there is nothing to ink: all 9 x 7 = 63 pixels come out opaque white,
        // 0xFFFFFFFF, whatever the grey level.
        EXPECT_EQ(run(*flat, 3, 10), std::vector<uint32_t>(63, 0xFFFFFFFF)) << level;
    }
}

TEST_F(EdgeFlowTest, StepEdgeDrawsAnUnbrokenLineOnItsDarkSide) {
    // Dark left, light right: every row is inked just left of the step and
    // nowhere away from it; rows are alike, the stroke runs down the edge.
    const int32_t w = 24, h = 16;
    const DibPtr step = greyPicture(w, h, [](int32_t x, int32_t) { return x < 12 ? 40 : 200; });
    const std::vector<uint32_t> drawing = run(*step, 3, 10);
    for (int32_t y = 0; y < h; ++y) {
        // Column 10 lies two pixels on the dark side of the step at 12 and must be clearly inked,
        // below 64.
        EXPECT_LT(channelOf(drawing[size_t(10 + y * w)], 1), 64) << "row " << y;
        for (int32_t x = 0; x < w; ++x) {
            // Columns 8..11 may carry ink. Everything else, including the whole light side, must
            // be pure white.
            if (x < 8 || x >= 12) {
                EXPECT_EQ(drawing[size_t(x + y * w)], 0xFFFFFFFFu) << x << "," << y;
            }
            // Every pixel must match its counterpart in row 0, so the stroke runs the same all the
            // way down the edge.
            EXPECT_EQ(drawing[size_t(x + y * w)], drawing[size_t(x)]) << x << "," << y;
        }
    }
}

TEST_F(EdgeFlowTest, SmoothingJoinsADashedEdge) {
    // A dashed dark line (4 on, 2 off): strong smoothing along the flow
    // carries ink across the gaps.
    const int32_t w = 21, h = 30;
    const DibPtr dashes = greyPicture(w, h, [](int32_t x, int32_t y) { return x == 10 && y % 6 < 4 ? 60 : 220; });
    const std::vector<uint32_t> joined = run(*dashes, 2, 20);
    // The dash gaps are 220 while the dark dashes are 60. Below 200 on every middle row means ink
    // crossed the gaps; four rows at each end are skipped.
    for (int32_t y = 4; y < h - 4; ++y) EXPECT_LT(channelOf(joined[size_t(10 + y * w)], 1), 200) << "row " << y;
}

TEST_F(EdgeFlowTest, DegenerateArgumentsAndPictures) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}})
        for (int32_t radius : {-1, 0, 5, 100})
            EXPECT_EQ(run(*testing::variedPicture(w, h), radius, radius * 4).size(), size_t(w * h));
}

TEST_F(EdgeFlowTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr picture = testing::variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) { EdgeFlow(e, 3, 10); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
