#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/BasicSteps.h"
#include "engine/core/Recording.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/sharpen/WarpSharp.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;

uint32_t grey(int32_t g) { return opaque(g, g, g); }

DibPtr pictureFrom(int32_t width, int32_t height, const std::vector<uint32_t>& words) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (size_t i = 0; i < words.size(); ++i) dib->pixels[i] = words[i];
    return dib;
}

// The 16-bit map value held in blue (low) and green (high).
int32_t mapOf(uint32_t word) { return int32_t(word & 0xFFFF); }

// The recording of the warp sharpening effect.
void recordWarpSharp(ImageEngine& e, int32_t depth, int32_t blur, int32_t bump, int32_t cubic) {
    WarpSharp(e, depth, blur, bump, cubic, kWarpEdgeMap);
    TentBlur(e, blur, 3, 0);
    CopyInputToOutput(e, {});
    WarpSharp(e, depth, blur, bump, cubic, kWarpPixels);
}

// A soft edge: grey 20 on the left, 230 on the right, a ramp of 6 pixels.
DibPtr softEdge(int32_t width, int32_t height) {
    std::vector<uint32_t> words;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) words.push_back(grey(std::clamp(20 + (x - 5) * 35, 20, 230)));
    return pictureFrom(width, height, words);
}

class WarpSharpTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(WarpSharpTest, RecordsFiveArgumentsAsIndependentLines) {
    WarpSharp(engine, 128, 3, 128, -6, kWarpPixels);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 128);
    EXPECT_EQ(record.arguments[3], -6);
    EXPECT_EQ(record.arguments[4], kWarpPixels);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(WarpSharpTest, CubicWeightsHoldOneAndInterpolate) {
    for (const double a : {-5.0, -0.6, -0.5, 0.0, 5.0}) {
        const WarpCubicWeights table = WarpCubicTable(a);
        // At a whole pixel the kernel gives the pixel itself.
        EXPECT_EQ(table[0], (std::array<int32_t, 4>{0, kWarpWeightOne, 0, 0})) << a;
        for (const auto& row : table) EXPECT_EQ(row[0] + row[1] + row[2] + row[3], kWarpWeightOne) << a;
    }
    // Catmull-Rom halfway: -1/16, 9/16, 9/16, -1/16.
    EXPECT_EQ(WarpCubicTable(-0.5)[32], (std::array<int32_t, 4>{-256, 2304, 2304, -256}));
    // a = 0 has no outer lobes: halfway is the plain mean of the two middle taps.
    EXPECT_EQ(WarpCubicTable(0)[32], (std::array<int32_t, 4>{0, 2048, 2048, 0}));
}

TEST_F(WarpSharpTest, EdgeMapIsTheSobelMagnitudeLimitedByBump) {
    // Columns of grey 100 | 100 | 200 | 200 | 200: across the step the Sobel
    // magnitude (|Gx| + |Gy|) / 4 is 100 at the two columns beside it and 0
    // elsewhere (the edge columns read themselves beyond the picture).
    struct Row {
        int32_t bump, atStep;
        const char* fault;
    } rows[] = {
        {128, 100 * 65535 / 128, "the magnitude is stretched so that bump maps to 65535"},
        {64, 65535, "magnitudes above bump saturate"},
        {100, 65535, "bump equal to the magnitude saturates exactly"},
        {256, 100 * 65535 / 256, "the widest bump"},
        {0, 0, "bump 0 gives a flat map, no division by zero"},
    };
    std::vector<uint32_t> words;
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t g : {100, 100, 200, 200, 200}) words.push_back(grey(g));
    const DibPtr input = pictureFrom(5, 3, words);
    for (const Row& r : rows) {
        for (const bool columns : {false, true}) {
            const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
                if (columns) SetColumnsFirst(e);
                WarpSharp(e, 128, 3, r.bump, -6, kWarpEdgeMap);
            });
            ASSERT_EQ(out.size(), 15u);
            for (int32_t y = 0; y < 3; ++y) {
                const int32_t expected[5] = {0, r.atStep, r.atStep, 0, 0};
                for (int32_t x = 0; x < 5; ++x)
                    EXPECT_EQ(mapOf(out[x + 5 * y]), expected[x]) << r.fault << " at " << x << "," << y;
                EXPECT_EQ(channelOf(out[1 + 5 * y], 2), 100) << "red keeps the picture";
            }
        }
    }
}

TEST_F(WarpSharpTest, PixelsMoveAlongTheMapGradientInEitherOrientation) {
    // The map rises by 16384 a pixel, so the central difference is 32768 and
    // depth 128, blur 1 give a displacement of exactly one pixel: the pixel at
    // p takes the colour of p - 1 along the rise. The first pixel sees half
    // the rise (its outer neighbour is itself) and moves half a pixel, which
    // with cubic 0 mixes two copies of itself.
    const int32_t rise[5] = {0, 16384, 32768, 49152, 65535};
    for (const bool vertical : {false, true}) {
        for (const bool columnsFirst : {false, true}) {
            const int32_t width = vertical ? 3 : 5, height = vertical ? 5 : 3;
            std::vector<uint32_t> words;
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    const int32_t p = vertical ? y : x;
                    words.push_back(0xFF000000u | uint32_t(10 + 40 * p) << 16 | uint32_t(rise[p]));
                }
            const DibPtr input = pictureFrom(width, height, words);
            const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
                if (columnsFirst) SetColumnsFirst(e);
                WarpSharp(e, 128, 1, 128, 0, kWarpPixels);
            });
            ASSERT_EQ(out.size(), 15u);
            for (int32_t q = 0; q < 3; ++q) {
                auto at = [&](int32_t p) { return vertical ? out[q + width * p] : out[p + width * q]; };
                auto source = [&](int32_t p) { return vertical ? words[q + width * p] : words[p + width * q]; };
                EXPECT_EQ(at(0), source(0)) << "half a pixel beyond the edge reads the edge pixel";
                EXPECT_EQ(at(1), source(0)) << (vertical ? "vertical" : "horizontal");
                EXPECT_EQ(at(2), source(1)) << (vertical ? "vertical" : "horizontal");
            }
        }
    }
}

TEST_F(WarpSharpTest, PictureWithoutEdgesOrDepthComesBackUnchanged) {
    const DibPtr flat = pictureFrom(7, 5, std::vector<uint32_t>(35, opaque(90, 140, 30)));
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { recordWarpSharp(e, 128, 3, 128, -6); }),
              testing::pixelsOf(*flat));
    const DibPtr varied = testing::variedPicture(9, 7);
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { recordWarpSharp(e, 0, 3, 128, -6); }),
              testing::pixelsOf(*varied));
}

TEST_F(WarpSharpTest, SoftEdgeBecomesSteeperWhileFlatSidesStay) {
    const DibPtr input = softEdge(20, 5);
    const std::vector<uint32_t> before = testing::pixelsOf(*input);
    const std::vector<uint32_t> after = runRecorded(engine, *input, [](ImageEngine& e) { recordWarpSharp(e, 128, 3, 128, -6); });
    ASSERT_EQ(after.size(), before.size());
    auto steepest = [](const std::vector<uint32_t>& p, int32_t y) {
        int32_t step = 0;
        for (int32_t x = 1; x < 20; ++x)
            step = std::max(step, std::abs(channelOf(p[x + 20 * y], 1) - channelOf(p[x - 1 + 20 * y], 1)));
        return step;
    };
    for (int32_t y = 0; y < 5; ++y) {
        EXPECT_GT(steepest(after, y), steepest(before, y) + 10) << "line " << y;
        EXPECT_EQ(after[0 + 20 * y], before[0 + 20 * y]);
        EXPECT_EQ(after[19 + 20 * y], before[19 + 20 * y]);
        // Still an edge from dark to light: the warp moves pixels, it does
        // not invert or overshoot far.
        for (int32_t x = 1; x < 20; ++x)
            EXPECT_GE(channelOf(after[x + 20 * y], 1), channelOf(after[x - 1 + 20 * y], 1) - 8) << x;
    }
}

TEST_F(WarpSharpTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *input, [](ImageEngine& e) { recordWarpSharp(e, 256, 3, 64, -6); });
    EXPECT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

TEST_F(WarpSharpTest, NarrowPicturesAndExtremeArgumentsRun) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}}) {
        const DibPtr input = testing::variedPicture(w, h);
        EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { recordWarpSharp(e, 256, 9, 1, 50); }).size(),
                  size_t(w * h));
        EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { recordWarpSharp(e, -256, 0, -5, -50); }).size(),
                  size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
