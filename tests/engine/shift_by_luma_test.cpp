#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/colour/ShiftByLuma.h"
#include "tests/engine/RecordBytes.h"

namespace kestrova {
namespace {

using testing::bytesOf;
using testing::record;

// The luma shift one pixel at a time.
PixelRecord shiftedPixel(PixelRecord p, const int16_t* lumaShift) {
    const int32_t shift = lumaShift[lumaOf(p)];
    p.blue = uint8_t(std::clamp(p.blue + shift, 0, 255));
    p.green = uint8_t(std::clamp(p.green + shift, 0, 255));
    p.red = uint8_t(std::clamp(p.red + shift, 0, 255));
    return p;
}

// Every colour, each under a change table that reaches both ends of its
// range, over lines longer than a block with a ragged end: the lanes must
// give the per-pixel bytes, with alpha, luma, inside and the spare bytes
// passed on from the upper line (the stored luma is not the one looked up).
// The destination is the upper line itself on every other line.
TEST(ShiftByLuma, MatchesThePerPixelShiftForEveryColour) {
    const int32_t n = 65536 + 3;
    uint64_t state = 0x5851F42D4C957F2Du;
    auto next = [&] { return state = state * 6364136223846793005u + 1442695040888963407u, state >> 9; };
    std::array<int16_t, 256> lumaShift{};
    std::vector<PixelRecord> upper(n), destination(n);
    for (int32_t red = 0; red < 256; ++red) {
        for (int32_t l = 0; l < 256; ++l) lumaShift[size_t(l)] = int16_t(int32_t(next() % 2049) - 1024 - l);
        lumaShift[size_t(red)] = int16_t(-1279 + red);  // the ends of the range
        lumaShift[size_t(255 - red)] = 1024;
        for (int32_t i = 0; i < n; ++i)
            upper[size_t(i)] = record((next() & ~uint64_t{0xFF'FFFF}) | uint64_t(red) << 16 | uint64_t(i & 0xFFFF));
        const std::vector<PixelRecord> before = upper;
        PixelRecord* out = red % 2 == 0 ? destination.data() : upper.data();
        ShiftByLuma(out, upper.data(), n, lumaShift.data());
        int32_t differing = 0;
        for (size_t i = 0; i < size_t(n); ++i) differing += bytesOf(out[i]) != bytesOf(shiftedPixel(before[i], lumaShift.data()));
        ASSERT_EQ(differing, 0) << "red " << red;
    }
}

}  // namespace
}  // namespace kestrova
