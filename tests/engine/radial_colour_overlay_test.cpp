#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/ColourValue.h"
#include "engine/core/ProcessRegion.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::LineFixture;

uint64_t bytesOf(const PixelRecord& p) {
    uint64_t bytes;
    std::memcpy(&bytes, &p, sizeof bytes);
    return bytes;
}

int32_t overlay(int32_t colour, int32_t under) {
    return under >= 128 ? 255 - 2 * (255 - colour) * (255 - under) / 255 : 2 * colour * under / 255;
}

// The radial colour overlay one pixel at a time: the weight from the elliptic
// distance, then two rounds of overlay and mix where the weight is not 0.
PixelRecord overlaidPixel(PixelRecord p, int32_t x, int32_t y, const ProcessRegion& region, int32_t w,
                          const PixelRecord& colour) {
    const double dx = (x - region.halfX) * region.inverseHalfX, dy = (y - region.halfY) * region.inverseHalfY;
    const double d = std::sqrt(dx * dx + dy * dy);
    const int32_t k = (w * int32_t(std::clamp(d - 0.5, 0.0, 1.0) * 256)) >> 8;
    uint8_t* ch = reinterpret_cast<uint8_t*>(&p);
    const uint8_t* colourChannels = reinterpret_cast<const uint8_t*>(&colour);
    for (int round = 0; round < 2 && k != 0; ++round)
        for (int j = 0; j < 3; ++j) ch[j] = uint8_t((overlay(colourChannels[j], ch[j]) * k + ch[j] * (256 - k)) >> 8);
    return p;
}

// Lines along rows and along columns of pictures of several shapes (the
// centre, the half radius where the weight starts and the corners where it
// is full), at amounts across none to full strength and past it, with
// colours from black to white: every record must be the per-pixel formula's,
// its bytes above red passed on from the upper line.
TEST(RadialColourOverlay, MatchesThePerPixelFormulaAlongRowsAndColumns) {
    struct Shape {
        int32_t width, height;
    };
    const Shape shapes[] = {{64, 48}, {33, 97}, {1, 40}, {200, 1}};
    const int32_t colours[] = {0x000000, 0xFFFFFF, 0x2050F0, 0x807F81};
    const int32_t amounts[] = {0, 1, 30, 50, 70, 99, 100, 101, 150};
    uint64_t state = 0x853C49E6748FEA9Bu;
    auto next = [&] { return state = state * 6364136223846793005u + 1442695040888963407u, state >> 3; };
    int32_t differing = 0, checked = 0;
    for (const Shape& shape : shapes) {
        for (const bool alongRows : {true, false}) {
            const int32_t lines = alongRows ? shape.height : shape.width;
            const int32_t length = alongRows ? shape.width : shape.height;
            for (int32_t line = 0; line < lines; ++line) {
                for (int32_t start = 0; start < length; start += LineFixture::kMax) {
                    const int32_t n = std::min(LineFixture::kMax, length - start);
                    for (const int32_t amount : amounts) {
                        const int32_t extra = colours[size_t(next() % 4)];
                        LineFixture f(n);
                        RunBlock& run = f.engine.run;
                        fillProcessRegion(run.region, shape.width, shape.height);
                        run.cursor.lineOffsetX = alongRows ? start : line;
                        run.cursor.lineOffsetY = alongRows ? line : start;
                        run.cursor.alongX = alongRows ? 1 : 0;
                        run.cursor.alongY = alongRows ? 0 : 1;
                        for (int32_t i = 0; i < n; ++i) {
                            const uint64_t bytes = next();
                            std::memcpy(&f.output[size_t(i)], &bytes, sizeof bytes);
                        }
                        const auto before = f.output;
                        ApplyColourOp(f.engine, kRadialColourOverlay, amount, extra);
                        const PixelRecord colour = ColourValueToPixel(extra);
                        for (int32_t i = 0; i < n; ++i) {
                            const int32_t x = run.cursor.lineOffsetX + i * run.cursor.alongX;
                            const int32_t y = run.cursor.lineOffsetY + i * run.cursor.alongY;
                            const PixelRecord want =
                                overlaidPixel(before[size_t(i)], x, y, run.region, amount * 256 / 100, colour);
                            differing += bytesOf(f.output[size_t(i)]) != bytesOf(want);
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 50000);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kestrova
