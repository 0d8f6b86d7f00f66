#pragma once

#include <cstdint>
#include <vector>

namespace kestrova {

// The means of a plane (width x height, row by row) over the (2r + 1)^2
// windows clamped to it, truncated. A summed-area table: linear in the plane
// whatever r.
std::vector<int32_t> BoxMeansOfPlane(const std::vector<int32_t>& plane, int32_t width, int32_t height, int32_t r);

}  // namespace kestrova
