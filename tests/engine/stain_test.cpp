#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/Stain.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kCoffee = (30 << 16) + (100 << 8) + 40 + 0x1680000;

class StainTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> stain(const Dib& input, int32_t size, int32_t distortion, int32_t colour) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            Stain(e, size, distortion, colour); });
    }
};

TEST_F(StainTest, RecordsOneIndependentStep) {
    Stain(engine, 50, 10, kCoffee);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], kCoffee);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
}

// Without wobble the main spill is round: thin in the middle, dense and
// darker at the rim where the liquid dried, clear far outside.
TEST_F(StainTest, DarkDenseRimThinMiddleClearOutside) {
    const DibPtr input = variedPicture(161, 161);
    const std::vector<uint32_t> out = stain(*input, 50, 0, kCoffee);
    // Radius 40 around (80, 80): the middle, just inside the rim, a corner.
    const uint32_t middle = out[80 + 80 * 161], rim = out[(80 - 39) + 80 * 161], corner = out[0];
    EXPECT_GT(middle >> 24, 20u);
    EXPECT_LT(middle >> 24, 120u);
    EXPECT_GT(rim >> 24, 150u);
    // Colours are premultiplied: darker means less red for each unit of alpha.
    EXPECT_LT(channelOf(rim, 2) * channelOf(middle, 3), channelOf(middle, 2) * channelOf(rim, 3));
    EXPECT_EQ(corner >> 24, 0u);
    // More wobble moves the outline.
    EXPECT_NE(stain(*input, 50, 100, kCoffee), out);
}

TEST_F(StainTest, SameOnOneAndThreeThreadsAndDegenerateSettings) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        Stain(e, 120, 50, kCoffee); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    const DibPtr one = variedPicture(1, 1);
    EXPECT_EQ(stain(*one, 0, -5, -1).size(), 1u);
    EXPECT_EQ(stain(*input, 1000, 1000, 0).size(), input->pixelCount());
}

}  // namespace
}  // namespace kestrova
