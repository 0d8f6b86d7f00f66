#include <gtest/gtest.h>

#include "engine/core/Positions.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

TEST(PositionsTest, TenThousandthsRoundToNearestWithHalvesAwayFromZero) {
    struct Row {
        double pixels;
        int32_t expected;
    } rows[] = {
        {1.5, 15000},
        {0.00004, 0},      // below half a unit: down
        {0.00005, 1},      // half a unit: away from zero
        {1.23456, 12346},  // truncation would give 12345
        {1.23454, 12345},
        {0.99999, 10000},  // a whole pixel up to the doubles' error stays that pixel
        {-0.00005, -1},    // away from zero on the negative side, not towards +infinity
        {-0.00004, 0},
        {1e12, 2147483000},  // beyond int32: held at the end, no overflow
        {-1e12, -2147483000},
    };
    for (const Row& r : rows) EXPECT_EQ(TenThousandths(r.pixels), r.expected) << r.pixels;
    EXPECT_EQ(TenThousandths(std::nan("")), 0);
}

TEST(PositionsTest, MirrorFoldedReflectsOddPeriods) {
    struct Row {
        double v, expected;
    } rows[] = {
        {0.25, 0.25}, {1.25, 0.75}, {2.25, 0.25}, {3.0, 1.0}, {10000.5, 0.5}, {10001.25, 0.75},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(MirrorFolded(r.v), r.expected) << r.v;
    EXPECT_DOUBLE_EQ(FractionOf(-1.25), -0.25);
}

TEST(PositionsTest, SampleBilinearReadsBetweenPixels) {
    // One row 0, 100, 200: half-way between the second and third pixel is 150.
    const DibPtr dib = testing::pictureOf(3, 1, {0xFF000000u, 0xFF646464u, 0xFFC8C8C8u});
    ImageDescriptor d{};
    fillDescriptor(d, dib.get());
    PixelRecord r{};
    SampleBilinear(d, 1.5, 0, r);
    EXPECT_EQ(r.red, 150);
    EXPECT_EQ(r.alpha, 255);
    SampleBilinear(d, 1.99999, 0, r);  // rounds to 2.0000: the third pixel alone
    EXPECT_EQ(r.red, 200);
}

}  // namespace
}  // namespace kestrova
