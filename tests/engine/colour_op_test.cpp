// ApplyColourOp on one line: operand selection, destinations and the
// post-processing bits.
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

TEST(ColourOp, NormalOverTheSourceKeepsOrRestores) {
    // Normal mode with the source picture as L.
    for (int amount : {100, 0}) {
        LineFixture f(2);
        f.setSource(0, px(10, 20, 30));
        f.setSource(1, px(40, 50, 60));
        f.output[0] = px(200, 100, 50);
        f.output[1] = px(0, 0, 0);
        ApplyColourOp(f.engine, kNormal | kOperandSource, amount, 0);
        if (amount == 100) {
            EXPECT_EQ(rgb(f.output[0]), (Rgb{200, 100, 50}));
            EXPECT_EQ(rgb(f.output[1]), (Rgb{0, 0, 0}));
        } else {
            EXPECT_EQ(rgb(f.output[0]), (Rgb{10, 20, 30}));
            EXPECT_EQ(rgb(f.output[1]), (Rgb{40, 50, 60}));
        }
    }
}

TEST(ColourOp, MarkPlaneMixWeighsInputAgainstResult) {
    // Signed amounts weigh alike: -50 and 50 give the same result.
    struct Case {
        int amount;
        Rgb expected[3];
    } const cases[] = {
        {100, {{10, 20, 30}, {210, 120, 60}, {110, 70, 45}}},
        {50, {{10, 20, 30}, {110, 70, 45}, {60, 45, 37}}},
        {-50, {{10, 20, 30}, {110, 70, 45}, {60, 45, 37}}},
    };
    for (const Case& c : cases) {
        LineFixture f(3);
        f.mark = {0, 255, 128};
        for (int i = 0; i < 3; ++i) {
            f.input()[i] = px(10, 20, 30);
            f.output[i] = px(210, 120, 60);
        }
        ApplyColourOp(f.engine, kPostMarkMix, c.amount, 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rgb(f.output[i]), c.expected[i]) << c.amount << " pixel " << i;
    }
}

TEST(ColourOp, ConstantOperandIsOpaqueColour) {
    LineFixture f(1);
    f.output[0] = px(1, 2, 3);
    // Normal at dose 0 leaves L, the constant operand.
    ApplyColourOp(f.engine, kOperandConstant | kNormal, 0, 0x000000FF);
    EXPECT_EQ(rgb(f.output[0]), (Rgb{255, 0, 0}));  // 0x00BBGGRR: red in the low byte
    EXPECT_EQ(f.operand[0].alpha, 255);
    EXPECT_EQ(f.operand[0].inside, 1);
    EXPECT_EQ(f.operand[0].luma, 76);
}

TEST(ColourOp, AlphaCompositingWithTransparentUpperGivesLower) {
    LineFixture f(1);
    f.input()[0] = px(10, 20, 30, 200);
    f.output[0] = px(200, 100, 50, 0);
    ApplyColourOp(f.engine, kPostAlphaComposite, 100, 1);
    EXPECT_EQ(rgb(f.output[0]), (Rgb{10, 20, 30}));
    EXPECT_EQ(f.output[0].alpha, 200);
}

TEST(ColourOp, AlphaCompositingOverTheLowerLineForEveryPairOfAlphas) {
    // The mixing weight divides by the result's alpha; for amounts up to 100
    // the line takes it from a table of reciprocals, a block of pixels at a
    // time. Every pair of alphas, at amounts below, at and above full
    // strength, must give the plain division's bytes (the upper line is the
    // destination, as on the output line).
    for (const int32_t amount : {1, 37, 50, 99, 100, 150}) {
        const int32_t w = amount * 256 / 100;
        int32_t differing = 0;
        LineFixture f(LineFixture::kMax);
        for (int32_t upperAlpha = 0; upperAlpha < 256; ++upperAlpha)
            for (int32_t first = 0; first < 256; first += LineFixture::kMax) {
                for (int32_t i = 0; i < LineFixture::kMax; ++i) {
                    f.input()[i] = px((first + i) * 7 % 256, (upperAlpha + i) * 13 % 256, i * 29 % 256, first + i);
                    f.output[size_t(i)] = px(upperAlpha * 3 % 256, (first + 5 * i) % 256, 255 - i, upperAlpha);
                }
                const std::array<PixelRecord, LineFixture::kMax> before = f.output;
                ApplyColourOp(f.engine, kPostAlphaComposite, amount, 1);
                for (int32_t i = 0; i < LineFixture::kMax; ++i) {
                    const PixelRecord& l = f.input()[i];
                    PixelRecord expected = before[size_t(i)];
                    const int32_t au = (upperAlpha * w) >> 8, al = l.alpha;
                    const int32_t resultAlpha = 255 - ((255 - al) * (255 - au)) / 255;
                    if (resultAlpha != 0) {
                        const int32_t k = ((al * 256 / resultAlpha) * (255 - au)) >> 8;
                        expected.blue = uint8_t((expected.blue * (255 - k) + l.blue * k) / 255);
                        expected.green = uint8_t((expected.green * (255 - k) + l.green * k) / 255);
                        expected.red = uint8_t((expected.red * (255 - k) + l.red * k) / 255);
                    }
                    expected.alpha = uint8_t(resultAlpha);
                    differing += rgb(f.output[size_t(i)]) != rgb(expected) || f.output[size_t(i)].alpha != expected.alpha;
                }
            }
        EXPECT_EQ(differing, 0) << "amount " << amount;
    }
}

TEST(ColourOp, AlphaCompositingWithoutExtraScalesAlpha) {
    LineFixture f(1);
    f.output[0] = px(200, 100, 50, 128);
    ApplyColourOp(f.engine, kPostAlphaComposite, 50, 0);
    EXPECT_EQ(f.output[0].alpha, 64);  // (128 * 128) >> 8
    EXPECT_EQ(rgb(f.output[0]), (Rgb{200, 100, 50}));
}

TEST(ColourOp, RadialMaskWithoutPointTakesNoOperand) {
    // Bit 20 copies L's alpha, so it shows which line L was.
    for (int pointFlag : {0, -1}) {
        LineFixture f(1);
        f.engine.run.pointFlag = pointFlag;
        f.setSource(0, px(10, 20, 30, 77));
        f.input()[0] = px(40, 50, 60, 200);
        f.output[0] = px(70, 80, 90, 255);
        ApplyColourOp(f.engine, kOperandSource | kPostLowerAlpha | kRadialMaskAtPoint, 100, 0);
        EXPECT_EQ(f.output[0].alpha, pointFlag == 0 ? 200 : 77) << pointFlag;
        if (pointFlag == 0) {
            EXPECT_EQ(rgb(f.output[0]), (Rgb{70, 80, 90})) << "op 73 does nothing without the point";
        }
    }
}

TEST(ColourOp, DestinationsAndMarkPlane) {
    struct Case {
        const char* name;
        int32_t opWord;
        bool toSaved, toAuxiliary, marksLuma;
    } const cases[] = {
        {"output", kInvert, false, false, false},
        {"saved line", kDestinationSaved | kInvert, true, false, false},
        {"auxiliary with luma to MarkPlane", kDestinationMarkLuma | kInvert, false, true, true},
        {"auxiliary for copy A (none kept)", kDestinationCopyA | kInvert, false, true, false},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.output[0] = px(200, 100, 50);
        ApplyColourOp(f.engine, OpWord{c.opWord}, 100, 0);
        const Rgb inverted{55, 155, 205};
        const bool toOutput = !c.toSaved && !c.toAuxiliary;
        EXPECT_EQ(rgb(f.output[0]), toOutput ? inverted : (Rgb{200, 100, 50})) << c.name;
        if (c.toSaved) {
            EXPECT_EQ(rgb(f.saved[0]), inverted) << c.name;
        }
        if (c.toAuxiliary) {
            EXPECT_EQ(rgb(f.auxiliary[0]), inverted) << c.name;
        }
        EXPECT_EQ(f.mark[0], c.marksLuma ? lumaOf(55, 155, 205) : 0) << c.name;
    }
}

TEST(ColourOp, OperandSources) {
    struct Case {
        const char* name;
        int32_t opWord;
        Rgb expected;
    } const cases[] = {
        // Normal at dose 0 writes L, so the output shows which line L was.
        {"default lower is the input line", kNormal, {40, 50, 60}},
        {"bit 24: copy of the output", kOperandOutput | kNormal, {70, 80, 90}},
        {"bit 26: saved line", kOperandSaved | kNormal, {1, 2, 3}},
        {"bit 25: MarkPlane grey", kOperandMarkGrey | kNormal, {99, 99, 99}},
        {"bit 23: operand as left", kLowerOperand | kNormal, {7, 8, 9}},
        // First match wins: source before the constant colour.
        {"bit 30 before bit 14", kOperandSource | kOperandConstant | kNormal, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.setSource(0, px(10, 20, 30));
        f.input()[0] = px(40, 50, 60);
        f.output[0] = px(70, 80, 90);
        f.saved[0] = px(1, 2, 3);
        f.operand[0] = px(7, 8, 9);
        f.mark[0] = 99;
        ApplyColourOp(f.engine, OpWord{c.opWord}, 0, 0x00FFFFFF);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
}

TEST(ColourOp, ExchangeSwapsLowerAndUpper) {
    LineFixture f(1);
    f.input()[0] = px(10, 20, 30);
    f.output[0] = px(200, 100, 50);
    ApplyColourOp(f.engine, kExchangeLines | kSubtract, 100, 0);  // output - input
    EXPECT_EQ(rgb(f.output[0]), (Rgb{190, 80, 20}));
}

TEST(ColourOp, PostProcessingBits) {
    struct Case {
        const char* name;
        int32_t opWord;
        PixelRecord lower, upper;
        Rgb expected;
        int alpha;
    } const cases[] = {
        // Upper alpha 51 of 255: x = (U * 51 + L * 204) / 255, alpha becomes 255.
        {"bit 21 upper alpha", kPostUpperAlpha, px(10, 20, 30, 9), px(200, 100, 50, 51), {48, 36, 34}, 255},
        // Bit 20 runs after bit 21, so L's alpha wins over the 255 it set.
        {"bit 21 then bit 20", kPostUpperAlpha | kPostLowerAlpha, px(10, 20, 30, 9), px(200, 100, 50, 51),
         {48, 36, 34}, 9},
        {"bit 15 both opaque", kPostMergeInput, px(10, 20, 30, 100), px(200, 100, 50, 7), {200, 100, 50}, 100},
        {"bit 15 both clear", kPostMergeInput, px(10, 20, 30, 0), px(200, 100, 50, 7), {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.input()[0] = c.lower;
        f.output[0] = c.upper;
        ApplyColourOp(f.engine, OpWord{c.opWord}, 100, 0);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
        EXPECT_EQ(f.output[0].alpha, c.alpha) << c.name;
    }
}

TEST(ColourOp, AlphaMergeWithOneSideClear) {
    // L from the saved line; the input line's alpha decides with it.
    LineFixture f(2);
    f.saved[0] = px(1, 2, 3, 0);      // only the input is opaque: input pixel
    f.input()[0] = px(40, 50, 60, 90);
    f.saved[1] = px(1, 2, 3, 80);     // only L is opaque: L pixel
    f.input()[1] = px(40, 50, 60, 0);
    f.output[0] = f.output[1] = px(200, 100, 50, 255);
    ApplyColourOp(f.engine, kOperandSaved | kPostMergeInput, 100, 0);
    EXPECT_EQ(rgb(f.output[0]), (Rgb{40, 50, 60}));
    EXPECT_EQ(f.output[0].alpha, 90);
    EXPECT_EQ(rgb(f.output[1]), (Rgb{1, 2, 3}));
    EXPECT_EQ(f.output[1].alpha, 80);
}

}  // namespace
}  // namespace kestrova
