/*
 * Tests MaskTwist, which turns pixels along rectangular rings by an interval. RingPoints gives a
 * ring's coordinates as flat x, y pairs.
 */
#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskTwist.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(MaskTwist, RingPointsRunClockwiseFromTheCorner) {
    // For a 3 x 2 box, the points run along the top left to right, down the right edge, then back
    // along the bottom. The second call shows that the first two arguments offset the box.
    EXPECT_EQ(RingPoints(0, 0, 3, 2), (std::vector<int32_t>{0, 0, 1, 0, 2, 0, 2, 1, 1, 1, 0, 1}));
    EXPECT_EQ(RingPoints(1, 1, 2, 2), (std::vector<int32_t>{1, 1, 2, 1, 2, 2, 1, 2}));
}

TEST(MaskTwist, FiveByThreeTurnsTheOuterRingOnly) {
    // Perimeter 12; interval 1 on ring 32 turns by 33 mod 12 = 9 positions.
    ImageEngine engine;
    const DibPtr input = coordinatePicture(5, 3);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskTwist(e, 1); });
    ASSERT_EQ(out.size(), 15u);
    const std::vector<int32_t> ring = RingPoints(0, 0, 5, 3);
    // On the 5 x 3 outer ring, k 0..4 is the top row, 5 and 6 are the right edge, 7..10 run back
    // along the bottom and 11 is (0, 1). So position k = 0 holds the pixel from ring[9] = (1, 2).
    for (int32_t k = 0; k < 12; ++k) {
        const int32_t from = (k + 9) % 12;
        const int32_t x = ring[size_t(2 * k)], y = ring[size_t(2 * k + 1)];
        EXPECT_EQ(originOf(out[size_t(y * 5 + x)]), std::make_pair(ring[size_t(2 * from)], ring[size_t(2 * from + 1)]))
            << k;
    }
    // The three inner pixels of row 1 keep their own coordinates.
    for (int32_t x = 1; x < 4; ++x) EXPECT_EQ(originOf(out[size_t(5 + x)]), std::make_pair(x, 1)) << x;
}

// Interval 0 must leave every pixel byte for byte as it was.
TEST(MaskTwist, IntervalZeroLeavesThePicture) {
    ImageEngine engine;
    const DibPtr input = variedPicture(9, 8);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MaskTwist(e, 0); }), pixelsOf(*input));
}

// 1000 is far beyond the 31 x 23 outer perimeter of 104, and -5 turns the other way.
TEST(MaskTwist, TheNegatedIntervalGivesThePictureBack) {
    for (int32_t interval : {1, 7, -5, 1000})
        expectUnmaskRestores(31, 23, [=](ImageEngine& e) { MaskTwist(e, interval); },
                             [=](ImageEngine& e) { MaskTwist(e, -interval); });
}

}  // namespace
}  // namespace kestrova
