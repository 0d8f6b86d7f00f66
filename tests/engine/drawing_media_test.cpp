// The colour operations that only the ink and pencil drawings use: the band
// table that draws the rims of ink blots on white paper, and the pencil grain
// that darkens with the picture.
#include <gtest/gtest.h>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::LineFixture;
using testing::px;
using testing::Rgb;
using testing::rgb;

TEST(DrawingMedia, BandTableDrawsTheBandsAsInkOnWhitePaper) {
    // Paper (255), full ink (64) and the dark end (0) stay white; the peaks
    // of the two bands (96, 192) are black, their flanks grey:
    // 80 -> 255 - (255 - 32 * 255 / 64) = 127.
    struct Case {
        int32_t amount, value, expected;
    } cases[] = {
        {100, 255, 255}, {100, 64, 255}, {100, 0, 255}, {100, 96, 0}, {100, 192, 0}, {100, 80, 127},
        {100, 140, 255},  // between the bands
        {50, 96, 48},     // mixed over U by the weight: (0 * 128 + 96 * 128) >> 8
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.output[0] = px(c.value, c.value, c.value);
        ApplyColourOp(f.engine, kBandTable, c.amount, 0);
        EXPECT_EQ(rgb(f.output[0]), (Rgb{c.expected, c.expected, c.expected})) << c.amount << " " << c.value;
    }
}

TEST(DrawingMedia, PencilGrainLeavesPaperWhiteAndSpecklesDarkAreas) {
    LineFixture f(16);
    f.engine.randomState = 777;
    for (int i = 0; i < 16; ++i) f.output[i] = i < 8 ? px(255, 255, 255) : px(0, 0, 0);
    ApplyColourOp(f.engine, kRandomColourNoise, 100, 0);
    bool black = false, white = false;
    for (int i = 0; i < 16; ++i) {
        const Rgb c = rgb(f.output[i]);
        if (i < 8) {
            EXPECT_EQ(c, (Rgb{255, 255, 255})) << i;  // white paper takes no grain
            continue;
        }
        // A black pixel moves all the way (weight 255) to black or white.
        EXPECT_TRUE(c == (Rgb{0, 0, 0}) || c == (Rgb{254, 254, 254})) << i << " " << c;
        black |= c.red == 0;
        white |= c.red == 254;
    }
    EXPECT_TRUE(black && white);  // the darkest areas keep specks of paper
}

TEST(DrawingMedia, PencilGrainAtZeroPercentChangesNothing) {
    LineFixture f(4);
    for (int i = 0; i < 4; ++i) f.output[i] = px(40 * i, 30, 200);
    ApplyColourOp(f.engine, kRandomColourNoise, 0, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rgb(f.output[i]), (Rgb{40 * i, 30, 200})) << i;
}

}  // namespace
}  // namespace kestrova
