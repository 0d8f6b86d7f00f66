// The post-stage block through RunPostStages: the colour stages on one pixel
// with exact bytes, the three-parameter tone and difference-power stages by
// what they do to a colour, the setters, the MarkPlane filter and the pixel
// tagging.
#include <gtest/gtest.h>

#include <set>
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

using Words = std::vector<std::pair<StageWord, int32_t>>;

// Runs the block once on a line whose ring lines all hold the same pixels.
void runBlock(LineFixture& f, const Words& words) {
    StepRecord& step = f.engine.run.steps.records[0];
    step.ringFlag = 1;
    for (auto [index, value] : words) step.stageParams[index] = value;
    RunPostStages(f.engine, 0);
}

struct PixelCase {
    const char* name;
    Words words;
    Rgb in, expected;
};

Rgb afterBlock(const PixelCase& c) {
    LineFixture f(1);
    f.output[0] = px(c.in.red, c.in.green, c.in.blue);
    runBlock(f, c.words);
    return rgb(f.output[0]);
}

TEST(PostStages, ColourStagesOnOnePixel) {
    const Rgb p{200, 100, 50};  // luma 124
    const std::vector<PixelCase> cases = {
        {"nothing set", {}, p, p},
        {"fill colour", {{kFillColour, 0x0000FF}}, p, {255, 0, 0}},
        {"negative fill: low 24 bits, -1 is white", {{kFillColour, -1}}, p, {255, 255, 255}},
        {"negative fill: black", {{kFillColour, int32_t(0x80000000)}}, p, {0, 0, 0}},
        {"cross-process tint +100", {{kCrossProcessTint, 100}}, p, {244, 130, 19}},
        {"cross-process tint -100", {{kCrossProcessTint, -100}}, p, {167, 130, 91}},
        {"channel-order contrast +100 spreads the middle", {{kChannelOrderContrast, 100}}, p, {200, 150, 50}},
        {"channel-order contrast -100", {{kChannelOrderContrast, -100}}, p, {200, 50, 50}},
        // The offsets go through doubles and truncate: red falls one short.
        {"luma offset 10", {{kLumaOffset, 10}}, p, {209, 110, 60}},
        {"value curve", {{kValueCurve, 100}}, p, {242, 121, 60}},
        {"saturation stage -100 is the luma", {{kSaturationFirst, -100}}, p, {124, 124, 124}},
        // (255, 50, 0) has luma 105: +19 -> (255, 69, 19), luma 118: +6.
        {"saturation stage +100 restores the luma twice", {{kSaturationFirst, 100}}, p, {255, 75, 25}},
        {"second saturation call", {{kSaturationSecond, -100}}, p, {124, 124, 124}},
        {"third saturation call", {{kSaturationThird, -100}}, p, {124, 124, 124}},
        {"per-channel curve: exponent in the low half", {{kChannelCurve, 100}}, p, {243, 160, 90}},
        {"per-channel curve: S-contrast in the high half", {{kChannelCurve, 100 << 16}}, p, {231, 78, 19}},
        {"saturation-and-mix: red pushed", {{kRedMix, 100}}, p, {255, 100, 50}},
        {"saturation-and-mix: green to the luma", {{kGreenMix, -100}}, p, {200, 124, 50}},
        // Luma 124 on three stops black, red, white: F = 124 * 256 / 127 = 249.
        {"gradient map through three stops",
         {{gradientColour(0), 0x000000}, {gradientColour(1), 0x0000FF}, {gradientColour(2), 0xFFFFFF},
          {kGradientType, 12}},
         p, {248, 0, 0}},
        {"gradient map keeps half",
         {{gradientColour(0), 0x000000}, {gradientColour(1), 0x0000FF}, {gradientColour(2), 0xFFFFFF},
          {kGradientType, 12}, {kGradientKeep, 50}},
         p, {224, 50, 25}},
        // Largest 200 at frequency 1: wave 255 - |255 - 5300 mod 510| = 200, no change.
        {"periodic brightness on its own wave", {{kPeriodicFrequency, 1}}, p, p},
        // Phase 55: wave 255, m 200: d = 55 * (256 - 72 - 78) >> 8 = 22.
        {"periodic brightness lifts", {{kPeriodicFrequency, 1}, {kPeriodicPhase, 55}}, p, {222, 122, 72}},
    };
    for (const PixelCase& c : cases) EXPECT_EQ(afterBlock(c), c.expected) << c.name;
}

// Weights are worked out from the word's magnitude, held at 1,000,000
// percent: the most negative word must neither overflow (the sanitizer would
// stop the test) nor differ from the held value.
TEST(PostStages, SaturationWordsBeyondAnySliderAreHeld) {
    const Rgb p{200, 100, 50};
    for (const int32_t word : {INT32_MIN, INT32_MAX}) {
        const int32_t held = word < 0 ? -1'000'000 : 1'000'000;
        EXPECT_EQ(afterBlock({"extreme", {{kSaturationFirst, word}}, p, {}}),
                  afterBlock({"held", {{kSaturationFirst, held}}, p, {}}))
            << word;
    }
}

// The channel swap list's items in order, on (200, 100, 50): Y 124, U 86,
// V 182. The Y, U, V moves rebuild the pixel from the moved values.
TEST(PostStages, ChannelOperationDoesWhatItsItemSays) {
    const Rgb p{200, 100, 50};
    auto swapped = [&](int32_t type, int32_t dose, Rgb in) {
        return afterBlock({"", {{kChannelOperationWeight, dose}, {kChannelOperationType, type}}, in, {}});
    };
    const struct {
        const char* item;
        int32_t type;
        Rgb expected;
    } cases[] = {
        {"R <-> G", 0, {100, 200, 50}},
        {"G <-> B", 1, {200, 50, 100}},
        {"B <-> R", 2, {50, 100, 200}},
        {"R <- G <- B: red takes green, green blue, blue red", 3, {100, 50, 200}},
        {"R -> G -> B: green takes red, blue green, red blue", 4, {50, 200, 100}},
        // Y 86, U 124: a darker pixel, red still ahead of blue (V kept).
        {"Y <-> U", 5, {162, 48, 79}},
        // U 182, V 86 at the same luma: the orange turns blue.
        {"U <-> V", 6, {65, 135, 220}},
        // Y 182, V 124: a lighter pixel with the red difference gone.
        {"V <-> Y", 7, {177, 199, 108}},
        {"Y <- U <- V", 8, {81, 70, 182}},
        {"Y -> U -> V", 9, {123, 213, 175}},
    };
    for (const auto& c : cases) EXPECT_EQ(swapped(c.type, 100, p), c.expected) << c.item;
    // The dose mixes the moved channels over the pixel: half of R <-> G.
    EXPECT_EQ(swapped(0, 50, p), (Rgb{150, 150, 50}));
    // Grey has U = V = 128, so exchanging them leaves it exact.
    EXPECT_EQ(swapped(6, 100, {90, 90, 90}), (Rgb{90, 90, 90}));
    EXPECT_EQ(swapped(10, 100, p), p);  // past the list: nothing
}

// Channel substitution on (200, 100, 50): Y 124, U 86, V 182. The source
// channel takes the target's place by the dose.
TEST(PostStages, ChannelSubstitutionPutsTheSourceInTheTarget) {
    const Rgb p{200, 100, 50};
    enum { R, G, B, Y, U, V };
    const struct {
        const char* name;
        int32_t dose, source, target;
        Rgb expected;
    } cases[] = {
        {"dose 0 leaves the pixel", 0, R, Y, p},
        {"dose 0 with a Y target", 0, Y, R, p},
        // Y 124 -> 200 lifts every channel by 76 (red clamped).
        {"red into the luma", 100, R, Y, {255, 176, 126}},
        {"red into the luma, half", 50, R, Y, {227, 138, 88}},
        {"luma into red", 100, Y, R, {124, 100, 50}},
        {"green into red", 100, G, R, {100, 100, 50}},
        {"blue into green, half", 50, B, G, {200, 75, 50}},
        {"luma into U", 100, Y, U, {200, 86, 117}},
        {"U into V", 100, U, V, {65, 168, 50}},
        {"a channel into itself", 100, G, G, p},
        {"a target past the list", 100, R, 6, p},
    };
    for (const auto& c : cases) {
        const Words words = {{kSubstitutionDose, c.dose}, {kSubstitutionSource, c.source}, {kSubstitutionTarget, c.target}};
        EXPECT_EQ(afterBlock({"", words, p, {}}), c.expected) << c.name;
    }
}

TEST(PostStages, ToneTurnAndDifferencePowerMoveColoursTheirWay) {
    const Rgb p{200, 100, 50};
    // Three-parameter tone: chroma -100 is grey; a turn of 180 degrees swaps
    // the sign of the differences (an orange turns blue).
    EXPECT_EQ(afterBlock({"", {{kChromaChange, -100}}, p, {}}), (Rgb{124, 124, 124}));
    const Rgb turned = afterBlock({"", {{kHueTurn, 180}}, p, {}});
    EXPECT_LT(turned.red, turned.blue);
    EXPECT_EQ(afterBlock({"", {{kLightnessChange, 400}}, p, {}}), (Rgb{255, 255, 255}));  // quarter percent
    EXPECT_EQ(afterBlock({"", {{kLightnessChange, -400}}, p, {}}), (Rgb{0, 0, 0}));
    // Colour-difference power: an exponent above 1 shrinks small differences.
    const Rgb softened = afterBlock({"", {{kDifferencePower, 100}}, p, {}});
    EXPECT_LT(softened.red - softened.blue, 150);
}

TEST(PostStages, PaletteStageWeighsThePaletteByAlpha) {
    LineFixture f(2);
    f.output[0] = px(200, 100, 50, 255);
    f.output[1] = px(200, 100, 50, 0);
    runBlock(f, {{kPaletteLevels, 2}});
    EXPECT_EQ(rgb(f.output[0]), (Rgb{255, 0, 0}));
    EXPECT_EQ(rgb(f.output[1]), (Rgb{200, 100, 50}));
    LineFixture one(1);
    one.output[0] = px(200, 100, 50);
    runBlock(one, {{kPaletteLevels, 1}});  // one level is off, not a division by zero
    EXPECT_EQ(rgb(one.output[0]), (Rgb{200, 100, 50}));
}

TEST(PostStages, RandomSpecklesReplaceTheChosenPixelsWithRandomGreys) {
    LineFixture f(16);
    for (int i = 0; i < 16; ++i) f.output[i] = px(200, 100, 50);
    runBlock(f, {{kSpeckleProbability, 100}, {kSpeckleStrength, 100}, {kSpeckleGreyness, 100}});
    std::set<int> greys;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(f.output[i].red, f.output[i].green) << i;
        EXPECT_EQ(f.output[i].red, f.output[i].blue) << i;
        greys.insert(f.output[i].red);
    }
    EXPECT_GT(greys.size(), 4u);
}

TEST(PostStages, ColourReductionYieldsTheStatedNumberOfLevels) {
    // 32 - 29 = 3 levels, no dither, no saturation or contrast change.
    LineFixture f(16);
    for (int i = 0; i < 16; ++i) f.output[i] = px(i * 17, i * 17, i * 17);
    runBlock(f, {{kReductionAmount, 29}});
    std::set<int> levels;
    for (int i = 0; i < 16; ++i) levels.insert(f.output[i].red);
    EXPECT_EQ(levels, (std::set<int>{0, 127, 255}));
}

TEST(PostStages, ColourReductionSaturatesWithoutTurningTheHue) {
    // 256 levels (32 - (-224)), no dither: only the saturation of 25 % acts.
    // (200, 100, 50), luma 124: each channel's distance from the luma grows
    // by a quarter, so the luma and the hue stay where they were and no
    // channel is clipped into a redder colour.
    LineFixture f(1);
    f.output[0] = px(200, 100, 50);
    runBlock(f, {{kReductionAmount, -224}, {kReductionSaturation, 25}});
    EXPECT_EQ(f.output[0].red, 219);
    EXPECT_EQ(f.output[0].green, 94);
    EXPECT_EQ(f.output[0].blue, 31);
}

TEST(PostStages, GradientPatternRunsFromOneColourToTheOther) {
    // A linear gradient at 0 degrees along a 16-pixel row, black to white,
    // replacing the pixels: it rises from left to right.
    LineFixture f(16);
    fillProcessRegion(f.engine.run.region, 16, 1);
    runBlock(f, {{kPatternAngle, 360}, {kPatternFrom, 0}, {kPatternTo, 0xFFFFFF}, {kPatternRatio, 50}});
    EXPECT_LT(f.output[0].red, 20);
    EXPECT_GT(f.output[15].red, 235);
    for (int i = 1; i < 16; ++i) EXPECT_GE(f.output[i].red, f.output[i - 1].red) << i;
    // Blend 6 writes the pattern into the alpha and keeps the colour.
    LineFixture a(16);
    for (int i = 0; i < 16; ++i) a.output[i] = px(9, 9, 9);
    runBlock(a, {{kPatternAngle, 360}, {kPatternFrom, 0}, {kPatternTo, 0xFFFFFF}, {kPatternRatio, 50}, {kPatternBlend, 6}});
    EXPECT_LT(a.output[0].alpha, 20);
    EXPECT_GT(a.output[15].alpha, 235);
    EXPECT_EQ(rgb(a.output[15]), (Rgb{9, 9, 9}));
}

TEST(PostStages, MarkPlaneCurveAddsStoredOutlinesBack) {
    LineFixture f(2);
    f.output[0] = f.output[1] = px(100, 100, 100);
    f.mark[0] = uint8_t(int8_t(-20));  // a stored line, halved
    f.mark[1] = 0;
    runBlock(f, {{kMarkCurve, 100}});
    EXPECT_EQ(rgb(f.output[0]), (Rgb{60, 60, 60}));
    EXPECT_EQ(rgb(f.output[1]), (Rgb{100, 100, 100}));
}

TEST(PostStages, SettersWriteTheirWordsAndLimitRadii) {
    ImageEngine engine;
    auto& w = engine.run.pendingStageParams;
    SetNeighbourhood(engine, 15, 12, 50, 39, 1, 2, 3, 4);
    EXPECT_EQ((std::vector<int32_t>{w[kOutlineType], w[kOutlineRadius], w[kOutlineAmount], w[kSecondType],
                                    w[kSecondP1], w[kSecondP2], w[kSecondP3], w[kSecondP4]}),
              (std::vector<int32_t>{15, 8, 50, 39, 1, 2, 3, 4}));
    SetSecondNeighbourhood(engine, 31, 5, 6);
    EXPECT_EQ((std::vector<int32_t>{w[kSecondType], w[kSecondP1], w[kSecondP2], w[kSecondP3], w[kSecondP4]}),
              (std::vector<int32_t>{31, 5, 6, 0, 0}));
    SetTagging(engine, 2063, 0, 64);
    EXPECT_EQ((std::vector<int32_t>{w[kTagMode], w[kTagRadius], w[kTagThreshold], w[kTagRandomShare]}),
              (std::vector<int32_t>{2063, 1, 64, 0}));
    SetMarkStage(engine, 0x6000, 0);
    EXPECT_EQ((std::vector<int32_t>{w[kMarkFlags], w[kMarkRadius], w[kMarkParameter]}),
              (std::vector<int32_t>{0x6000, 1, 0}));
}

TEST(PostStages, RecordedTwiceRunsTwiceWithTheSecondParameters) {
    ImageEngine engine;
    engine.resetRun();
    CopyInputToOutput(engine, {});
    engine.run.pendingStageParams[kChannelOrderContrast] = 100;
    RunPostStages(engine, 0);
    engine.run.pendingStageParams[kCrossProcessTint] = 100;
    RunPostStages(engine, 0);
    ASSERT_EQ(engine.run.steps.count, 1);
    DibPtr input = testing::pictureOf(1, 1, {0xFFC86432});
    DibPtr output = ExecuteSteps(engine, input.get());
    ASSERT_TRUE(output);
    // Tinted twice, the contrast word gone: (200, 100, 50) -> (244, 130, 19) -> (255, 162, 5).
    EXPECT_EQ(testing::pixelsOf(*output), (std::vector<uint32_t>{0xFFFFA205}));
}

TEST(PostStages, MarkPlaneFilterStoresLumaOrHalvedOutline) {
    LineFixture f(2);
    f.output[0] = px(200, 100, 50);
    f.output[1] = px(0, 0, 0);
    runBlock(f, {{kMarkFlags, kMarkLuma}, {kMarkRadius, 1}});
    EXPECT_EQ(f.mark[0], 124);
    EXPECT_EQ(f.mark[1], 0);

    // Bit 13 copies the input line to the output line first.
    LineFixture c(1);
    c.input()[0] = px(10, 20, 30);
    c.output[0] = px(200, 100, 50);
    runBlock(c, {{kMarkFlags, kMarkLuma | kMarkCopyInput}, {kMarkRadius, 1}});
    EXPECT_EQ(rgb(c.output[0]), (Rgb{10, 20, 30}));
    EXPECT_EQ(c.mark[0], lumaOf(10, 20, 30));

    // Operator 31 gives the pixel's largest channel as its luma edge, stored halved.
    LineFixture o(1);
    o.input()[0] = px(200, 100, 50);
    runBlock(o, {{kMarkFlags, 31}, {kMarkRadius, 1}});
    EXPECT_EQ(int8_t(o.mark[0]), 100);
}

struct TagCase {
    const char* name;
    int32_t mode, threshold;
    Rgb in;
    Rgb expectedBits;  // lowest bits of red, green, blue
};

TEST(PostStages, PixelTaggingSetsTheLowestBits) {
    const std::vector<TagCase> cases = {
        {"mode 0: blue bit only", 0, 0, {201, 101, 50}, {0, 0, 1}},
        {"mode 256: dark pixel tagged", 256, 128, {10, 11, 12}, {0, 0, 1}},
        {"mode 256: light pixel not tagged", 256, 128, {201, 201, 201}, {0, 0, 0}},
        // Operator 15 on a flat line has strength 0: below any threshold.
        {"outline mode, flat: weak pattern", 15, 10, {101, 101, 101}, {1, 1, 0}},
        {"outline mode 768, flat: weak pattern", 768 + 15, 10, {101, 101, 101}, {1, 0, 1}},
        // Threshold 0: every pixel is strong.
        {"outline mode, threshold 0: strong pattern", 15, 0, {101, 101, 101}, {0, 0, 1}},
    };
    for (const TagCase& c : cases) {
        LineFixture f(1);
        for (auto& line : f.ring) for (auto& p : line) p = px(c.in.red, c.in.green, c.in.blue);
        f.output[0] = px(c.in.red, c.in.green, c.in.blue);
        runBlock(f, {{kTagMode, c.mode}, {kTagRadius, 1}, {kTagThreshold, c.threshold}});
        const PixelRecord& p = f.output[0];
        EXPECT_EQ((Rgb{p.red & 1, p.green & 1, p.blue & 1}), c.expectedBits) << c.name;
        EXPECT_EQ(p.red >> 1, c.in.red >> 1) << c.name;
        EXPECT_EQ(pixelWord(f.operand[0]), pixelWord(p)) << c.name << ": the operand line holds the tagged line";
    }
}

}  // namespace
}  // namespace kestrova
