#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/CandleLight.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kOrange = (30 << 16) + (100 << 8) + 50 + 0x1680000;
constexpr int32_t kBlue = (240 << 16) + (100 << 8) + 50 + 0x1680000;

class CandleLightTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> candle(const Dib& input, int32_t size, int32_t ratio, int32_t flame, int32_t base) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            CandleLight(e, size, ratio, flame, base); });
    }
};

TEST_F(CandleLightTest, RecordsOneIndependentStep) {
    CandleLight(engine, 100, 20, kOrange, kBlue);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[2], kOrange);
    EXPECT_EQ(r.arguments[3], kBlue);
    EXPECT_EQ(r.independentLines, 1);
}

// The flame's core is white and opaque; its glow is warm (more red than
// blue) and fades with distance into a dark veil that still lets the picture
// through; below the flame's middle its root turns towards the second colour.
TEST_F(CandleLightTest, BrightCoreWarmGlowAndDimVeil) {
    const DibPtr input = variedPicture(101, 101);
    const std::vector<uint32_t> out = candle(*input, 100, 20, kOrange, kBlue);
    const uint32_t core = out[50 + 48 * 101], glow = out[62 + 50 * 101], far = out[0];
    EXPECT_EQ(core >> 24, 255u);
    for (int ch = 0; ch < 3; ++ch) EXPECT_GE(channelOf(core, ch), 240);
    EXPECT_GT(channelOf(glow, 2), channelOf(glow, 0));
    EXPECT_GT(channelOf(glow, 2), channelOf(far, 2));
    EXPECT_GT(far >> 24, 60u);
    EXPECT_LT(far >> 24, 200u);
    // The same flame with a red root against a blue one: only the root differs.
    const std::vector<uint32_t> red = candle(*input, 100, 20, kOrange, (0 << 16) + (100 << 8) + 50 + 0x1680000);
    int32_t differing = 0;
    for (size_t i = 0; i < out.size(); ++i) differing += out[i] != red[i];
    EXPECT_GT(differing, 0);
    EXPECT_EQ(out[0], red[0]);
}

TEST_F(CandleLightTest, WiderRatioWidensTheFlame) {
    const DibPtr input = variedPicture(101, 101);
    auto solidAcross = [&](int32_t ratio) {
        const std::vector<uint32_t> out = candle(*input, 100, ratio, kOrange, kBlue);
        int32_t n = 0;
        for (int32_t x = 0; x < 101; ++x) n += (out[size_t(x + 50 * 101)] >> 24) == 255;
        return n;
    };
    EXPECT_GT(solidAcross(80), solidAcross(20));
}

TEST_F(CandleLightTest, SameOnOneAndThreeThreadsAndDegenerateSettings) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        CandleLight(e, 150, 40, kOrange, kBlue); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    const DibPtr one = variedPicture(1, 1);
    EXPECT_EQ(candle(*one, 0, 0, -1, 0).size(), 1u);
    EXPECT_EQ(candle(*input, -100, 1000, 0x7fffffff, -1).size(), input->pixelCount());
}

}  // namespace
}  // namespace kestrova
