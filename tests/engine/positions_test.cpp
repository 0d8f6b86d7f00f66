#include <gtest/gtest.h>

#include "engine/core/Positions.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/WorkArena.h"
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

TEST(PositionsTest, LineSamplesAreTheSingleSamples) {
    // The point-list read of a whole line gives the bytes of one sample at a
    // time, at the border and past it too.
    const DibPtr dib = testing::coordinatePicture(5, 3);
    dib->pixels[7] = 0x40102030u;
    ImageDescriptor d{};
    fillDescriptor(d, dib.get());
    const double where[][2] = {{0, 0}, {1.5, 0.25}, {3.99999, 2}, {4.2, 1.7}, {-0.5, 1.123456}, {2.00004, 0.99995}, {7, -3}};
    WorkArena arena;
    LineScratch scratch(arena);
    SamplePoints points(scratch, 7);
    ASSERT_TRUE(points.valid());
    for (int i = 0; i < 7; ++i) points.set(i, where[i][0], where[i][1]);
    PixelRecord line[7] = {};
    points.read(d, line);
    for (int i = 0; i < 7; ++i) {
        PixelRecord one{};
        SampleBilinear(d, where[i][0], where[i][1], one);
        EXPECT_EQ(pixelWord(line[i]), pixelWord(one)) << i;
        EXPECT_EQ(line[i].luma, one.luma) << i;
        EXPECT_EQ(line[i].inside, one.inside) << i;
    }
}

}  // namespace
}  // namespace kestrova
