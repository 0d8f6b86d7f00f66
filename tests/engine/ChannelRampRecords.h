#pragma once

// A picture of records for the tests of primitives that move pixels around:
// every column has its own blue, green and red, so a test sees where each
// channel of an output pixel came from.

#include <cstdint>
#include <vector>

#include "engine/core/PixelRecord.h"

namespace kestrova::testing {

// Pixel x of every row: blue 10 x, green 10 x + 1, red 10 x + 2.
inline std::vector<PixelRecord> channelRamp(int32_t width, int32_t height) {
    std::vector<PixelRecord> picture;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            PixelRecord p{};
            p.blue = uint8_t(10 * x);
            p.green = uint8_t(10 * x + 1);
            p.red = uint8_t(10 * x + 2);
            picture.push_back(p);
        }
    return picture;
}

}  // namespace kestrova::testing
