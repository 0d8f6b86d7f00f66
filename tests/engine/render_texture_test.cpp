/*
 * Tests RenderTexture through a fixture that seeds the engine and records one run over a varied
 * picture. It checks that every background texture is a pattern that depends on the seed yet
 * repeats for the same seed. It also checks the checkerboard's two colours and square size,
 * neutral grey with the input alpha kept for unknown indexes, and the effect of the hue,
 * saturation and value arguments. Last, it checks that neither the thread count nor column order
 * changes the bytes.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class RenderTextureTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // The defaults are seed 1 and no change of hue, saturation or value.
    std::vector<uint32_t> render(const Dib& input, int32_t texture, int32_t seed = 1, int32_t hue = 0,
                                 int32_t saturation = 0, int32_t value = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            SetSeed(e, seed);
            RenderTexture(e, texture, hue, saturation, value);
        });
    }
};

int32_t meanLuma(const std::vector<uint32_t>& words) {
    int64_t sum = 0;
    // Channels 2, 1 and 0 are passed as red, green and blue, and the sum uses 64 bits so large
    // pictures cannot overflow it.
    for (uint32_t w : words) sum += lumaOf(channelOf(w, 2), channelOf(w, 1), channelOf(w, 0));
    // The mean is truncated by integer division.
    return int32_t(sum / int64_t(words.size()));
}

TEST_F(RenderTextureTest, EveryTextureIsAPatternNotAFlatFill) {
    const DibPtr input = variedPicture(160, 120);
    for (int32_t texture = 0; texture < kBackgroundTextures; ++texture) {
        const std::vector<uint32_t> out = render(*input, texture);
        std::set<uint32_t> colours(out.begin(), out.end());
        // The checkerboard may have only its two colours; every other texture needs at least 50
        // distinct words on 160 x 120.
        EXPECT_GE(colours.size(), texture == kTextureCheckerboard ? 2u : 50u) << "texture " << texture;
        // Seed 2 must move the pattern, and seed 1 again must repeat the first run exactly.
        EXPECT_NE(out, render(*input, texture, 2)) << "the seed moves texture " << texture;
        EXPECT_EQ(out, render(*input, texture)) << "the same seed gives texture " << texture << " again";
    }
}

TEST_F(RenderTextureTest, CheckerboardHasTwoColoursInSquares) {
    // 640 units over 64 pixels: squares of 40 units are 4 pixels.
    const DibPtr input = variedPicture(64, 8);
    const std::vector<uint32_t> out = render(*input, kTextureCheckerboard);
    const std::set<uint32_t> colours(out.begin(), out.end());
    // The two greys 0x2C and 0xE8 are opaque, and no other colour may appear.
    EXPECT_EQ(colours, (std::set<uint32_t>{0xFF2C2C2Cu, 0xFFE8E8E8u}));
    int32_t changes = 0;
    // A change is counted between each pair of neighbours along the first row.
    for (int32_t x = 1; x < 64; ++x) changes += out[size_t(x)] != out[size_t(x - 1)];
    // With squares of 4 pixels over 64 there are 15 edges, or 16 when the squares are offset so
    // that partial squares sit at both ends.
    EXPECT_GE(changes, 15);
    EXPECT_LE(changes, 16);
}

TEST_F(RenderTextureTest, UnknownIndexesRenderNeutralGreyAndKeepAlpha) {
    DibPtr input = variedPicture(5, 3);
    // Pixel 4 is given alpha 0x33 so the test can see alpha carried through.
    input->pixels[4] = (input->pixels[4] & 0x00FFFFFFu) | 0x33000000u;
    // These are indexes the test treats as unknown, both negative and past the texture list.
    for (int32_t texture : {-1, 12, 16, 1000}) {
        std::vector<uint32_t> expected(15, 0xFF808080u);
        expected[4] = 0x33808080u;
        EXPECT_EQ(render(*input, texture), expected) << texture;
    }
}

TEST_F(RenderTextureTest, HueSaturationAndValueChangeTheColour) {
    const DibPtr input = variedPicture(40, 30);
    const std::vector<uint32_t> plain = render(*input, kTextureBrick);
    // Value +60 must raise the mean luma by more than 30 and value -60 must lower it by more than
    // 30.
    EXPECT_GT(meanLuma(render(*input, kTextureBrick, 1, 0, 0, 60)), meanLuma(plain) + 30);
    EXPECT_LT(meanLuma(render(*input, kTextureBrick, 1, 0, 0, -60)), meanLuma(plain) - 30);
    // Saturation -100 leaves greys; a hue turn of 120 makes the red bricks green.
    for (uint32_t w : render(*input, kTextureBrick, 1, 0, -100, 0)) {
        EXPECT_EQ(channelOf(w, 0), channelOf(w, 1));
        EXPECT_EQ(channelOf(w, 1), channelOf(w, 2));
    }
    int32_t redder = 0, greener = 0;
    // This counts the plain brick pixels where red beats green.
    for (uint32_t w : plain) redder += channelOf(w, 2) > channelOf(w, 1);
    // After a turn of 120, the same pixels must have green beat blue.
    for (uint32_t w : render(*input, kTextureBrick, 1, 120, 0, 0)) greener += channelOf(w, 1) > channelOf(w, 0);
    // More than 900 of the 1200 pixels must be reddish, and exactly as many green after the turn.
    EXPECT_GT(redder, 900);
    EXPECT_EQ(greener, redder);
}

TEST_F(RenderTextureTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    // Four textures are run with a non-zero hue, saturation and value on both thread counts.
    for (int32_t texture : {kTextureMarble, kTextureStoneWall, kTextureParchment, kTextureFence}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, 7);
            RenderTexture(e, texture, 30, 10, -10);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << texture;
        EXPECT_FALSE(runs.oneThread.empty());
    }
}

TEST_F(RenderTextureTest, SameResultWhenTheStepRunsByColumns) {
    // The odd picture size 23 x 17 means the column run must not depend on evenly split lines.
    const DibPtr input = variedPicture(23, 17);
    for (int32_t texture : {kTextureStoneWall, kTextureFence}) {
        const std::vector<uint32_t> byColumns = runRecorded(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, 1);
            SetColumnsFirst(e);
            RenderTexture(e, texture, 0, 0, 0);
        });
        EXPECT_EQ(byColumns, render(*input, texture)) << texture;
    }
}

}  // namespace
}  // namespace kestrova
