#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/light/RenderSideLight.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class RenderSideLightTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> light(const Dib& input, int32_t size, int32_t reverse, int32_t interval) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            RenderSideLight(e, size, reverse, interval);
        });
    }
};

// Six columns by three rows, every row 0 255 0 0 0 0 in red, 40 in green,
// and a half-transparent last pixel; the shorter side is 3.
DibPtr spotPicture() {
    DibPtr dib = createDib32(6, 3, kDibNoFill);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) dib->row(y)[x] = opaque(x == 1 ? 255 : 0, 40, 0) & (x == 5 ? 0x80FFFFFFu : ~0u);
    return dib;
}

std::vector<int32_t> redOfRow(const std::vector<uint32_t>& out, int32_t y) {
    std::vector<int32_t> red;
    for (int32_t x = 0; x < 6; ++x) red.push_back(channelOf(out[size_t(x + 6 * y)], 2));
    return red;
}

TEST_F(RenderSideLightTest, RecordsThreeArguments) {
    RenderSideLight(engine, 30, 1, 4);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[0], 30);
    EXPECT_EQ(r.arguments[1], 1);
    EXPECT_EQ(r.arguments[2], 4);
    EXPECT_EQ(r.ringFlag, 1);
    EXPECT_EQ(r.writeBackFlag, 1);
}

TEST_F(RenderSideLightTest, TrailsFallBy255OverTheirLength) {
    const DibPtr input = spotPicture();
    struct Row {
        int32_t size, reverse;
        std::vector<int32_t> red;
    } rows[] = {
        {100, 0, {0, 255, 170, 85, 0, 0}},  // L = 3: falls 85 a pixel
        {100, 1, {170, 255, 0, 0, 0, 0}},   // towards the line's start
        {200, 0, {0, 255, 212, 170, 127, 85}},  // L = 6: 425,000 a step, 2,125,000 / 10,000 = 212
        {50, 0, {0, 255, 0, 0, 0, 0}},      // L = 1: gone at once
        {0, 0, {0, 255, 0, 0, 0, 0}},       // size 0: every pixel keeps its own colour
    };
    for (const Row& r : rows) {
        const auto out = light(*input, r.size, r.reverse, 1);
        for (int32_t y = 0; y < 3; ++y) EXPECT_EQ(redOfRow(out, y), r.red) << "size " << r.size << " row " << y;
        // Green is flat 40: the peak never falls below a pixel's own value.
        EXPECT_EQ(channelOf(out[3], 1), 40);
        EXPECT_EQ(channelOf(out[5], 3), 0x80);  // alpha is the input's
    }
}

TEST_F(RenderSideLightTest, IntervalGroupsLightTheirMiddleLines) {
    EXPECT_EQ(SideLightTrailLength(100, 5, 0, 10), 0);
    EXPECT_EQ(SideLightTrailLength(100, 5, 1, 10), 5);   // q = -0.5
    EXPECT_EQ(SideLightTrailLength(100, 5, 2, 10), 10);  // the middle line
    EXPECT_EQ(SideLightTrailLength(100, 5, 4, 10), 0);
    EXPECT_EQ(SideLightTrailLength(100, 5, 7, 10), 10);
    EXPECT_EQ(SideLightTrailLength(33, 1, 3, 10), 3);    // 3.3 truncated; interval < 2: every line
    const DibPtr input = spotPicture();
    const auto out = light(*input, 100, 0, 3);
    EXPECT_EQ(redOfRow(out, 0), (std::vector<int32_t>{0, 255, 0, 0, 0, 0}));  // first line of the group
    EXPECT_EQ(redOfRow(out, 1), (std::vector<int32_t>{0, 255, 170, 85, 0, 0}));
    EXPECT_EQ(redOfRow(out, 2), (std::vector<int32_t>{0, 255, 0, 0, 0, 0}));  // last line
}

TEST_F(RenderSideLightTest, SizeZeroLeavesThePicture) {
    const DibPtr input = variedPicture(7, 4);
    EXPECT_EQ(light(*input, 0, 0, 1), pixelsOf(*input));
    EXPECT_EQ(light(*input, 0, 1, 3), pixelsOf(*input));
}

TEST_F(RenderSideLightTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { RenderSideLight(e, 40, 1, 6); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
