// InputAdjustments: every word on a short line with exact bytes, the cast
// measurement through the executor. (That only a repeated step's first copy
// is adjusted is the executor's test.)
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/stages/PostStages.h"
#include "tests/engine/ColourOpFixture.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::LineFixture;
using testing::px;
using testing::Rgb;
using testing::rgb;

using Adjustments = std::array<int32_t, kInputAdjustmentWords>;

// One row of the table: the words set on an otherwise zero adjustment array, the input colour, an
// alpha of its own because alpha-to-grey reads it, and the expected colour.
struct AdjustCase {
    const char* name;
    std::vector<std::pair<InputAdjustmentWord, int32_t>> words;
    Rgb in;
    int alpha;
    Rgb expected;
};

// Runs one pixel through AdjustInputLine in place. The array starts all zero, so only the listed
// words act, and only the colour is returned.
Rgb adjusted(const AdjustCase& c) {
    LineFixture f(1);
    Adjustments a{};
    for (auto [index, value] : c.words) a[index] = value;
    PixelRecord line[1] = {px(c.in.red, c.in.green, c.in.blue, c.alpha)};
    AdjustInputLine(f.engine, a, 1, line);
    return rgb(line[0]);
}

TEST(InputAdjustments, EachWordOnOnePixel) {
    const Rgb p{200, 100, 50};  // luma 124
    // Luma of p is (200 * 299 + 100 * 587 + 50 * 114) / 1000 = 124. Alpha 100 becomes grey 255 -
    // 100 = 155, and inverting afterwards brings back 100. Saturation -50 moves each channel
    // half-way to 124, so 200 becomes 162. Levels fit v * n / 256 picking a band spread over
    // 0..255: with four levels, 100 falls in band 1 and gives 85. After the exponent, 100 reads
    // 160, which lands in the upper of two levels.
    const std::vector<AdjustCase> cases = {
        {"all zero: unchanged", {}, p, 255, p},
        {"alpha to grey", {{kInputAlphaToGrey, 1}}, p, 100, {155, 155, 155}},
        {"invert", {{kInputInvert, 1}}, p, 255, {55, 155, 205}},
        {"alpha to grey, then invert: the alpha", {{kInputAlphaToGrey, 1}, {kInputInvert, 1}}, p, 100, {100, 100, 100}},
        {"channel mode 1: red only", {{kInputChannelMode, 1}}, p, 255, {200, 0, 0}},
        {"channel mode 2: green only", {{kInputChannelMode, 2}}, p, 255, {0, 100, 0}},
        {"channel mode 3: blue only", {{kInputChannelMode, 3}}, p, 255, {0, 0, 50}},
        {"channel mode 4: grey", {{kInputChannelMode, 4}}, p, 255, {124, 124, 124}},
        // 124,200 * 256 / 1000 = 31,795: green the high byte, blue the low one.
        {"channel mode 5: 16-bit luma", {{kInputChannelMode, 5}}, p, 255, {200, 124, 51}},
        {"exponent curve", {{kInputExponent, 100}}, p, 255, {243, 160, 90}},
        {"gain curve", {{kInputGain, 50}}, p, 255, {227, 177, 152}},
        {"S-contrast curve", {{kInputSContrast, 100}}, p, 255, {231, 78, 19}},
        {"linear contrast clamps", {{kInputLinearContrast, 50}}, p, 255, {255, 72, 0}},
        {"saturation -50 towards the luma", {{kInputSaturation, -50}}, p, 255, {162, 112, 87}},
        {"saturation +50, >> 8 on negatives, clamped", {{kInputSaturation, 50}}, p, 255, {255, 75, 0}},
        // Red: inverse square (k), green: inverse square (k/2), blue: square (3k/4).
        {"curve tint +100", {{kInputCurveTint, 100}}, p, 255, {244, 130, 19}},
        {"curve tint -100", {{kInputCurveTint, -100}}, p, 255, {167, 130, 91}},
        // V[200] = 243: scale 243 * 256 / 200 = 311.
        {"value curve scales by the largest channel", {{kInputValueCurve, 100}}, p, 255, {242, 121, 60}},
        {"value curve on black", {{kInputValueCurve, 100}}, {0, 0, 0}, 255, {0, 0, 0}},
        {"two levels", {{kInputLevelCount, 2}}, p, 255, {255, 0, 0}},
        {"four levels", {{kInputLevelCount, 4}}, p, 255, {255, 85, 0}},
        {"level count 1 is off", {{kInputLevelCount, 1}}, p, 255, p},
        {"cast correction without a measured cast", {{kInputCastCorrection, 100}}, p, 255, p},
        // Order: tone table, then levels.
        {"exponent then two levels", {{kInputExponent, 100}, {kInputLevelCount, 2}}, p, 255, {255, 255, 0}},
    };
    // Each case builds a fresh one-pixel line, so no state carries from one case to the next.
    for (const AdjustCase& c : cases) EXPECT_EQ(adjusted(c), c.expected) << c.name;
}

TEST(InputAdjustments, ChannelModeSixFillsTheLumaByte) {
    LineFixture f(1);
    Adjustments a{};
    a[kInputChannelMode] = 6;
    PixelRecord line[1] = {px(200, 100, 50)};
    line[0].luma = 0;
    AdjustInputLine(f.engine, a, 1, line);
    // Mode 6 writes only the luma byte, 124 here, and leaves the colour as it was.
    EXPECT_EQ(line[0].luma, 124);
    EXPECT_EQ(rgb(line[0]), (Rgb{200, 100, 50}));
}

TEST(InputAdjustments, CastCorrectionNeutralisesTheMeasuredCast) {
    LineFixture f(1);
    // The cast holds the offsets that take each channel to the mean grey 116, followed by the
    // luma. Correction 100 applies them in full, giving grey 116.
    f.engine.cast = {116 - 200, 116 - 100, 116 - 50, 124};
    Adjustments a{};
    a[kInputCastCorrection] = 100;
    PixelRecord line[1] = {px(200, 100, 50)};
    AdjustInputLine(f.engine, a, 1, line);
    EXPECT_EQ(rgb(line[0]), (Rgb{116, 116, 116}));
}

struct NoiseCase {
    const char* name;
    int32_t probability, strength, greyness;
    // Only the fifth pixel's draw has colour bits set, so only that pixel gets a coloured corner.
    Rgb fifth;  // the first four draws (1, 2, 11, 132) have bits 8..10 clear
};

TEST(InputAdjustments, NoisePicksCornersOfTheColourCubeFromTheRandomBits) {
    // From random state 0 the draws are 1, 2, 11, 132, 17,821 (0x459D: bits 8
    // and 10 set: red and blue).
    const std::vector<NoiseCase> cases = {
        {"pure noise", 100, 100, 0, {255, 0, 255}},
        {"grey noise: luma of magenta", 100, 100, 100, {105, 105, 105}},
        {"half strength", 100, 50, 0, {227, 50, 152}},
    };
    for (const NoiseCase& c : cases) {
        LineFixture f(5);
        // The random state is pinned at 0 so the draws are the listed ones. The line has five
        // pixels so the fifth draw is used.
        f.engine.randomState = 0;
        Adjustments a{};
        a[kInputNoiseProbability] = c.probability;
        a[kInputNoiseStrength] = c.strength;
        a[kInputNoiseGreyness] = c.greyness;
        PixelRecord line[5];
        for (PixelRecord& p : line) p = px(200, 100, 50);
        AdjustInputLine(f.engine, a, 5, line);
        const Rgb black = c.strength == 100 ? Rgb{0, 0, 0} : Rgb{100, 50, 25};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rgb(line[i]), black) << c.name << " " << i;
        EXPECT_EQ(rgb(line[4]), c.fifth) << c.name;
    }
}

TEST(InputAdjustments, NoiseNeedsProbabilityAndStrength) {
    LineFixture f(1);
    Adjustments a{};
    a[kInputNoiseProbability] = 100;  // strength 0: off
    PixelRecord line[1] = {px(200, 100, 50)};
    const uint32_t before = f.engine.randomState;
    AdjustInputLine(f.engine, a, 1, line);
    EXPECT_EQ(rgb(line[0]), (Rgb{200, 100, 50}));
    // With strength 0 no draw is taken, so the random state is left as it was.
    EXPECT_EQ(f.engine.randomState, before);
}

TEST(InputAdjustments, MeasuredCastOfAUniformPictureGivesTheOffsetsToItsGrey) {
    ImageEngine engine;
    engine.resetRun();
    // The flag is set as pending and committed before the copy step is added, so the executor
    // measures the cast on this picture.
    engine.run.pendingInputAdjustments[kInputMeasureCast] = 1;
    CommitInputAdjustments(engine);
    CopyInputToOutput(engine, {});
    const uint32_t colour = 0xFFC86432;  // red 200, green 100, blue 50
    DibPtr input = testing::pictureOf(3, 2, {colour, colour, colour, colour, colour, colour});
    DibPtr output = ExecuteSteps(engine, input.get());
    ASSERT_TRUE(output);
    // Mean grey (200 + 100 + 50) / 3 = 116; the fourth is the mean luma.
    EXPECT_EQ(engine.cast, (std::array<int32_t, 4>{-84, 16, 66, 124}));
}

}  // namespace
}  // namespace kestrova
