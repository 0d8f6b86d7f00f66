#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/MappedLine.h"
#include "engine/primitives/warp/ShadedLinePasses.h"

namespace kestrova {
namespace {

TEST(ShadedLinePassesTest, LaneRoundingIsSourceAtsAndLroundsToTheLastBit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Halves both ways, the doubles either side of a half, whole pixels up
    // to the doubles' error, the hold at 100,000 pixels and beyond it, NaN.
    const double positions[] = {0.0, -0.0, 0.00005, -0.00005, 0.000049999999999999996, -0.00015, 1.23455,
                                -7.00005, 12.3, 1e-20, 2.9999999999999996, -2.9999999999999996, 89'999.99995,
                                -89'999.99995, 99'999.99995, 100'000.0, 100'000.00001, -100'000.00001, 3e9, -3e9,
                                1e300, -1e300, inf, -inf, nan};
    for (const double p : positions) {
        EXPECT_EQ(SourceAtLane(p), SourceAt(p, 0).x) << p;
        EXPECT_EQ(SourceCoordinateInLine<false>(p), SourceAt(p, 0).x) << p;
        if (std::abs(p) < kNearPositions) {
            EXPECT_EQ(SourceCoordinateInLine<true>(p), SourceAt(p, 0).x) << p;
        }
    }
    const double shades[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 0.49999999999999994, -0.49999999999999994,
                             2.5000000000000004, -255.5, 256.49999999999997, 307.2, -307.2};
    for (const double v : shades) EXPECT_EQ(NearestWholeInLine(v), std::lround(v)) << v;
}

}  // namespace
}  // namespace kestrova
