/*
 * Averages an int32 plane over square windows clipped at its edges, through a summed-area table
 * held in int64 so that totals beyond int32 do not overflow.
 */
#include "engine/primitives/common/PlaneMeans.h"

#include <algorithm>

namespace kestrova {

std::vector<int32_t> BoxMeansOfPlane(const std::vector<int32_t>& plane, int32_t width, int32_t height, int32_t r) {
    // Summed-area table with a zero row and column in front.
    const size_t stride = size_t(width) + 1;
    std::vector<int64_t> sum(stride * size_t(height + 1), 0);
    // Each entry is its pixel plus the totals to its left and above, less their shared corner,
    // which both include.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            sum[size_t(x + 1) + size_t(y + 1) * stride] =
                plane[size_t(x) + size_t(y) * size_t(width)] + sum[size_t(x) + size_t(y + 1) * stride] +
                sum[size_t(x + 1) + size_t(y) * stride] - sum[size_t(x) + size_t(y) * stride];
    std::vector<int32_t> means(plane.size());
    for (int32_t y = 0; y < height; ++y) {
        const int32_t top = std::max(y - r, 0), bottom = std::min(y + r, height - 1) + 1;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t left = std::max(x - r, 0), right = std::min(x + r, width - 1) + 1;
            const int64_t total = sum[size_t(right) + size_t(bottom) * stride] -
                                  sum[size_t(left) + size_t(bottom) * stride] -
                                  sum[size_t(right) + size_t(top) * stride] + sum[size_t(left) + size_t(top) * stride];
            // Edge windows divide by the cells they hold: r 1 at the corner (0, 0) covers 2 x 2,
            // so the total is divided by 4; the division truncates toward zero.
            means[size_t(x) + size_t(y) * size_t(width)] = int32_t(total / (int64_t(right - left) * (bottom - top)));
        }
    }
    return means;
}

}  // namespace kestrova
