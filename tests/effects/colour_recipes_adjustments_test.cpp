// The run-mode recipes of colour adjustment effects 0..45: what each records
// (step functions in order, their arguments, colour operations and post-stage
// blocks, StageParams and InputAdjustments words, run settings) for a set of
// non-default values, and the enabling rules of the panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/colour/ColourRecipes.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ExecuteSteps.h"
#include "engine/primitives/texture/FourCornerGradient.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/HistogramPrimitives.h"
#include "engine/primitives/tone/RainbowVignette.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "tests/framework/FakePanelControls.h"

namespace kestrova {
namespace {

// A value for the n-th parameter bearing a label: a slider's or check box's
// label, or the first item of a drop-down list.
struct Value {
    const LabelText* label;
    int32_t value;
    int32_t n = 0;
};
Value V(const LabelText& label, int32_t value, int32_t n = 0) { return {&label, value, n}; }
Value V(const LabelText* list, int32_t value, int32_t n = 0) { return {&list[0], value, n}; }

// A step function as the record holds it: its slot (argument count) and address.
struct Function {
    int32_t slot;
    AnyStepFunction address;
};
Function F(StepFunction0 primitive) { return {0, reinterpret_cast<AnyStepFunction>(primitive)}; }
template <class... Args>
Function F(void (*primitive)(ImageEngine&, Args...)) {
    return {int32_t(sizeof...(Args)), reinterpret_cast<AnyStepFunction>(primitive)};
}

// What runs after the step function: the post-stage block or a colour operation.
struct Attached {
    int32_t stage;
    OpSlot op;
};
constexpr Attached PS{kStagePostStages, {}};
Attached Op(int32_t opWord, int32_t amount, int32_t extra) { return {kStageColourOp, {opWord, amount, extra}}; }

struct Step {
    Function function;
    std::vector<int32_t> arguments;
    std::vector<Attached> attached;
    std::map<int32_t, int32_t> stageParams;  // every other word 0
    std::map<int32_t, int32_t> inputAdjustments;
    int32_t repeatIndex = 0;
};

// The step that carries colour operations and post-stages when the recipe
// records no pixel work of its own.
Step Copy(std::vector<Attached> attached, std::map<int32_t, int32_t> stageParams = {}) {
    return {F(CopyInputToOutput), {}, std::move(attached), std::move(stageParams)};
}

struct Row {
    int32_t effect;
    const char* what;
    std::vector<Value> values;
    std::vector<Step> steps;
    int32_t seed = 0;
    int32_t columnsFirst = 0;
    bool picked = false;  // a PickPoint in force
};

std::string nameOf(const Row& row) { return std::to_string(row.effect) + " (" + row.what + ")"; }
void PrintTo(const Row& row, std::ostream* os) { *os << nameOf(row); }

// Sets a value as the panel's controls would: a slider's four slots, or the
// list or check box itself.
void setValue(CAdjustCtrl& panel, const Value& v) {
    int32_t n = v.n;
    for (int32_t row = 0; row < kPanelRows; ++row) {
        for (int32_t kind = 0; kind < kSlotKinds; ++kind) {
            ParamSlot& slot = panel.slotAt(row, kind);
            if (!slot.defined || slot.label != v.label || n-- > 0) continue;
            panel.setParamValue(slot, v.value);
            return;
        }
    }
    ADD_FAILURE() << "no parameter " << v.label->english << " #" << v.n;
}

// Selects the effect, sets the values and records its recipe.
void record(CAdjustCtrl& panel, ImageEngine& engine, int32_t effect, const std::vector<Value>& values,
            bool picked = false) {
    static const int32_t kPicked[2] = {2500, 7500};
    static const int32_t kNone[2] = {10000, 10000};
    panel.selectCategory(0);
    panel.selectEffect(engine, effect);
    for (const Value& v : values) setValue(panel, v);
    engine.pickPoint = picked ? kPicked : kNone;
    engine.resetRun();
    panel.mode = kRunMode;
    panel.activateEffect(engine);
    engine.pickPoint = nullptr;
}

void checkStep(const StepRecord& record, const Step& step, const std::string& where) {
    for (int32_t slot = 0; slot <= kMaxStepArguments; ++slot) {
        EXPECT_EQ(record.functions[slot], slot == step.function.slot ? step.function.address : nullptr)
            << where << ": function slot " << slot;
    }
    for (int32_t i = 0; i < kMaxStepArguments; ++i) {
        const int32_t expected = i < int32_t(step.arguments.size()) ? step.arguments[i] : 0;
        EXPECT_EQ(record.arguments[i], expected) << where << ": argument " << i;
    }
    EXPECT_EQ(record.repeatIndex, step.repeatIndex) << where;
    int32_t opIndex = 0;
    for (int32_t i = 0; i < kStageCodes; ++i) {
        const int32_t expected = i < int32_t(step.attached.size()) ? step.attached[i].stage : kStageEmpty;
        EXPECT_EQ(record.stages[i], expected) << where << ": stage code " << i;
        if (i < int32_t(step.attached.size()) && step.attached[i].stage == kStageColourOp) {
            const OpSlot& want = step.attached[i].op;
            const OpSlot& got = record.opSlots[opIndex++];
            EXPECT_EQ(got.opWord, want.opWord) << where << ": op " << opIndex - 1 << " word";
            EXPECT_EQ(got.amount, want.amount) << where << ": op " << opIndex - 1 << " amount";
            EXPECT_EQ(got.extra, want.extra) << where << ": op " << opIndex - 1 << " extra";
        }
    }
    for (int32_t i = opIndex; i < kOpSlots; ++i) EXPECT_EQ(record.opSlots[i].opWord, 0) << where << ": op " << i;
    for (int32_t w = 0; w < kStageParamWords; ++w) {
        const auto found = step.stageParams.find(w);
        EXPECT_EQ(record.stageParams[w], found == step.stageParams.end() ? 0 : found->second) << where << ": SP[" << w
                                                                                               << "]";
    }
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w) {
        const auto found = step.inputAdjustments.find(w);
        EXPECT_EQ(record.inputAdjustments[w], found == step.inputAdjustments.end() ? 0 : found->second)
            << where << ": IA[" << w << "]";
    }
}

// Arguments of ChannelArithmetic after channel and mode, padded to fourteen.
std::vector<int32_t> Arithmetic(int32_t channel, int32_t mode, std::vector<int32_t> parameters) {
    std::vector<int32_t> arguments{channel, mode};
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    arguments.resize(16, 0);
    return arguments;
}

// The two records of a statistic primitive: counting pass, then applying pass.
std::vector<Step> CountThenApply(Function function, std::vector<int32_t> arguments) {
    return {{function, arguments, {}, {}, {}, 0}, {function, arguments, {}, {}, {}, 1}};
}

const std::vector<Row>& recipeRows() {
    static const std::vector<Row> rows = {
        {0, "all sliders, extraction and style",
         {V(L_brightness, -10), V(L_contrast, 10), V(L_vividness, 20), V(L_hue, 30), V(L_saturation, -40),
          V(L_value, 50), V(L_shadow, 60), V(L_highlight, -70), V(ColourExtractionList, 3), V(StyleList, 2)},
         {Copy({PS, Op(57, 100, 0)},
               {{190, 3}, {132, 0x280000 + 0xFFD8}, {138, 20}, {129, 30}, {130, -40}, {131, 200}, {80, 240},
                {81, -280}})}},
        {1, "non linear: exponent words x 4, value",
         {V(L_red, 10), V(L_green, 20), V(L_blue, 30), V(L_luminance, -40), V(L_value, 50)},
         {Copy({PS, Op(148, 200, 0)}, {{1, 40}, {26, 80}, {51, 120}, {76, -160}})}},
        {1, "linear: gain words, value 0 records no op 148",
         {V(L_nonLinear, 0), V(L_red, 10), V(L_green, 20), V(L_blue, 30), V(L_luminance, -40)},
         {Copy({PS}, {{2, 10}, {27, 20}, {52, 30}, {77, -40}})}},
        {2, "non linear: S-curve words x 4, value in extra",
         {V(L_red, 10), V(L_green, 20), V(L_blue, 30), V(L_luminance, -40), V(L_value, 20)},
         {Copy({PS, Op(148, 0, 80)}, {{3, 40}, {28, 80}, {53, 120}, {78, -160}})}},
        {2, "linear: linear-contrast words",
         {V(L_nonLinear, 0), V(L_red, -10), V(L_green, 20), V(L_blue, 30), V(L_luminance, 40)},
         {Copy({PS}, {{4, -10}, {29, 20}, {54, 30}, {79, 40}})}},
        {3, "per-hue saturation bytes",
         {V(L_vividness, 30), V(L_saturationRed, -100), V(L_saturationGreen, 100), V(L_saturationBlue, 0),
          V(L_saturationCyan, 50), V(L_saturationMagenta, -50), V(L_saturationYellow, 10),
          V(L_naturalSaturation, 40), V(L_suppressionValue, 60)},
         {Copy({PS, Op(146, 60, 0)},
               {{190, 26}, {191, 0 + 200 * 256 + 100 * 65536}, {192, 150 + 50 * 256 + 110 * 65536}, {135, 30},
                {136, 30}, {137, 30}, {133, 120}})}},
        {4, "negative dose", {V(L_dose, -30)}, {Copy({Op(149, -30, 1)})}},
        {5, "dose", {V(L_dose, 40)}, {Copy({PS}, {{142, 40}})}},
        {6, "3000 K", {V(L_temperature, 3000)}, {{F(ColourTemperature), {3000, 100}}}},
        {7, "addends", {V(L_red, 15), V(L_green, -30), V(L_blue, 45)}, {Copy({PS}, {{14, 15}, {39, -30}, {64, 45}})}},
        {8, "offsets", {V(L_cyan, 15), V(L_magenta, -30), V(L_yellow, 45), V(L_black, -60)},
         {{F(AdjustCmyk), {15, -30, 45, -60}}}},
        {9, "turn", {V(L_hue, -90), V(L_saturation, 20), V(L_value, -10)},
         {Copy({PS}, {{129, -90}, {130, 20}, {131, -40}})}},
        {10, "offsets", {V(L_luminance, 30), V(L_differenceU, -16), V(L_differenceV, 24)},
         {Copy({PS}, {{126, 30}, {127, -16}, {128, 24}})}},
        {11, "offsets", {V(L_luminance, 30), V(L_differenceI, -16), V(L_differenceQ, 24)},
         {{F(AdjustYiq), {30, -16, 24}}}},
        {12, "offsets", {V(L_luminanceX, 15), V(L_luminanceY, -30), V(L_luminanceZ, 45)},
         {{F(AdjustXyz), {15, -30, 45}}}},
        {13, "shadows and highlights x 4",
         {V(L_shadowRed, 10), V(L_shadowGreen, 20), V(L_shadowBlue, 30), V(L_shadowLuminance, 40),
          V(L_highlightRed, -10), V(L_highlightGreen, -20), V(L_highlightBlue, -30), V(L_highlightLuminance, -40)},
         {Copy({PS}, {{5, 40}, {30, 80}, {55, 120}, {80, 160}, {6, -40}, {31, -80}, {56, -120}, {81, -160}})}},
        {14, "gammas in hundredths", {V(L_red, 50), V(L_green, 150), V(L_blue, 200), V(L_luminance, 80)},
         {Copy({PS}, {{0, 50}, {25, 150}, {50, 200}, {75, 80}})}},
        {15, "every operand",
         {V(ChannelList, 4), V(L_additive, 15), V(L_multiplier, 3), V(L_division, 2), V(L_remainderOfDivision, 128),
          V(L_bitShift, -2), V(L_bitRotate, 3), V(L_logicalOr, 1), V(L_logicalAnd, 254), V(L_exclusiveLogicalOr, 7),
          V(L_comparisonMaximum, 10), V(L_comparisonMinimum, 240), V(L_inversionBit, 1)},
         {{F(ChannelArithmetic), Arithmetic(4, 0, {15, 3, 2, 128, -2, 3, 1, 254, 7, 10, 240, 1})}}},
        {16, "without inversion: negative threshold", {V(ChannelList, 2), V(L_threshold, 128)},
         {{F(ChannelArithmetic), Arithmetic(2, 1, {-128})}}},
        {16, "with inversion: positive threshold", {V(ChannelList, 2), V(L_threshold, 128), V(L_inversion, 1)},
         {{F(ChannelArithmetic), Arithmetic(2, 1, {128})}}},
        {17, "repetition", {V(ChannelList, 8), V(L_division, 5), V(L_phase, -30), V(L_dose, 60)},
         {{F(ChannelArithmetic), Arithmetic(8, 3, {5, -30, 60})}}},
        {18, "green block",
         {V(LevelChannelList, 2), V(L_inputLimitLower, 16), V(L_inputLimitUpper, 240), V(L_outputLimitLower, 32),
          V(L_outputLimitUpper, 200)},
         {Copy({PS}, {{32, 240 * 65536 + 16}, {33, 200 * 65536 + 32}})},
         0,
         1},
        {18, "RGB: the all-colours block",
         {V(L_inputLimitLower, 30), V(L_outputLimitUpper, 128)},
         {Copy({PS}, {{107, 255 * 65536 + 30}, {108, 128 * 65536 + 0}})},
         0,
         1},
        {19, "equalization (RGB)", {V(L_strength, 70)}, CountThenApply(F(EqualizeHistogram), {0, 70})},
        {19, "equalization (blue)", {V(HistogramModeList, 3), V(L_strength, 30)},
         CountThenApply(F(EqualizeHistogram), {3, 30})},
        {19, "equalization (saturation)", {V(HistogramModeList, 5), V(L_strength, 60)},
         CountThenApply(F(EqualizeSaturation), {60})},
        {19, "equalization (value)", {V(HistogramModeList, 6), V(L_strength, 40)},
         CountThenApply(F(EqualizeValue), {40})},
        {19, "contrast (RGB)", {V(HistogramModeList, 7), V(L_strength, 50)},
         CountThenApply(F(EqualizeHistogram), {0x20000000, 50})},
        {19, "contrast (luminance)", {V(HistogramModeList, 8)}, CountThenApply(F(EqualizeHistogram), {0x20000004, 100})},
        {19, "skin process (RGB)", {V(HistogramModeList, 9)}, CountThenApply(F(EqualizeHistogram), {0x40000000, 100})},
        {19, "skin process (luminance)", {V(HistogramModeList, 10), V(L_strength, 20)},
         CountThenApply(F(EqualizeHistogram), {0x40000004, 20})},
        {19, "stretching (RGB)", {V(HistogramModeList, 11), V(L_minimumBlack, 500), V(L_minimumWhite, 1500)},
         CountThenApply(F(StretchHistogram), {0, 500, 1500})},
        {19, "stretching (luminance)", {V(HistogramModeList, 12), V(L_minimumBlack, 0), V(L_minimumWhite, 2500)},
         CountThenApply(F(StretchHistogram), {4, 0, 2500})},
        {19, "split (RGB)",
         {V(HistogramModeList, 13), V(L_thresholdRed, 20), V(L_thresholdGreen, 40), V(L_thresholdBlue, 60)},
         CountThenApply(F(SplitByThresholds), {20, 40, 60})},
        {20, "correction", {V(L_correctionValue, 3)}, {Copy({Op(134, 3, 0)})}},
        {21, "correction negated", {V(L_correctionValue, 3)}, {Copy({Op(134, -3, 0)})}},
        {22, "hue, saturation, tolerance", {V(L_hue, 120), V(L_saturation, 30), V(L_tolerance, 60)},
         {Copy({PS, Op(97, 60, colour(120, 100, 50))}, {{138, 30}})}},
        {23, "colour and tone source",
         {V(L_hue, 200), V(L_saturation, 40), V(L_value, 60), V(ToneSourceList, 5)},
         {Copy({PS}, {{146, colour(200, 40, 60)}, {154, 5}})}},
        {24, "two hues",
         {V(L_hue1, 30), V(L_hue2, 240), V(L_saturation, 70), V(L_concentration, 20), V(L_opacity, 80)},
         {Copy({Op(182, 100, 0), Op(152, colour(30, 100, 50), colour(240, 100, 50)), Op(0x4000003, 100, 0),
                Op(0x4000015, 20, 0), Op(147, 70, 0), Op(1, 80, 0)})}},
        {25, "five colours keeping luminance",
         {V(ToneCountList, 3), V(L_colorDialog, 0x123456), V(L_colorDialog5, 0xABCDEF), V(L_retentionLuminance, 1)},
         {Copy({PS, Op(3, 100, 0), Op(3, 100, 0)},
               {{146, 0x123456}, {147, 255}, {148, 65280}, {149, 65535}, {150, 0xABCDEF}, {151, 16711935},
                {152, 16776960}, {153, 16777215}, {154, 14}})}},
        {26, "rainbow", {V(L_phase, -60), V(L_saturation, 80), V(L_value, 40), V(L_repetition, 2), V(L_dose, 70)},
         {Copy({PS, Op(1, 70, 0)}, {{190, 44}, {191, -60}, {192, 80}, {193, 40}, {194, 2}})}},
        {27, "metal",
         {V(L_brightness, 20), V(L_contrast, 40), V(L_saturation, 60), V(L_repetition, 3), V(L_dose, 50)},
         {Copy({Op(158, 7, 1), Op(1, 50, 0), Op(37, 40, 80), Op(147, 120, 0)})}},
        {28, "with a picked point",
         {V(L_tolerance, 45), V(L_hue, 90), V(L_saturation, -20), V(L_value, 30)},
         {Copy({PS, Op(34, 45, 0)}, {{129, 90}, {130, -20}, {131, 120}})},
         0,
         0,
         true},
        {29, "two channel lists", {V(L_dose, 60), V(SubstitutionChannelList, 2, 0), V(SubstitutionChannelList, 5, 1)},
         {Copy({PS}, {{158, 60}, {159, 2}, {160, 5}})}},
        {30, "swap", {V(L_dose, 50), V(ChannelSwapList, 7)}, {Copy({PS}, {{156, 50}, {157, 7}})}},
        {31, "nine outputs",
         {V(L_outputRedRed, 90), V(L_outputRedGreen, 10), V(L_outputRedBlue, -10), V(L_outputGreenRed, 20),
          V(L_outputGreenGreen, 80), V(L_outputGreenBlue, -20), V(L_outputBlueRed, 30), V(L_outputBlueGreen, 40),
          V(L_outputBlueBlue, 50)},
         {{F(MixChannels), {90, 10, -10, 20, 80, -20, 30, 40, 50}}}},
        {32, "with noise", {V(DitherList, 8), V(L_threshold, 100), V(L_noiseStrength, 30)},
         {{F(ChannelArithmetic), Arithmetic(0, 2, {8, 2, 100, 1}), {}, {}, {{8, -100}, {12, 100}, {13, 30}, {14, 100}}}}},
        {32, "without noise: grey input only", {V(DitherList, 1), V(L_threshold, 64)},
         {{F(ChannelArithmetic), Arithmetic(0, 2, {1, 2, 64, 1}), {}, {}, {{8, -100}}}}},
        {33, "with noise",
         {V(L_tone, 4), V(L_threshold, 96), V(L_noiseStrength, 20), V(DitherList, 2), V(ChannelList, 4)},
         {{F(ChannelArithmetic), Arithmetic(4, 2, {2, 4, 96, 1}), {}, {}, {{12, 100}, {13, 20}, {14, 100}}}}},
        {33, "without noise: no input adjustments", {V(L_tone, 3), V(ChannelList, 1)},
         {{F(ChannelArithmetic), Arithmetic(1, 2, {0, 3, 128, 1})}}},
        {34, "dose as the percent of the cast removed", {V(L_levelPosition, 45), V(L_dose, 50)},
         CountThenApply(F(WhiteBalance), {45, 50})},
        {35, "blend mode 5, keeping luminance",
         {V(L_hue, 60), V(L_saturation, 80), V(L_value, 70), V(L_dose, 40), V(CompositingList, 5),
          V(L_retentionLuminance, 1)},
         {Copy({PS, Op(6, 100, 0), Op(3, 100, 0), Op(1, 40, 0)}, {{140, colour(60, 80, 70)}})}},
        {35, "normal blend records no compositing", {V(CompositingList, 0), V(L_dose, 30)},
         {Copy({PS, Op(1, 30, 0)}, {{140, colour(300, 100, 80)}})}},
        {35, "show color stops after the fill", {V(L_showColor, 1), V(L_retentionLuminance, 1)},
         {Copy({PS}, {{140, colour(300, 100, 80)}})}},
        // Preset 3: red <- green, green <- blue, blue <- red.
        {36, "preset 3 permutes the blocks", {V(L_preset, 3), V(L_dose, 80)},
         {Copy({PS, Op(1, 80, 0)}, {{1, 150}, {2, -20}, {5, 150}, {28, 100}, {53, 50}})}},
        {36, "preset 0", {V(L_dose, 60)},
         {Copy({PS, Op(1, 60, 0)}, {{3, 50}, {26, 150}, {27, -20}, {30, 150}, {53, 100}})}},
        {37, "gamma and dose", {V(L_gamma, 120), V(L_dose, 60)},
         {Copy({PS, Op(22, 60, 0)}, {{100, 120}, {138, -100}})}},
        {38, "two colours",
         {V(L_color1Red, 10), V(L_color1Green, 20), V(L_color1Blue, 30), V(L_color2Red, 40), V(L_color2Green, 50),
          V(L_color2Blue, 60)},
         {{F(TwoColourTone), {10 + 20 * 256 + 30 * 65536, 40 + 50 * 256 + 60 * 65536}, {PS}}}},
        {39, "random 6900", {V(L_opacity, 70)},
         {Copy({PS, Op(1, 70, 0)},
               {{5, -33}, {30, 157}, {55, -166}, {6, -170}, {31, 69}, {56, -48}, {3, 30}, {28, 14}, {53, 44},
                {135, 29}, {136, -10}, {137, -20}})}},
        {40, "minimum layer", {V(L_dose, 60), V(LayerList, 1)}, {Copy({Op(93, 60, 1)})}},
        {41, "dose", {V(L_dose, 40)}, {Copy({Op(150, 40, 0)})}},
        {42, "turned corners", {V(L_ratio, 30), V(L_hue, 45), V(L_saturation, -20), V(L_value, 10)},
         {Copy({PS, Op(0x1007F, 30, 0), Op(71, 100, 0)}, {{129, 45}, {130, -20}, {131, 40}})}},
        {43, "white corners", {V(L_ratio, 30), V(L_hue, -1), V(L_saturation, 0), V(L_value, 100)},
         {Copy({PS, Op(0x1007F, 30, 0), Op(71, 100, 0)}, {{140, colour(-1, 0, 100)}})}},
        {44, "four hues, blend mode 3 at 60 %",
         {V(L_hueUpperLeft, 30), V(L_hueUpperRight, 90), V(L_hueLowerLeft, 150), V(L_hueLowerRight, 210),
          V(L_saturation, 80), V(L_value, 40), V(L_opacity, 60), V(CompositingList, 3)},
         {{F(FourCornerGradient), {30, 90, 150, 210, 80, 40, 0}, {Op(4, 60, 0)}}}},
        {44, "random hues seed the run; normal at 100 composes nothing",
         {V(L_random, 500), V(CompositingList, 0)},
         {{F(FourCornerGradient), {60, 180, 0, 300, 100, 50, 500}}},
         500},
        {45, "rainbow", {V(L_ratio, 20), V(L_phase, 90), V(L_saturation, 40)},
         {{F(RainbowVignette), {20, colour(90, 40, 50)}}}},
    };
    return rows;
}

class AdjustmentRecipe : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(AdjustmentRecipe, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    const std::string name = nameOf(row);
    ASSERT_NE(kAdjustmentRecipes[row.effect], nullptr) << name;
    record(panel, engine, row.effect, row.values, row.picked);
    const StepList& list = engine.run.steps;
    EXPECT_EQ(list.overflow, 0) << name;
    ASSERT_EQ(list.count, int32_t(row.steps.size())) << name;
    for (int32_t i = 0; i < list.count; ++i) checkStep(list.records[i], row.steps[i], name + " step " + std::to_string(i));
    EXPECT_EQ(engine.run.settings.seed, row.seed) << name;
    EXPECT_EQ(engine.run.settings.columnsFirst, row.columnsFirst) << name;
    // Nothing is left pending for a later step.
    for (int32_t w = 0; w < kStageParamWords; ++w) EXPECT_EQ(engine.run.pendingStageParams[w], 0) << name << " SP " << w;
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w)
        EXPECT_EQ(engine.run.pendingInputAdjustments[w], 0) << name << " IA " << w;
}

INSTANTIATE_TEST_SUITE_P(Effects, AdjustmentRecipe, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

TEST(AdjustmentRecipes, EveryEffectIsBuiltAndHasARecipeRow) {
    for (int32_t effect = 0; effect < 46; ++effect) {
        EXPECT_NE(kAdjustmentRecipes[effect], nullptr) << "effect " << effect;
        bool covered = false;
        for (const Row& row : recipeRows()) covered |= row.effect == effect;
        EXPECT_TRUE(covered) << "effect " << effect << " has no recipe row";
    }
}

// --- Worked examples and edge cases ---

class AdjustmentEdges : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
    const StepList& steps() const { return engine.run.steps; }
};

TEST_F(AdjustmentEdges, GeneralAdjustmentsAtDefaultsRecordsOnlyTheStyleWord) {
    record(panel, engine, 0, {});
    ASSERT_EQ(steps().count, 1);
    checkStep(steps().records[0], Copy({PS}, {{190, 1}}), "defaults");
}

TEST_F(AdjustmentEdges, GeneralAdjustmentsPacksBrightnessAsSixteenBits) {
    record(panel, engine, 0, {V(L_brightness, -10), V(L_contrast, 10)});
    const int32_t word = steps().records[0].stageParams[132];
    EXPECT_EQ(word & 0xFFFF, 0xFFD8);  // -40 as 16 bits, not a borrow from the high half
    EXPECT_EQ(word >> 16 << 16, 0x280000);
    record(panel, engine, 0, {V(L_brightness, 10), V(L_contrast, -10)});
    EXPECT_EQ(steps().records[0].stageParams[132], -10 * 262144 + 40);
}

TEST_F(AdjustmentEdges, BrightnessValueZeroRecordsNoValueCurve) {
    record(panel, engine, 1, {V(L_red, 30)});
    ASSERT_EQ(steps().count, 1);
    EXPECT_EQ(steps().records[0].opSlots[0].opWord, 0);
    record(panel, engine, 2, {V(L_value, 20)});
    const OpSlot& op = steps().records[0].opSlots[0];
    EXPECT_EQ(op.opWord, 148);
    EXPECT_EQ(op.amount, 0);
    EXPECT_EQ(op.extra, 80);
}

TEST_F(AdjustmentEdges, RandomColor6900GivesTheTwelveWords) {
    record(panel, engine, 39, {});  // "random" defaults to 6900
    const auto& sp = steps().records[0].stageParams;
    EXPECT_EQ((std::vector<int32_t>{sp[5], sp[30], sp[55]}), (std::vector<int32_t>{-33, 157, -166}));
    EXPECT_EQ((std::vector<int32_t>{sp[6], sp[31], sp[56]}), (std::vector<int32_t>{-170, 69, -48}));
    EXPECT_EQ((std::vector<int32_t>{sp[3], sp[28], sp[53]}), (std::vector<int32_t>{30, 14, 44}));
    EXPECT_EQ((std::vector<int32_t>{sp[135], sp[136], sp[137]}), (std::vector<int32_t>{29, -10, -20}));
}

TEST_F(AdjustmentEdges, RandomColorFollowsItsSeed) {
    record(panel, engine, 39, {V(L_random, 0)});
    const auto first = steps().records[0].stageParams;
    record(panel, engine, 39, {V(L_random, 100)});
    EXPECT_NE(first, steps().records[0].stageParams);
    record(panel, engine, 39, {V(L_random, 0)});
    EXPECT_EQ(first, steps().records[0].stageParams);
    for (int32_t w : {5, 30, 55, 6, 31, 56}) EXPECT_LE(std::abs(first[w]), 200) << w;
    for (int32_t w : {3, 28, 53}) EXPECT_LE(std::abs(first[w]), 100) << w;
    for (int32_t w : {135, 136, 137}) EXPECT_LE(std::abs(first[w]), 33) << w;
}

TEST_F(AdjustmentEdges, BinarizationAlwaysCommitsPosterizeOnlyWithNoise) {
    record(panel, engine, 32, {});
    EXPECT_EQ(steps().records[0].inputAdjustments[8], -100);
    record(panel, engine, 33, {});
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w) EXPECT_EQ(steps().records[0].inputAdjustments[w], 0) << w;
    record(panel, engine, 33, {V(L_noiseStrength, 10)});
    EXPECT_EQ(steps().records[0].inputAdjustments[13], 10);
}

TEST_F(AdjustmentEdges, ColorSubstitutionWithoutAPointStillRecords) {
    record(panel, engine, 28, {V(L_tolerance, 60)}, false);
    ASSERT_EQ(steps().count, 1);
    EXPECT_EQ(steps().records[0].opSlots[0].opWord, 34);
    EXPECT_EQ(steps().records[0].opSlots[0].amount, 60);
}

TEST_F(AdjustmentEdges, WhiteBalanceAtFullDoseRemovesTheWholeCast) {
    // Two near-grey pixels (chroma 20, below the level 30) with a warm cast:
    // the means are 130, 120, 110 and the grey 120, so the offsets are -10, 0,
    // +10 and the luma (121) is restored afterwards. Four times the dose
    // would give 97, 127, 157: the opposite cast.
    DibPtr picture = createDib32(2, 1, kDibNoFill);
    picture->pixels[0] = picture->pixels[1] = 0xFF82786Eu;  // alpha 255, red 130, green 120, blue 110
    record(panel, engine, 34, {V(L_levelPosition, 30), V(L_dose, 100)});
    const DibPtr result = ExecuteSteps(engine, picture.get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->pixels[0], 0xFF797979u);
    EXPECT_EQ(result->pixels[1], 0xFF797979u);
}

// The enabling rules need a bound panel.
class AdjustmentEnabling : public ::testing::Test {
protected:
    testing::FakePanelControls controls;
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog(), &controls); }
    // Whether every control of the slider bearing the label is enabled.
    bool enabled(const LabelText& label) {
        for (int32_t row = 0; row < kPanelRows; ++row) {
            if (!panel.slotAt(row, kSlotLabel).defined || panel.slotAt(row, kSlotLabel).label != &label) continue;
            bool all = true;
            for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) all &= controls[kPanelControlIds[row][kind]].enabled;
            bool any = false;
            for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) any |= controls[kPanelControlIds[row][kind]].enabled;
            EXPECT_EQ(all, any) << label.english << ": the row's controls disagree";
            return all;
        }
        ADD_FAILURE() << "no slider " << label.english;
        return false;
    }
};

TEST_F(AdjustmentEnabling, MultitoneEnablesTheColoursInUse) {
    record(panel, engine, 25, {V(ToneCountList, 1)});
    EXPECT_TRUE(enabled(L_colorDialog));
    EXPECT_TRUE(enabled(L_colorDialog2));
    EXPECT_TRUE(enabled(L_colorDialog3));
    for (const LabelText* label : {&L_colorDialog4, &L_colorDialog5, &L_colorDialog6, &L_colorDialog7, &L_colorDialog8})
        EXPECT_FALSE(enabled(*label)) << label->english;
    EXPECT_EQ(engine.run.steps.records[0].stageParams[154], 12);
    record(panel, engine, 25, {V(ToneCountList, 6)});
    EXPECT_TRUE(enabled(L_colorDialog8));
    record(panel, engine, 25, {V(ToneCountList, 0)});
    EXPECT_FALSE(enabled(L_colorDialog3));
}

TEST_F(AdjustmentEnabling, ColorSubstitutionGreysOutItsSlidersWithoutAPoint) {
    const LabelText* sliders[] = {&L_tolerance, &L_hue, &L_saturation, &L_value};
    record(panel, engine, 28, {}, false);
    for (const LabelText* label : sliders) EXPECT_FALSE(enabled(*label)) << label->english;
    EXPECT_EQ(engine.run.steps.count, 1);
    record(panel, engine, 28, {}, true);
    for (const LabelText* label : sliders) EXPECT_TRUE(enabled(*label)) << label->english;
}

TEST_F(AdjustmentEnabling, BinarizationThresholdOnlyForThresholdMethods) {
    record(panel, engine, 32, {V(DitherList, 1)});
    EXPECT_TRUE(enabled(L_threshold));
    record(panel, engine, 32, {V(DitherList, 2)});
    EXPECT_FALSE(enabled(L_threshold));
}

TEST_F(AdjustmentEnabling, PosterizeThresholdOnlyForTwoTonesByThreshold) {
    record(panel, engine, 33, {V(DitherList, 0), V(L_tone, 2)});
    EXPECT_TRUE(enabled(L_threshold));
    record(panel, engine, 33, {V(DitherList, 0), V(L_tone, 3)});
    EXPECT_FALSE(enabled(L_threshold));
    record(panel, engine, 33, {V(DitherList, 2), V(L_tone, 2)});
    EXPECT_FALSE(enabled(L_threshold));
}

TEST_F(AdjustmentEnabling, HistogramCorrectionEnablesTheControlsOfItsMode) {
    record(panel, engine, 19, {V(HistogramModeList, 11)});  // "stretching  (RGB)"
    EXPECT_FALSE(enabled(L_strength));
    EXPECT_TRUE(enabled(L_minimumBlack));
    EXPECT_TRUE(enabled(L_minimumWhite));
    for (const LabelText* label : {&L_thresholdRed, &L_thresholdGreen, &L_thresholdBlue})
        EXPECT_FALSE(enabled(*label)) << label->english;
    record(panel, engine, 19, {V(HistogramModeList, 13)});  // split
    EXPECT_FALSE(enabled(L_strength));
    EXPECT_FALSE(enabled(L_minimumBlack));
    for (const LabelText* label : {&L_thresholdRed, &L_thresholdGreen, &L_thresholdBlue})
        EXPECT_TRUE(enabled(*label)) << label->english;
    record(panel, engine, 19, {V(HistogramModeList, 10)});
    EXPECT_TRUE(enabled(L_strength));
    EXPECT_FALSE(enabled(L_minimumWhite));
    EXPECT_FALSE(enabled(L_thresholdBlue));
}

TEST_F(AdjustmentEnabling, GradientVignetteGreysOutTheHuesWhenRandom) {
    const LabelText* hues[] = {&L_hueUpperLeft, &L_hueUpperRight, &L_hueLowerLeft, &L_hueLowerRight};
    record(panel, engine, 44, {V(L_random, 100)});
    for (const LabelText* label : hues) EXPECT_FALSE(enabled(*label)) << label->english;
    EXPECT_TRUE(enabled(L_saturation));
    record(panel, engine, 44, {V(L_random, 0)});
    for (const LabelText* label : hues) EXPECT_TRUE(enabled(*label)) << label->english;
}

}  // namespace
}  // namespace kestrova
