#pragma once

#include <cstdint>

#include "tests/engine/AreaFixture.h"

namespace kestrova::testing {

// What a bilinear sample exactly half-way between two inside pixels of one
// row gives: each byte (alpha too) is (128 a + 128 b) >> 8.
inline uint32_t halfway(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int ch = 0; ch < 4; ++ch) out |= uint32_t((channelOf(a, ch) * 128 + channelOf(b, ch) * 128) >> 8) << (8 * ch);
    return out;
}

}  // namespace kestrova::testing
