#pragma once

// Helpers for the tests of the iterating mappings: a run's pixels read by
// column and row.

#include <cstdint>
#include <vector>

#include "tests/engine/WarpFixture.h"

namespace kestrova::testing {

// The pixel at column x and row y of the pixels of a picture `width` wide.
inline uint32_t pixelAt(const std::vector<uint32_t>& pixels, int32_t width, int32_t x, int32_t y) {
    return pixels[size_t(x) + size_t(y) * size_t(width)];
}

}  // namespace kestrova::testing
