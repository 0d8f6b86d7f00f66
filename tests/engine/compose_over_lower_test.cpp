#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/colour/ComposeOverLower.h"
#include "tests/engine/RecordBytes.h"

namespace kestrova {
namespace {

using testing::bytesOf;
using testing::record;

// The compositing one pixel at a time, with the integer division.
PixelRecord composedPixel(PixelRecord d, const PixelRecord& l, const PixelRecord& u, int32_t w) {
    const int32_t au = (u.alpha * w) >> 8, al = l.alpha;
    const int32_t resultAlpha = 255 - ((255 - al) * (255 - au)) / 255;
    if (resultAlpha != 0) {
        const int32_t k = ((al * 256 / resultAlpha) * (255 - au)) >> 8;
        d.blue = uint8_t((d.blue * (255 - k) + l.blue * k) / 255);
        d.green = uint8_t((d.green * (255 - k) + l.green * k) / 255);
        d.red = uint8_t((d.red * (255 - k) + l.red * k) / 255);
    }
    d.alpha = uint8_t(resultAlpha);
    return d;
}

// Every pair of upper and lower alphas at every weight from none to full
// strength, over a line longer than a block with a ragged end, must give the
// per-pixel formula's bytes: colours and alpha composited, luma, inside and
// the spare bytes of the destination kept. The destination is the upper line
// as on the output line, a line of its own, or the lower line.
TEST(ComposeOverLower, MatchesThePerPixelFormulaForEveryPairOfAlphasAndWeight) {
    const int32_t n = 65536 + 133;
    uint64_t state = 0x2545F4914F6CDD1Du;
    auto next = [&] { return state = state * 6364136223846793005u + 1442695040888963407u, state >> 7; };
    enum Target { kUpper, kApart, kLower };
    for (const Target target : {kUpper, kApart, kLower}) {
        for (int32_t w = 0; w <= 256; target == kUpper ? ++w : w += 17) {
            std::vector<PixelRecord> lower(n), upper(n), apart(n);
            for (int32_t i = 0; i < n; ++i) {
                const uint64_t upperAlpha = uint64_t(i & 0xFF), lowerAlpha = uint64_t(i >> 8 & 0xFF);
                lower[size_t(i)] = record((next() & ~uint64_t{0xFF00'0000}) | lowerAlpha << 24);
                upper[size_t(i)] = record((next() & ~uint64_t{0xFF00'0000}) | upperAlpha << 24);
                apart[size_t(i)] = record(next());
            }
            PixelRecord* out = target == kUpper ? upper.data() : target == kApart ? apart.data() : lower.data();
            const std::vector<PixelRecord> l = lower, u = upper, before(out, out + n);
            ComposeOverLower(out, lower.data(), upper.data(), w, n);
            int32_t differing = 0;
            for (size_t i = 0; i < size_t(n); ++i)
                differing += bytesOf(out[i]) != bytesOf(composedPixel(before[i], l[i], u[i], w));
            ASSERT_EQ(differing, 0) << "weight " << w << " target " << target;
        }
    }
}

// Small cases with their bytes: a clear lower line keeps the colours, a clear
// upper line gives the lower one, and both clear give alpha 0 with the
// colours kept (no division by the zero alpha).
TEST(ComposeOverLower, ClearLinesAtFullStrength) {
    struct Case {
        const char* name;
        uint64_t lower, upper, expected;
    };
    const Case cases[] = {
        {"lower clear", 0x0102'0304'0010'2030u, 0x0506'0708'8040'5060u, 0x0506'0708'8040'5060u},
        {"upper clear", 0x0102'0304'C810'2030u, 0x0506'0708'0040'5060u, 0x0506'0708'C810'2030u},
        {"both clear", 0x0102'0304'0010'2030u, 0x0506'0708'0040'5060u, 0x0506'0708'0040'5060u},
        // al 255 under au 128: alpha 255, k = (256 * 127) >> 8 = 127.
        {"half over opaque", 0x0000'0000'FF00'00FFu, 0x0000'0000'80FF'FF00u, 0x0000'0000'FF80'807Fu},
    };
    for (const Case& c : cases) {
        PixelRecord lower = record(c.lower), upper = record(c.upper);
        ComposeOverLower(&upper, &lower, &upper, 256, 1);
        EXPECT_EQ(bytesOf(upper), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace kestrova
