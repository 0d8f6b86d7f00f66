// The plain weave: strands where the warp and weft run, clear gaps between
// them, over and under alternating from one crossing to the next, strands
// round across their width, and the same bytes on one thread and three.

#include <gtest/gtest.h>

#include "engine/primitives/frame/PlainWeave.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kMidGrey = 0x1676432;

std::vector<uint32_t> weave(int32_t side, int32_t period, int32_t thickness) {
    ImageEngine engine;
    return runRecorded(engine, *variedPicture(side, side), [=](ImageEngine& e) {
        UseAlpha(e);
        PlainWeave(e, period, period, 0, 0, thickness, kMidGrey);
    });
}

// Period 10, thickness 4: the strands cover columns and rows 3..6 of every
// ten; the rest is clear.
TEST(PlainWeave, StrandsWhereWarpOrWeftRunsAndClearGaps) {
    const std::vector<uint32_t> out = weave(40, 10, 4);
    ASSERT_EQ(out.size(), 1600u);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 40; ++x) {
            const bool strand = (x % 10 >= 3 && x % 10 <= 6) || (y % 10 >= 3 && y % 10 <= 6);
            ASSERT_EQ(channelOf(out[size_t(y * 40 + x)], 3), strand ? 255 : 0) << x << ", " << y;
            if (!strand) {
                ASSERT_EQ(out[size_t(y * 40 + x)], 0u) << x << ", " << y;
            }
        }
}

// A strand over at one crossing is under at the next: the crossing one
// period to the right is the first one with warp and weft exchanged, so the
// weave there is the weave here mirrored about the diagonal.
TEST(PlainWeave, OverAndUnderAlternateFromCrossingToCrossing) {
    const std::vector<uint32_t> out = weave(40, 10, 6);
    const auto at = [&](int32_t x, int32_t y) { return out[size_t(y * 40 + x)]; };
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 10; ++x) ASSERT_EQ(at(x, y), at(y, x + 10)) << x << ", " << y;
    EXPECT_NE(at(5, 3), at(15, 3));  // the warp shows at the first crossing, the weft at the next
}

// Across a strand away from the crossings the left side faces the light
// and the right side turns from it.
TEST(PlainWeave, StrandsAreRoundAcrossTheirWidth) {
    const std::vector<uint32_t> out = weave(40, 20, 12);
    const auto grey = [&](int32_t x, int32_t y) { return channelOf(out[size_t(y * 40 + x)], 1); };
    EXPECT_GT(grey(5, 0), grey(14, 0));
    EXPECT_GT(grey(6, 1), grey(13, 1));
}

TEST(PlainWeave, NoThicknessOrPeriodLeavesEverythingClearWithoutFaults) {
    EXPECT_EQ(weave(12, 0, 0), std::vector<uint32_t>(144, 0u));
    const std::vector<uint32_t> full = weave(12, 1, 50);  // strands as wide as their period: no gaps
    for (uint32_t word : full) EXPECT_EQ(word >> 24, 255u);
}

TEST(PlainWeave, SameBytesOnOneThreadAndThree) {
    ImageEngine engine;
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *variedPicture(97, 61), [](ImageEngine& e) {
        UseAlpha(e);
        PlainWeave(e, 17, 23, 3, -5, 9, kMidGrey);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
