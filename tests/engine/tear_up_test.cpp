#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tear/TearUp.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

std::vector<uint32_t> tearUp(ImageEngine& engine, const Dib& input, int32_t interval, bool across,
                             const int32_t* picked = nullptr) {
    engine.pickPoint = picked;
    std::vector<uint32_t> out = runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 113 * 5);
        if (across) SetColumnsFirst(e);
        TearUp(e, interval);
    });
    engine.pickPoint = nullptr;
    return out;
}

bool transparent(uint32_t p) { return channelOf(p, 3) == 0; }

// On a 64 x 40 picture the tear wanders at most 2.6 pixels from the middle
// column, its white band is at most 5.4 pixels wide and interval 100 pulls
// the halves 8 pixels each way.
TEST(TearUpTest, TheHalvesArePulledApartAcrossATransparentGap) {
    ImageEngine engine;
    TearUp(engine, 30);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 30);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(64, 40);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // Touching: every pixel opaque, the picture itself away from the tear.
    const std::vector<uint32_t> touching = tearUp(engine, *input, 0, false);
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 64; ++x) EXPECT_EQ(channelOf(touching[size_t(x + 64 * y)], 3), 255) << x << "," << y;
        for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(touching[size_t(x + 64 * y)], in[size_t(x + 64 * y)]);
    }
    EXPECT_NE(touching, in) << "the torn edges show paper";
    // Apart: the left half moved 8 pixels left, a gap in every row.
    const std::vector<uint32_t> apart = tearUp(engine, *input, 100, false);
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 12; ++x) EXPECT_EQ(apart[size_t(x + 64 * y)], in[size_t(x + 8 + 64 * y)]);
        bool gap = false;
        for (int32_t x = 0; x < 64; ++x) gap = gap || transparent(apart[size_t(x + 64 * y)]);
        EXPECT_TRUE(gap) << "row " << y;
    }
}

TEST(TearUpTest, ATearAcrossTheColumnsRunsFromSideToSideThroughThePickedPoint) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(64, 40);
    const std::vector<uint32_t> across = tearUp(engine, *input, 100, true);
    for (int32_t x = 0; x < 64; ++x) {
        bool gap = false;
        for (int32_t y = 0; y < 40; ++y) gap = gap || transparent(across[size_t(x + 64 * y)]);
        EXPECT_TRUE(gap) << "column " << x;
    }
    // Picked at a quarter of the width: the gap crosses the middle row there.
    const int32_t quarter[2] = {2500, 5000};
    const std::vector<uint32_t> picked = tearUp(engine, *input, 100, false, quarter);
    EXPECT_TRUE(transparent(picked[size_t(16 + 64 * 20)]));
    EXPECT_FALSE(transparent(picked[size_t(40 + 64 * 20)]));
}

TEST(TearUpTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 113);
        TearUp(e, 40);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { TearUp(e, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { TearUp(e, -50); }));
}

}  // namespace
}  // namespace kestrova
