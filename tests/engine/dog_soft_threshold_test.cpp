// The soft-thresholded difference of Gaussians (colour operation 126): the
// narrow blur on the lower line, the wide one on the upper line, one pixel at
// a time; then the whole XDoG chain over a step edge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/TentBlur.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::LineFixture;
using testing::px;
using testing::Rgb;
using testing::rgb;

constexpr int32_t kGrey = 0x10000;

int32_t packed(int32_t low, int32_t high) { return low + (high << 16); }

// D = ((250 + p) g1 - p g2) * 4 in 1/1000 of a level (p in 1/250); white
// where D >= eps * 2550, else 255 (1 - tanh k / 256) with
// k = (eps * 2550 - D) phi 256 / 25,500,000, truncated.
TEST(DoGSoftThreshold, WhiteAboveTheThresholdTanhBelow) {
    struct Case {
        const char* name;
        int32_t amount, extra;
        Rgb narrow, wide, expected;
    };
    const Case cases[] = {
        // A flat area: D = g1 >= 0, white whatever the sharpness.
        {"flat grey is white", 10000, packed(0, 1000), {100, 100, 100}, {100, 100, 100}, {255, 255, 255}},
        {"flat black is white at eps 0", 10000, packed(0, 1000), {0, 0, 0}, {0, 0, 0}, {255, 255, 255}},
        // The dark side of an edge at p = 40: 41 x 40 - 40 x 60 = -760
        // levels, k = 7629 lies past the table: black.
        {"dark side of an edge is black", 10000, packed(0, 1000), {40, 40, 40}, {60, 60, 60}, {0, 0, 0}},
        // p = 10: 11 x 100 - 10 x 105 = 50 levels, under eps 30 % = 76.5 by
        // 26.5: k = 266.04 truncated to 266 (267 would give 56),
        // 255 (1 - tanh 1.039) = 56.7 -> 57.
        {"below eps falls off by tanh", 2500, packed(30, 1000), {100, 100, 100}, {105, 105, 105}, {57, 57, 57}},
        // phi 0 flattens the ramp to 1 + tanh 0: white.
        {"concentration 0 is white", 10000, packed(30, 0), {100, 100, 100}, {105, 105, 105}, {255, 255, 255}},
        // Per channel at p = 1, eps 50 % (127,500), phi 5: red 2 x 200 - 10 =
        // 390 levels is white; green 2 x 100 - 220 = -20 gives k = 740 -> 2;
        // blue 2 x 50 - 130 = -30 gives k = 790 -> 1.
        {"each channel its own curve", 250, packed(50, 500), {200, 100, 50}, {10, 220, 130}, {255, 2, 1}},
        // Grey: lumas 124 and 146, 2 x 124 - 146 = 102 levels, 25.5 under
        // eps: k = 128, 255 (1 - tanh 0.5) = 137.2 -> 137.
        {"grey from the lumas", 250 + kGrey, packed(50, 500), {200, 100, 50}, {10, 220, 130}, {137, 137, 137}},
        // p = 0 leaves D = g1 whatever the wide blur: 100 levels, 27.5 under
        // eps, k = 138, 255 (1 - tanh 0.539) = 129.
        {"sharpness 0 cuts the narrow blur", 0 + kGrey, packed(50, 500), {100, 100, 100}, {0, 0, 0}, {129, 129, 129}},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.input()[0] = px(c.narrow.red, c.narrow.green, c.narrow.blue);
        f.output[0] = px(c.wide.red, c.wide.green, c.wide.blue, 77);
        ApplyColourOp(f.engine, kDoGSoftThreshold, c.amount, c.extra);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
        EXPECT_EQ(f.output[0].alpha, 77) << c.name << ": alpha is the upper line's";
    }
}

// The recipe's chain over a dark-to-light step (40 | 200 between x = 7 and
// 8): the narrow blur (tent radius 1) kept in copy A, the wide one (radius 2)
// of the source, then the threshold at p = 40, eps 0, phi 10 with the narrow
// blur as operand. At x = 6 the blurs are 40 and 520 / 9 = 57: D = 41 x 40 -
// 40 x 57 = -640 levels; at x = 7 they are 320 / 4 = 80 and 840 / 9 = 93:
// D = -440; both black. At x = 5 both blurs are 40 (D = 40) and at x = 8
// they are 160 and 1320 / 9 = 146 (D = 720): white, like everything else.
TEST(DoGSoftThreshold, StepEdgeInksItsDarkSide) {
    const int32_t width = 16, height = 3;
    DibPtr picture = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            picture->row(y)[x] = x < 8 ? testing::opaque(40, 40, 40) : testing::opaque(200, 200, 200);
    ImageEngine engine;
    const std::vector<uint32_t> out = testing::runRecorded(engine, *picture, [](ImageEngine& e) {
        KeepCopyA(e);
        TentBlur(e, 1, 0, 0);
        ApplyColourOp(e, kSaveToCopyA, 100, 0);
        ApplyColourOp(e, kNormal | kOperandSource, 0, 0);
        TentBlur(e, 2, 0, 0);
        ApplyColourOp(e, kDoGSoftThreshold | kOperandCopyA, 10000 + kGrey, packed(0, 1000));
    });
    ASSERT_EQ(out.size(), size_t(width * height));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t word = out[size_t(x + y * width)] & 0xFFFFFF;
            const uint32_t expected = x == 6 || x == 7 ? 0x000000u : 0xFFFFFFu;
            EXPECT_EQ(word, expected) << "x " << x << ", y " << y;
        }
    }
}

}  // namespace
}  // namespace kestrova
