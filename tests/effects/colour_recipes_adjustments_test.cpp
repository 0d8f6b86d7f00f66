// The run-mode recipes of colour adjustment effects 0..45: what each records
// (step functions in order, their arguments, colour operations and post-stage
// blocks, StageParams and InputAdjustments words, run settings) for a set of
// non-default values, in the expectations of RecipeExpectations.h, and the
// enabling rules of the panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/colour/ColourCategory.h"
#include "effects/colour/ColourRecipes.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/texture/FourCornerGradient.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/HistogramPrimitives.h"
#include "engine/primitives/tone/RainbowVignette.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/framework/FakePanelControls.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// A ChannelArithmetic step: channel, mode and the mode's parameters, the rest
// of the fourteen parameters 0.
Item ArithmeticStep(int32_t channel, ArithmeticMode mode, std::vector<int32_t> parameters) {
    // Only the step function taken from this Step call matters: the zero arguments it is given are
    // thrown away when the next line assigns the argument list.
    Item step = Step(ChannelArithmetic, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Channel and mode always lead, so the mode's own parameters start at the third argument; for
    // row 16, ArithmeticStep(2, kInversionMode, {-128}) gives 2, kInversionMode, -128 and then
    // zeros.
    step.arguments = {channel, mode};
    step.arguments.insert(step.arguments.end(), parameters.begin(), parameters.end());
    // Pads with zeros up to kMaxStepArguments, so every argument past the mode's parameters is 0;
    // a longer parameter list would be cut to that length. Row 15 passes twelve operands, which
    // with channel and mode make fourteen.
    step.arguments.resize(kMaxStepArguments, 0);
    return step;
}

// The two records of a statistic primitive: the counting pass, then the
// applying pass.
Items CountThenApply(Item step) { return {std::move(step), Again()}; }

// Each row names an effect of the colour category, a description, the values to set through V (a
// label or list and its value, with a third number picking which list of the same kind, as row 29
// does for source 2 and target 5), the items expected in recording order, and optionally run
// settings such as .columnsFirst or .seed and, on row 28, a true flag matching the picked-point
// argument that record takes in the edge tests below.
const std::vector<Row>& recipeRows() {
    // Built once on first call and kept for the program, so the instantiation and the coverage
    // test read the same rows. An effect may have several rows, one per case of its recipe. Row 3
    // shows the per-hue bytes as value plus 100: red -100, green 100 and blue 0 give 0, 200 and
    // 100 from the low byte up, and cyan 50, magenta -50 and yellow 10 give 150, 50 and 110.
    static const std::vector<Row> rows = {
        {0, "all sliders, extraction and style",
         {V(L_brightness, -10), V(L_contrast, 10), V(L_vividness, 20), V(L_hue, 30), V(L_saturation, -40),
          V(L_value, 50), V(L_shadow, 60), V(L_highlight, -70), V(ColourExtractionList, 3), V(StyleList, 2)},
         {Copy(),
          Post({{kSecondType, 3}, {kChannelCurve, 0x280000 + 0xFFD8}, {kSaturationSecond, 20}, {kHueTurn, 30},
                {kChromaChange, -40}, {kLightnessChange, 200}, {lumaBlock(kShadowCurve), 240},
                {lumaBlock(kHighlightCurve), -280}}),
          Op(kBlueDominantMask, 100, 0)}},
        {1, "non linear: exponent words x 4, value",
         {V(L_red, 10), V(L_green, 20), V(L_blue, 30), V(L_luminance, -40), V(L_value, 50)},
         {Copy(),
          Post({{redBlock(kExponentCurve), 40}, {greenBlock(kExponentCurve), 80}, {blueBlock(kExponentCurve), 120},
                {lumaBlock(kExponentCurve), -160}}),
          Op(kExponentContrastSecond, 200, 0)}},
        {1, "linear: gain words, value 0 records no op 148",
         {V(L_nonLinear, 0), V(L_red, 10), V(L_green, 20), V(L_blue, 30), V(L_luminance, -40)},
         {Copy(), Post({{redBlock(kGainCurve), 10}, {greenBlock(kGainCurve), 20}, {blueBlock(kGainCurve), 30},
                        {lumaBlock(kGainCurve), -40}})}},
        {2, "non linear: S-curve words x 4, value in extra",
         {V(L_red, 10), V(L_green, 20), V(L_blue, 30), V(L_luminance, -40), V(L_value, 20)},
         {Copy(),
          Post({{redBlock(kContrastCurve), 40}, {greenBlock(kContrastCurve), 80}, {blueBlock(kContrastCurve), 120},
                {lumaBlock(kContrastCurve), -160}}),
          Op(kExponentContrastSecond, 0, 80)}},
        {2, "linear: linear-contrast words",
         {V(L_nonLinear, 0), V(L_red, -10), V(L_green, 20), V(L_blue, 30), V(L_luminance, 40)},
         {Copy(), Post({{redBlock(kLinearCurve), -10}, {greenBlock(kLinearCurve), 20}, {blueBlock(kLinearCurve), 30},
                        {lumaBlock(kLinearCurve), 40}})}},
        {3, "per-hue saturation bytes",
         {V(L_vividness, 30), V(L_saturationRed, -100), V(L_saturationGreen, 100), V(L_saturationBlue, 0),
          V(L_saturationCyan, 50), V(L_saturationMagenta, -50), V(L_saturationYellow, 10),
          V(L_naturalSaturation, 40), V(L_suppressionValue, 60)},
         {Copy(),
          Post({{kSecondType, 26}, {kSecondP1, 0 + 200 * 256 + 100 * 65536}, {kSecondP2, 150 + 50 * 256 + 110 * 65536},
                {kRedMix, 30}, {kGreenMix, 30}, {kBlueMix, 30}, {kDifferencePower, 120}}),
          Op(kSaturationLimit, 60, 0)}},
        {4, "negative dose", {V(L_dose, -30)}, {Copy(), Op(kFullSaturation, -30, 1)}},
        {5, "dose", {V(L_dose, 40)}, {Copy(), Post({{kChannelOrderContrast, 40}})}},
        {6, "3000 K", {V(L_temperature, 3000)}, {Step(ColourTemperature, 3000, 100)}},
        {7, "addends", {V(L_red, 15), V(L_green, -30), V(L_blue, 45)},
         {Copy(), Post({{redBlock(kAddend), 15}, {greenBlock(kAddend), -30}, {blueBlock(kAddend), 45}})}},
        {8, "offsets", {V(L_cyan, 15), V(L_magenta, -30), V(L_yellow, 45), V(L_black, -60)},
         {Step(AdjustCmyk, 15, -30, 45, -60)}},
        {9, "turn", {V(L_hue, -90), V(L_saturation, 20), V(L_value, -10)},
         {Copy(), Post({{kHueTurn, -90}, {kChromaChange, 20}, {kLightnessChange, -40}})}},
        {10, "offsets", {V(L_luminance, 30), V(L_differenceU, -16), V(L_differenceV, 24)},
         {Copy(), Post({{kLumaOffset, 30}, {kBlueDifferenceOffset, -16}, {kRedDifferenceOffset, 24}})}},
        {11, "offsets", {V(L_luminance, 30), V(L_differenceI, -16), V(L_differenceQ, 24)},
         {Step(AdjustYiq, 30, -16, 24)}},
        {12, "offsets", {V(L_luminanceX, 15), V(L_luminanceY, -30), V(L_luminanceZ, 45)},
         {Step(AdjustXyz, 15, -30, 45)}},
        {13, "shadows and highlights x 4",
         {V(L_shadowRed, 10), V(L_shadowGreen, 20), V(L_shadowBlue, 30), V(L_shadowLuminance, 40),
          V(L_highlightRed, -10), V(L_highlightGreen, -20), V(L_highlightBlue, -30), V(L_highlightLuminance, -40)},
         {Copy(),
          Post({{redBlock(kShadowCurve), 40}, {greenBlock(kShadowCurve), 80}, {blueBlock(kShadowCurve), 120},
                {lumaBlock(kShadowCurve), 160}, {redBlock(kHighlightCurve), -40}, {greenBlock(kHighlightCurve), -80},
                {blueBlock(kHighlightCurve), -120}, {lumaBlock(kHighlightCurve), -160}})}},
        {14, "gammas in hundredths", {V(L_red, 50), V(L_green, 150), V(L_blue, 200), V(L_luminance, 80)},
         {Copy(), Post({{redBlock(kGamma), 50}, {greenBlock(kGamma), 150}, {blueBlock(kGamma), 200},
                        {lumaBlock(kGamma), 80}})}},
        {15, "every operand",
         {V(ChannelList, 4), V(L_additive, 15), V(L_multiplier, 3), V(L_division, 2), V(L_remainderOfDivision, 128),
          V(L_bitShift, -2), V(L_bitRotate, 3), V(L_logicalOr, 1), V(L_logicalAnd, 254), V(L_exclusiveLogicalOr, 7),
          V(L_comparisonMaximum, 10), V(L_comparisonMinimum, 240), V(L_inversionBit, 1)},
         {ArithmeticStep(4, kArithmeticMode, {15, 3, 2, 128, -2, 3, 1, 254, 7, 10, 240, 1})}},
        {16, "without inversion: negative threshold", {V(ChannelList, 2), V(L_threshold, 128)},
         {ArithmeticStep(2, kInversionMode, {-128})}},
        {16, "with inversion: positive threshold", {V(ChannelList, 2), V(L_threshold, 128), V(L_inversion, 1)},
         {ArithmeticStep(2, kInversionMode, {128})}},
        {17, "repetition", {V(ChannelList, 8), V(L_division, 5), V(L_phase, -30), V(L_dose, 60)},
         {ArithmeticStep(8, kRepetitionMode, {5, -30, 60})}},
        {18, "green block",
         {V(LevelChannelList, 2), V(L_inputLimitLower, 16), V(L_inputLimitUpper, 240), V(L_outputLimitLower, 32),
          V(L_outputLimitUpper, 200)},
         {Copy(), Post({{greenBlock(kInputLevels), 240 * 65536 + 16}, {greenBlock(kOutputLevels), 200 * 65536 + 32}})},
         {.columnsFirst = 1}},
        {18, "RGB: the all-colours block", {V(L_inputLimitLower, 30), V(L_outputLimitUpper, 128)},
         {Copy(), Post({{allColoursBlock(kInputLevels), 255 * 65536 + 30},
                        {allColoursBlock(kOutputLevels), 128 * 65536 + 0}})},
         {.columnsFirst = 1}},
        {19, "equalization (RGB)", {V(L_strength, 70)}, CountThenApply(Step(EqualizeHistogram, 0, 70))},
        {19, "equalization (blue)", {V(HistogramModeList, 3), V(L_strength, 30)},
         CountThenApply(Step(EqualizeHistogram, 3, 30))},
        {19, "equalization (saturation)", {V(HistogramModeList, 5), V(L_strength, 60)},
         CountThenApply(Step(EqualizeSaturation, 60))},
        {19, "equalization (value)", {V(HistogramModeList, 6), V(L_strength, 40)},
         CountThenApply(Step(EqualizeValue, 40))},
        {19, "contrast (RGB)", {V(HistogramModeList, 7), V(L_strength, 50)},
         CountThenApply(Step(EqualizeHistogram, 0x20000000, 50))},
        {19, "contrast (luminance)", {V(HistogramModeList, 8)},
         CountThenApply(Step(EqualizeHistogram, 0x20000004, 100))},
        {19, "skin process (RGB)", {V(HistogramModeList, 9)}, CountThenApply(Step(EqualizeHistogram, 0x40000000, 100))},
        {19, "skin process (luminance)", {V(HistogramModeList, 10), V(L_strength, 20)},
         CountThenApply(Step(EqualizeHistogram, 0x40000004, 20))},
        {19, "stretching (RGB)", {V(HistogramModeList, 11), V(L_minimumBlack, 500), V(L_minimumWhite, 1500)},
         CountThenApply(Step(StretchHistogram, 0, 500, 1500))},
        {19, "stretching (luminance)", {V(HistogramModeList, 12), V(L_minimumBlack, 0), V(L_minimumWhite, 2500)},
         CountThenApply(Step(StretchHistogram, 4, 0, 2500))},
        {19, "split (RGB)",
         {V(HistogramModeList, 13), V(L_thresholdRed, 20), V(L_thresholdGreen, 40), V(L_thresholdBlue, 60)},
         CountThenApply(Step(SplitByThresholds, 20, 40, 60))},
        {20, "correction", {V(L_correctionValue, 3)}, {Copy(), Op(kRatioDarkening, 3, 0)}},
        {21, "correction negated", {V(L_correctionValue, 3)}, {Copy(), Op(kRatioDarkening, -3, 0)}},
        {22, "hue, saturation, tolerance", {V(L_hue, 120), V(L_saturation, 30), V(L_tolerance, 60)},
         {Copy(), Post({{kSaturationSecond, 30}}), Op(kColourDistance, 60, colour(120, 100, 50))}},
        {23, "colour and tone source", {V(L_hue, 200), V(L_saturation, 40), V(L_value, 60), V(ToneSourceList, 5)},
         {Copy(), Post({{kGradientColours, colour(200, 40, 60)}, {kGradientType, 5}})}},
        {24, "two hues",
         {V(L_hue1, 30), V(L_hue2, 240), V(L_saturation, 70), V(L_concentration, 20), V(L_opacity, 80)},
         {Copy(), Op(kSaveLine, 100, 0), Op(kTwoColourGradientMap, colour(30, 100, 50), colour(240, 100, 50)),
          Op(kColourOfUpper | kOperandSaved, 100, 0), Op(kVividLight | kOperandSaved, 20, 0), Op(kSaturation, 70, 0),
          Op(kNormal, 80, 0)}},
        {25, "five colours keeping luminance",
         {V(ToneCountList, 3), V(L_colorDialog, 0x123456), V(L_colorDialog5, 0xABCDEF), V(L_retentionLuminance, 1)},
         {Copy(),
          Post({{gradientColour(0), 0x123456}, {gradientColour(1), 255}, {gradientColour(2), 65280},
                {gradientColour(3), 65535}, {gradientColour(4), 0xABCDEF}, {gradientColour(5), 16711935},
                {gradientColour(6), 16776960}, {gradientColour(7), 16777215}, {kGradientType, 14}}),
          Op(kColourOfUpper, 100, 0), Op(kColourOfUpper, 100, 0)}},
        {26, "rainbow", {V(L_phase, -60), V(L_saturation, 80), V(L_value, 40), V(L_repetition, 2), V(L_dose, 70)},
         {Copy(), Post({{kSecondType, 44}, {kSecondP1, -60}, {kSecondP2, 80}, {kSecondP3, 40}, {kSecondP4, 2}}),
          Op(kNormal, 70, 0)}},
        {27, "metal",
         {V(L_brightness, 20), V(L_contrast, 40), V(L_saturation, 60), V(L_repetition, 3), V(L_dose, 50)},
         {Copy(), Op(kPeriodicMap, 7, 1), Op(kNormal, 50, 0), Op(kExponentContrastTone, 40, 80),
          Op(kSaturation, 120, 0)}},
        {28, "with a picked point", {V(L_tolerance, 45), V(L_hue, 90), V(L_saturation, -20), V(L_value, 30)},
         {Copy(), Post({{kHueTurn, 90}, {kChromaChange, -20}, {kLightnessChange, 120}}), Op(kColourKey, 45, 0)},
         {},
         true},
        {29, "two channel lists", {V(L_dose, 60), V(SubstitutionChannelList, 2, 0), V(SubstitutionChannelList, 5, 1)},
         {Copy(), Post({{kSubstitutionDose, 60}, {kSubstitutionSource, 2}, {kSubstitutionTarget, 5}})}},
        {30, "swap", {V(L_dose, 50), V(ChannelSwapList, 7)},
         {Copy(), Post({{kChannelOperationWeight, 50}, {kChannelOperationType, 7}})}},
        {31, "nine outputs",
         {V(L_outputRedRed, 90), V(L_outputRedGreen, 10), V(L_outputRedBlue, -10), V(L_outputGreenRed, 20),
          V(L_outputGreenGreen, 80), V(L_outputGreenBlue, -20), V(L_outputBlueRed, 30), V(L_outputBlueGreen, 40),
          V(L_outputBlueBlue, 50)},
         {Step(MixChannels, 90, 10, -10, 20, 80, -20, 30, 40, 50)}},
        {32, "with noise", {V(DitherList, 8), V(L_threshold, 100), V(L_noiseStrength, 30)},
         {Inputs({{kInputSaturation, -100}, {kInputNoiseProbability, 100}, {kInputNoiseStrength, 30},
                  {kInputNoiseGreyness, 100}}),
          ArithmeticStep(0, kDitheredLevelsMode, {8, 2, 100, 1})}},
        {32, "without noise: grey input only", {V(DitherList, 1), V(L_threshold, 64)},
         {Inputs({{kInputSaturation, -100}}), ArithmeticStep(0, kDitheredLevelsMode, {1, 2, 64, 1})}},
        {33, "with noise",
         {V(L_tone, 4), V(L_threshold, 96), V(L_noiseStrength, 20), V(DitherList, 2), V(ChannelList, 4)},
         {Inputs({{kInputNoiseProbability, 100}, {kInputNoiseStrength, 20}, {kInputNoiseGreyness, 100}}),
          ArithmeticStep(4, kDitheredLevelsMode, {2, 4, 96, 1})}},
        {33, "without noise: no input adjustments", {V(L_tone, 3), V(ChannelList, 1)},
         {ArithmeticStep(1, kDitheredLevelsMode, {0, 3, 128, 1})}},
        {34, "dose as the percent of the cast removed", {V(L_levelPosition, 45), V(L_dose, 50)},
         CountThenApply(Step(WhiteBalance, 45, 50))},
        {35, "blend mode 5, keeping luminance",
         {V(L_hue, 60), V(L_saturation, 80), V(L_value, 70), V(L_dose, 40), V(CompositingList, 5),
          V(L_retentionLuminance, 1)},
         {Copy(), Post({{kFillColour, colour(60, 80, 70)}}), Op(kValueOfUpper, 100, 0), Op(kColourOfUpper, 100, 0),
          Op(kNormal, 40, 0)}},
        {35, "normal blend records no compositing", {V(CompositingList, 0), V(L_dose, 30)},
         {Copy(), Post({{kFillColour, colour(300, 100, 80)}}), Op(kNormal, 30, 0)}},
        {35, "show color stops after the fill", {V(L_showColor, 1), V(L_retentionLuminance, 1)},
         {Copy(), Post({{kFillColour, colour(300, 100, 80)}})}},
        // Preset 3: red <- green, green <- blue, blue <- red.
        {36, "preset 3 permutes the blocks", {V(L_preset, 3), V(L_dose, 80)},
         {Copy(),
          Post({{redBlock(kExponentCurve), 150}, {redBlock(kGainCurve), -20}, {redBlock(kShadowCurve), 150},
                {greenBlock(kContrastCurve), 100}, {blueBlock(kContrastCurve), 50}}),
          Op(kNormal, 80, 0)}},
        {36, "preset 0", {V(L_dose, 60)},
         {Copy(),
          Post({{redBlock(kContrastCurve), 50}, {greenBlock(kExponentCurve), 150}, {greenBlock(kGainCurve), -20},
                {greenBlock(kShadowCurve), 150}, {blueBlock(kContrastCurve), 100}}),
          Op(kNormal, 60, 0)}},
        {37, "gamma and dose", {V(L_gamma, 120), V(L_dose, 60)},
         {Copy(), Post({{allColoursBlock(kGamma), 120}, {kSaturationSecond, -100}}), Op(kLinearLight, 60, 0)}},
        {38, "two colours",
         {V(L_color1Red, 10), V(L_color1Green, 20), V(L_color1Blue, 30), V(L_color2Red, 40), V(L_color2Green, 50),
          V(L_color2Blue, 60)},
         {Step(TwoColourTone, 10 + 20 * 256 + 30 * 65536, 40 + 50 * 256 + 60 * 65536), Post({})}},
        {39, "random 6900", {V(L_opacity, 70)},
         {Copy(),
          Post({{redBlock(kShadowCurve), -33}, {greenBlock(kShadowCurve), 157}, {blueBlock(kShadowCurve), -166},
                {redBlock(kHighlightCurve), -170}, {greenBlock(kHighlightCurve), 69}, {blueBlock(kHighlightCurve), -48},
                {redBlock(kContrastCurve), 30}, {greenBlock(kContrastCurve), 14}, {blueBlock(kContrastCurve), 44},
                {kRedMix, 29}, {kGreenMix, -10}, {kBlueMix, -20}}),
          Op(kNormal, 70, 0)}},
        {40, "minimum layer", {V(L_dose, 60), V(LayerList, 1)}, {Copy(), Op(kKeepStrongest, 60, 1)}},
        {41, "dose", {V(L_dose, 40)}, {Copy(), Op(kPureHue, 40, 0)}},
        {42, "turned corners", {V(L_ratio, 30), V(L_hue, 45), V(L_saturation, -20), V(L_value, 10)},
         {Copy(), Post({{kHueTurn, 45}, {kChromaChange, -20}, {kLightnessChange, 40}}),
          Op(kRadialTable | kDestinationMarkLuma, 30, 0), Op(kMarkPlaneMask, 100, 0)}},
        {43, "white corners", {V(L_ratio, 30), V(L_hue, -1), V(L_saturation, 0), V(L_value, 100)},
         {Copy(), Post({{kFillColour, colour(-1, 0, 100)}}), Op(kRadialTable | kDestinationMarkLuma, 30, 0),
          Op(kMarkPlaneMask, 100, 0)}},
        {44, "four hues, blend mode 3 at 60 %",
         {V(L_hueUpperLeft, 30), V(L_hueUpperRight, 90), V(L_hueLowerLeft, 150), V(L_hueLowerRight, 210),
          V(L_saturation, 80), V(L_value, 40), V(L_opacity, 60), V(CompositingList, 3)},
         {Step(FourCornerGradient, 30, 90, 150, 210, 80, 40, 0), Op(kHueOfUpper, 60, 0)}},
        {44, "random hues seed the run; normal at 100 composes nothing", {V(L_random, 500), V(CompositingList, 0)},
         {Step(FourCornerGradient, 60, 180, 0, 300, 100, 50, 500)},
         {.seed = 500}},
        {45, "rainbow", {V(L_ratio, 20), V(L_phase, 90), V(L_saturation, 40)},
         {Step(RainbowVignette, 20, colour(90, 40, 50))}},
    };
    // Returning a reference avoids copying the table on each call; ValuesIn below copies the rows
    // into the parameters it hands to each test.
    return rows;
}

// Each test gets its own panel and engine, so a recording never carries over from one row to the
// next.
class AdjustmentRecipe : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // The catalog is loaded without panel controls, unlike AdjustmentEnabling below, so these
    // tests see only what is recorded and not which controls are enabled.
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(AdjustmentRecipe, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    // Checked first so that an effect with no recipe fails under the row's own name, not somewhere
    // inside checkRow.
    ASSERT_NE(colourCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kColourCategory, row);
}

INSTANTIATE_TEST_SUITE_P(Effects, AdjustmentRecipe, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Test names must be unique, so the row's position follows the effect
                             // number: effect 1 has rows at positions 1 and 2, named effect1_1 and
                             // effect1_2.
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

TEST(AdjustmentRecipes, EveryEffectIsBuiltAndHasARecipeRow) {
    // 46 covers effects 0 through 45, the range this file tests; an effect past 45 is not required
    // to have a row here.
    for (int32_t effect = 0; effect < 46; ++effect) {
        EXPECT_NE(colourCategory().recipe(effect), nullptr) << "effect " << effect;
        bool covered = false;
        // Scans every row for each effect; a row naming an effect outside 0..45 is not caught by
        // this loop.
        for (const Row& row : recipeRows()) covered |= row.effect == effect;
        EXPECT_TRUE(covered) << "effect " << effect << " has no recipe row";
    }
}

// --- Worked examples and edge cases ---

class AdjustmentEdges : public ::testing::Test {
protected:
    // The same setup as AdjustmentRecipe, without a row parameter, for tests that read single
    // words of a recording.
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
    // The edge tests read records[0] after each record call, so they rely on each call replacing
    // the previous recording rather than adding to it.
    const StepList& steps() const { return engine.run.steps; }
};

TEST_F(AdjustmentEdges, GeneralAdjustmentsAtDefaultsRecordsOnlyTheStyleWord) {
    // An empty value list leaves every control at its default.
    record(panel, engine, kColourCategory, 0, {});
    // At defaults the only post-stage word is kSecondType 1; row 0, with StyleList at 2, expects 3
    // there.
    checkRecording(engine, {Copy(), Post({{kSecondType, 1}})});
}

// Row 0 expects the packed word 0x280000 + 0xFFD8; this test takes that word apart.
TEST_F(AdjustmentEdges, GeneralAdjustmentsPacksBrightnessAsSixteenBits) {
    record(panel, engine, kColourCategory, 0, {V(L_brightness, -10), V(L_contrast, 10)});
    // kChannelCurve holds brightness in its low 16 bits and contrast in its high 16 bits, each
    // four times its slider: brightness -10 gives -40, that is 0xFFD8, and contrast 10 gives 40 <<
    // 16, that is 0x280000.
    const int32_t word = steps().records[0].stageParams[kChannelCurve];
    EXPECT_EQ(word & 0xFFFF, 0xFFD8);  // -40 as 16 bits, not a borrow from the high half
    // Shifting right and then left clears the low half. An arithmetic sum of 0x280000 and -40
    // would leave 0x27 in the high half, so this shows the halves are packed, not added.
    EXPECT_EQ(word >> 16 << 16, 0x280000);
    record(panel, engine, kColourCategory, 0, {V(L_brightness, 10), V(L_contrast, -10)});
    // With the signs swapped the low half is positive and nothing borrows: -10 * 262144 is
    // contrast -40 in the high half, plus brightness 40 in the low half.
    EXPECT_EQ(steps().records[0].stageParams[kChannelCurve], -10 * 262144 + 40);
}

TEST_F(AdjustmentEdges, BrightnessValueZeroRecordsNoValueCurve) {
    // Only red is set, so value stays 0. In row 1 a value of 50 puts 200 in the op's amount: the
    // value times four.
    record(panel, engine, kColourCategory, 1, {V(L_red, 30)});
    ASSERT_EQ(steps().count, 1);
    // One record is still made, but its first op slot holds word 0, so no value curve is applied.
    EXPECT_EQ(steps().records[0].opSlots[0].opWord, 0);
    // Effect 2 scales the value the same way but carries it in extra with amount 0: 20 becomes 80.
    record(panel, engine, kColourCategory, 2, {V(L_value, 20)});
    const OpSlot& op = steps().records[0].opSlots[0];
    EXPECT_EQ(op.opWord, kExponentContrastSecond);
    EXPECT_EQ(op.amount, 0);
    EXPECT_EQ(op.extra, 80);
}

TEST_F(AdjustmentEdges, RandomColor6900GivesTheTwelveWords) {
    record(panel, engine, kColourCategory, 39, {});  // "random" defaults to 6900
    // The twelve words expected below are those of row 39, which also runs at the default seed.
    const auto& sp = steps().records[0].stageParams;
    // Collects one tone-curve word for the red, green and blue blocks in that order, so each
    // expectation below reads as red, green, blue.
    const auto channels = [&](ToneBlockWord w) {
        return std::vector<int32_t>{sp[redBlock(w)], sp[greenBlock(w)], sp[blueBlock(w)]};
    };
    EXPECT_EQ(channels(kShadowCurve), (std::vector<int32_t>{-33, 157, -166}));
    EXPECT_EQ(channels(kHighlightCurve), (std::vector<int32_t>{-170, 69, -48}));
    EXPECT_EQ(channels(kContrastCurve), (std::vector<int32_t>{30, 14, 44}));
    // The three mix words are not in the tone blocks, so they are read directly.
    EXPECT_EQ((std::vector<int32_t>{sp[kRedMix], sp[kGreenMix], sp[kBlueMix]}), (std::vector<int32_t>{29, -10, -20}));
}

TEST_F(AdjustmentEdges, RandomColorFollowsItsSeed) {
    // Seed 0, then 100, then 0 again: the words must change with the seed and come back exactly
    // when the seed does, so they depend on the seed alone and not on earlier runs.
    record(panel, engine, kColourCategory, 39, {V(L_random, 0)});
    const auto first = steps().records[0].stageParams;
    record(panel, engine, kColourCategory, 39, {V(L_random, 100)});
    EXPECT_NE(first, steps().records[0].stageParams);
    record(panel, engine, kColourCategory, 39, {V(L_random, 0)});
    EXPECT_EQ(first, steps().records[0].stageParams);
    // Bounds are checked on the seed-0 words only: at most 200 either way for shadow and highlight
    // curves, 100 for contrast and 33 for each mix. The 6900 words of the test above lie inside
    // them too.
    for (ToneBlock block : {kRedBlock, kGreenBlock, kBlueBlock}) {
        EXPECT_LE(std::abs(first[stageWord(block, kShadowCurve)]), 200) << block;
        EXPECT_LE(std::abs(first[stageWord(block, kHighlightCurve)]), 200) << block;
        EXPECT_LE(std::abs(first[stageWord(block, kContrastCurve)]), 100) << block;
    }
    for (StageWord w : {kRedMix, kGreenMix, kBlueMix}) EXPECT_LE(std::abs(first[w]), 33) << w;
}

TEST_F(AdjustmentEdges, BinarizationAlwaysCommitsPosterizeOnlyWithNoise) {
    // Effect 32 at defaults already writes input saturation -100, the grey input that both rows of
    // effect 32 expect.
    record(panel, engine, kColourCategory, 32, {});
    EXPECT_EQ(steps().records[0].inputAdjustments[kInputSaturation], -100);
    record(panel, engine, kColourCategory, 33, {});
    // Effect 33 at defaults writes none of the kInputAdjustmentWords input words; row 33 with
    // noise expects probability 100, the strength and greyness 100.
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w) EXPECT_EQ(steps().records[0].inputAdjustments[w], 0) << w;
    // A noise strength above 0 brings the input words back, with the strength word carrying the
    // slider value unchanged.
    record(panel, engine, kColourCategory, 33, {V(L_noiseStrength, 10)});
    EXPECT_EQ(steps().records[0].inputAdjustments[kInputNoiseStrength], 10);
}

TEST_F(AdjustmentEdges, ColorSubstitutionWithoutAPointStillRecords) {
    // The last argument, false, records without a picked point.
    record(panel, engine, kColourCategory, 28, {V(L_tolerance, 60)}, false);
    // Even then exactly one record is made, with the colour key op carrying the tolerance 60 as
    // its amount; the enabling test below shows the sliders greyed out in this same state.
    ASSERT_EQ(steps().count, 1);
    EXPECT_EQ(steps().records[0].opSlots[0].opWord, kColourKey);
    EXPECT_EQ(steps().records[0].opSlots[0].amount, 60);
}

TEST_F(AdjustmentEdges, WhiteBalanceAtFullDoseRemovesTheWholeCast) {
    // Two near-grey pixels (chroma 20, below the level 30) with a warm cast:
    // the means are 130, 120, 110 and the grey 120, so the offsets are -10, 0,
    // +10 and the luma (121) is restored afterwards. Four times the dose
    // would give 97, 127, 157: the opposite cast.
    DibPtr picture = createDib32(2, 1, kDibNoFill);
    picture->pixels[0] = picture->pixels[1] = 0xFF82786Eu;  // alpha 255, red 130, green 120, blue 110
    record(panel, engine, kColourCategory, 34, {V(L_levelPosition, 30), V(L_dose, 100)});
    // Runs the recording just made over the two-pixel picture; row 34 shows white balance records
    // a counting pass and an applying pass, so both run here.
    const DibPtr result = ExecuteSteps(engine, picture.get());
    ASSERT_NE(result, nullptr);
    // 0x79 is 121 in each colour channel, with alpha kept at 255.
    EXPECT_EQ(result->pixels[0], 0xFF797979u);
    EXPECT_EQ(result->pixels[1], 0xFF797979u);
}

// The enabling rules need a bound panel.
class AdjustmentEnabling : public ::testing::Test {
protected:
    // Fake controls looked up by control id, whose enabled flags the panel sets.
    testing::FakePanelControls controls;
    CAdjustCtrl panel;
    ImageEngine engine;
    // Passing the controls binds the panel, so enabling changes land in controls where enabled()
    // can read them.
    void SetUp() override { panel.initCatalog(effectCatalog(), &controls); }
    // Whether every control of the slider bearing the label is enabled.
    bool enabled(const LabelText& label) {
        // Finds the slider by the address of its label, so the argument must be the very LabelText
        // the effect definitions use; if two rows held the same label, only the first would be
        // checked.
        for (int32_t row = 0; row < kPanelRows; ++row) {
            if (!panel.slotAt(row, kSlotLabel).defined || panel.slotAt(row, kSlotLabel).label != &label) continue;
            bool all = true;
            // Relies on the slot kinds from kSlotLabel to kSlotSpin being consecutive; each
            // control of the row is found through kPanelControlIds.
            for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) all &= controls[kPanelControlIds[row][kind]].enabled;
            bool any = false;
            for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) any |= controls[kPanelControlIds[row][kind]].enabled;
            // all equals any only when the row is wholly on or wholly off; a mixed row fails here
            // and then counts as disabled.
            EXPECT_EQ(all, any) << label.english << ": the row's controls disagree";
            return all;
        }
        // A label with no slider fails the test rather than reading as disabled, so a wrong label
        // cannot pass an EXPECT_FALSE.
        ADD_FAILURE() << "no slider " << label.english;
        return false;
    }
};

TEST_F(AdjustmentEnabling, MultitoneEnablesTheColoursInUse) {
    // Across the items used here, a tone count item k enables k + 2 colours: item 1 gives three,
    // item 6 gives eight and item 0 gives two.
    record(panel, engine, kColourCategory, 25, {V(ToneCountList, 1)});
    EXPECT_TRUE(enabled(L_colorDialog));
    EXPECT_TRUE(enabled(L_colorDialog2));
    EXPECT_TRUE(enabled(L_colorDialog3));
    for (const LabelText* label : {&L_colorDialog4, &L_colorDialog5, &L_colorDialog6, &L_colorDialog7, &L_colorDialog8})
        EXPECT_FALSE(enabled(*label)) << label->english;
    // The gradient type follows the item: 12 for item 1 here, and row 25 expects 14 for item 3.
    EXPECT_EQ(engine.run.steps.records[0].stageParams[kGradientType], 12);
    record(panel, engine, kColourCategory, 25, {V(ToneCountList, 6)});
    EXPECT_TRUE(enabled(L_colorDialog8));
    // Item 0 leaves two colours, so the third goes grey.
    record(panel, engine, kColourCategory, 25, {V(ToneCountList, 0)});
    EXPECT_FALSE(enabled(L_colorDialog3));
}

TEST_F(AdjustmentEnabling, ColorSubstitutionGreysOutItsSlidersWithoutAPoint) {
    const LabelText* sliders[] = {&L_tolerance, &L_hue, &L_saturation, &L_value};
    // Without a picked point all four sliders are greyed out, yet the count below shows a record
    // is still made.
    record(panel, engine, kColourCategory, 28, {}, false);
    for (const LabelText* label : sliders) EXPECT_FALSE(enabled(*label)) << label->english;
    EXPECT_EQ(engine.run.steps.count, 1);
    // With a picked point all four sliders are enabled again.
    record(panel, engine, kColourCategory, 28, {}, true);
    for (const LabelText* label : sliders) EXPECT_TRUE(enabled(*label)) << label->english;
}

TEST_F(AdjustmentEnabling, BinarizationThresholdOnlyForThresholdMethods) {
    // DitherList 1 uses the threshold and 2 does not; in effect 32's rows the threshold is the
    // third of the mode's parameters, as 100 in {8, 2, 100, 1}.
    record(panel, engine, kColourCategory, 32, {V(DitherList, 1)});
    EXPECT_TRUE(enabled(L_threshold));
    record(panel, engine, kColourCategory, 32, {V(DitherList, 2)});
    EXPECT_FALSE(enabled(L_threshold));
}

TEST_F(AdjustmentEnabling, PosterizeThresholdOnlyForTwoTonesByThreshold) {
    // The threshold is live only for DitherList 0 with two tones; three tones or another method
    // disable it, although row 33 still records 128 in that place at tone 3.
    record(panel, engine, kColourCategory, 33, {V(DitherList, 0), V(L_tone, 2)});
    EXPECT_TRUE(enabled(L_threshold));
    record(panel, engine, kColourCategory, 33, {V(DitherList, 0), V(L_tone, 3)});
    EXPECT_FALSE(enabled(L_threshold));
    record(panel, engine, kColourCategory, 33, {V(DitherList, 2), V(L_tone, 2)});
    EXPECT_FALSE(enabled(L_threshold));
}

TEST_F(AdjustmentEnabling, HistogramCorrectionEnablesTheControlsOfItsMode) {
    // Stretching uses minimum black and white, not strength or thresholds.
    record(panel, engine, kColourCategory, 19, {V(HistogramModeList, 11)});  // "stretching  (RGB)"
    EXPECT_FALSE(enabled(L_strength));
    EXPECT_TRUE(enabled(L_minimumBlack));
    EXPECT_TRUE(enabled(L_minimumWhite));
    for (const LabelText* label : {&L_thresholdRed, &L_thresholdGreen, &L_thresholdBlue})
        EXPECT_FALSE(enabled(*label)) << label->english;
    // Split uses only the three per-channel thresholds.
    record(panel, engine, kColourCategory, 19, {V(HistogramModeList, 13)});  // split
    EXPECT_FALSE(enabled(L_strength));
    EXPECT_FALSE(enabled(L_minimumBlack));
    for (const LabelText* label : {&L_thresholdRed, &L_thresholdGreen, &L_thresholdBlue})
        EXPECT_TRUE(enabled(*label)) << label->english;
    // Mode 10, skin process on luminance, uses strength alone; row 19 records strength 20 for it.
    record(panel, engine, kColourCategory, 19, {V(HistogramModeList, 10)});
    EXPECT_TRUE(enabled(L_strength));
    EXPECT_FALSE(enabled(L_minimumWhite));
    EXPECT_FALSE(enabled(L_thresholdBlue));
}

TEST_F(AdjustmentEnabling, GradientVignetteGreysOutTheHuesWhenRandom) {
    const LabelText* hues[] = {&L_hueUpperLeft, &L_hueUpperRight, &L_hueLowerLeft, &L_hueLowerRight};
    // Any nonzero random greys out the four corner hues while saturation stays enabled; row 44
    // shows random 500 records hues 60, 180, 0 and 300 and seeds the run with 500.
    record(panel, engine, kColourCategory, 44, {V(L_random, 100)});
    for (const LabelText* label : hues) EXPECT_FALSE(enabled(*label)) << label->english;
    EXPECT_TRUE(enabled(L_saturation));
    // Random 0 enables the four hues again.
    record(panel, engine, kColourCategory, 44, {V(L_random, 0)});
    for (const LabelText* label : hues) EXPECT_TRUE(enabled(*label)) << label->english;
}

}  // namespace
}  // namespace kestrova
