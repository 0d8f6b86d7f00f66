#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/primitives/blur/SumDivision.h"

namespace kestrova {
namespace {

// The multiplication must truncate exactly as the division does, just below
// and at every multiple of the count (where a reciprocal rounded the wrong
// way shows), up to the largest sums and counts it takes, and past them, where
// it divides plainly; the count changing from call to call must not leave a
// stale reciprocal.
TEST(SumDivision, TruncatesAsTheDivisionDoes) {
    SumDivision divide;
    const int32_t largest = (1 << 24) - 1;
    for (int32_t count : {1, 2, 3, 7, 9, 25, 49, 81, 129, 225, 255, 289, 16641, 65535, 65536, 65537, 300000}) {
        for (int32_t sum : {0, 1, count - 1, count, count + 1, largest, largest - 1, 1 << 24, (1 << 24) + 5, -1, -count,
                            -7 * count - 3, 2'000'000'000}) {
            ASSERT_EQ(divide(sum, count), sum / count) << sum << " / " << count;
            for (int32_t q : {2, 255, 1000, largest / count}) {
                const int64_t multiple = int64_t(q) * count;
                for (int64_t s : {multiple - 1, multiple, multiple + 1}) {
                    if (s < 0 || s > largest) continue;
                    ASSERT_EQ(divide(int32_t(s), count), int32_t(s) / count) << s << " / " << count;
                }
            }
        }
    }
    for (int32_t count = 1; count <= 1000; ++count)
        for (int32_t sum = 255 * count - 300; sum <= 255 * count; ++sum)
            ASSERT_EQ(divide(sum, count), sum / count) << sum << " / " << count;
}

}  // namespace
}  // namespace kestrova
