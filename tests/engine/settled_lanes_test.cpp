#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {

// The same bits: a -0.0 for a 0.0 counts as a difference.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Values of both signs: the whole numbers and halves around each period's
// ends, their neighbours a unit in the last place away, and random values
// of every size up to the foldable magnitude.
std::vector<double> laneValues() {
    std::vector<double> values = {0.0, -0.0, 5e-324, 1e-300, 0.25, kLargestTenThousandths, 3.9e18};
    for (double whole : {0.0, 1.0, 2.0, 3.0, 4.0, 9'999.0, 10'000.0, 10'001.0, 1'048'575.0, 1'048'576.0,
                         2'147'482'999.0, 4'503'599'627'370'495.0})
        for (double v : {whole, whole + 0.5})
            for (double near : {std::nextafter(v, 0.0), v, std::nextafter(v, 1e300)}) values.push_back(near);
    std::mt19937_64 random(5);
    for (int32_t i = 0; i < 20'000; ++i)
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(1, 2)(random), int32_t(i % 92) - 31));
    const size_t positive = values.size();
    for (size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
    return values;
}

TEST(SettledLanesTest, FoldsAndRoundsAsThePositionsDo) {
    // The lanes' steps against MirrorFolded and TenThousandths bit for bit:
    // an odd period that did not mirror, a half rounded the wrong way or a
    // whole part off by one shows here.
    for (const double v : laneValues()) {
        EXPECT_TRUE(sameBits(MirrorFoldedLane(v), MirrorFolded(v))) << v;
        // A position whose units are v (to the rounding of the product), and
        // one beyond the held range.
        for (const double pixels : {v / 10'000.0, v}) {
            EXPECT_EQ(TenThousandthsLane(pixels), TenThousandths(pixels)) << pixels;
            EXPECT_EQ(TenThousandthsInLine(pixels), TenThousandths(pixels)) << pixels;
        }
    }
    EXPECT_EQ(TenThousandthsInLine(std::nan("")), TenThousandths(std::nan("")));
}

TEST(SettledLanesTest, SettlesOnlyEqualEndsInRange) {
    // Equal ends in range give the rounded folded position; ends that differ,
    // lie below 0 or beyond the range, or are NaN give -1.
    const auto place = [](double mirrored) { return 100 * mirrored + 3; };
    struct Case {
        double low, high;
        int32_t expected;
    };
    const Case cases[] = {
        {10'000.25, 10'000.25, 280'000},                    // even period: 100 x 0.25 + 3 pixels
        {10'001.25, 10'001.25, 780'000},                    // odd period mirrors: 100 x 0.75 + 3
        {10'000.25, std::nextafter(10'000.25, 1e300), -1},  // ends that differ are left to the caller
        {-0.5, -0.5, -1},                                   // below the range
        {3e9, 3e9, -1},                                     // beyond it
        {std::nan(""), std::nan(""), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(LaneSettledCoordinate(c.low, c.high, place), c.expected) << c.low;
}

}  // namespace
}  // namespace kestrova
