// The recorded StepLists of colour adjustment effects 46..73 (sketches and
// photographic looks), one table row per effect: the parameter values set on
// the panel and, in recording order, the steps the recipe must record with
// the colour operations and post-stage blocks that attach to each of them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/colour/ColourRecipes.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/blur/RangeSmooth.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/texture/FilmScratches.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ParameterLabels.h"

namespace kestrova {
namespace {

constexpr int32_t kBlack = 0x1676400;                              // colour(-1, 100, 0)
constexpr int32_t kOnePass = static_cast<int32_t>(0x80000000u);     // TentBlur along the line only
constexpr int32_t kChannelWise = static_cast<int32_t>(0x80000000u); // WindowMean weight 2: per channel

using Words = std::vector<std::pair<int32_t, int32_t>>;  // (word index, value); every other word is 0

// One event of a recording, as the recipe makes it.
struct Item {
    enum Kind { kStep, kAgain, kOp, kPost, kInputs } kind;
    AnyStepFunction function = nullptr;  // kStep: the primitive, in slot argc
    int32_t argc = 0;
    std::vector<int32_t> arguments;
    OpSlot op{};  // kOp
    Words words;  // kPost: StageParams; kInputs: InputAdjustments of the next step
};
using Items = std::vector<Item>;

template <class... Args, class... Values>
Item Step(void (*primitive)(ImageEngine&, Args...), Values... values) {
    static_assert(sizeof...(Args) == sizeof...(Values), "one value per argument");
    return {.kind = Item::kStep, .function = reinterpret_cast<AnyStepFunction>(primitive),
            .argc = int32_t(sizeof...(Args)), .arguments = {int32_t(values)...}};
}
Item Copy() { return {.kind = Item::kStep, .function = reinterpret_cast<AnyStepFunction>(CopyInputToOutput)}; }
// The next identical record of a step recorded with a count of 2.
Item Again() { return {.kind = Item::kAgain}; }
Item Op(int32_t opWord, int32_t amount, int32_t extra) { return {.kind = Item::kOp, .op = {opWord, amount, extra}}; }
Item Post(Words words) { return {.kind = Item::kPost, .words = std::move(words)}; }
Item Inputs(Words words) { return {.kind = Item::kInputs, .words = std::move(words)}; }

Items operator+(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The shared blocks of the looks, as the recipes record them.

// Twice a one-pass soft blur with lifted, faded shadows and misaligned
// channels, then diffused light, less contrast and dark corners by op.
Items AnalogBlock(int32_t outOfFocus, int32_t misalignment, int32_t diffusion, int32_t corners, int32_t op) {
    const Items pass = {Step(TentBlur, outOfFocus, kOnePass, 0), Post({{102, 20}, {103, 100}, {79, -25}, {138, -13}}),
                        Op(142, 75, misalignment)};
    return pass + pass +
           Items{Step(BoxBlur, 8, -100, 0, 0, 0), Op(12, diffusion, 0), Op(37, -50, 0), Op(op, corners, kBlack)};
}

// The faded print; blurWords are the post-stage words after the channel preset.
Items Decadent(Item blur, const Words& words, int32_t corners, int32_t amount) {
    return {blur,          Op(35, 25, 0),  Post(words),  Op(37, 0, 33), Op(38, 0, -33), Op(108, corners, kBlack),
            Op(1, amount, 0)};
}
const Words kDecadentWords = {{134, -40}, {2, 10}, {54, -25}};

// One layer of pencil lines; its first operation attaches to the step before.
Items SketchLayer(int32_t firstOp, int32_t firstAmount, int32_t hardlight, int32_t d) {
    return {Op(firstOp, firstAmount, 0), Step(BoxBlur, d, -100, 0, 0, 0), Op(159, 100, 0), Op(0x2020013, hardlight, 0)};
}

// The run settings a recipe makes; the others stay 0.
struct Settings {
    int32_t seed = 0, background = 0, columnsFirst = 0, copyA = 0;
};

struct Row {
    int32_t effect;
    std::vector<std::pair<const LabelText*, int32_t>> values;
    Items items;
    Settings settings;
    const char* catches;
};

// What the engine must hold after recording the items.
struct ExpectedRecord {
    AnyStepFunction function;
    int32_t argc;
    std::vector<int32_t> arguments;
    int32_t repeatIndex;
    std::vector<int32_t> stages;
    std::vector<OpSlot> ops;
    Words stageParams, inputAdjustments;
};

std::vector<ExpectedRecord> expectedRecords(const Items& items) {
    std::vector<ExpectedRecord> records;
    Words pendingInputs;
    for (const Item& item : items) {
        switch (item.kind) {
        case Item::kStep:
            records.push_back({item.function, item.argc, item.arguments, 0, {}, {}, {}, pendingInputs});
            pendingInputs.clear();
            break;
        case Item::kAgain: {
            ExpectedRecord copy = records.back();  // the whole record is copied, adjustments included
            ++copy.repeatIndex;
            records.push_back(copy);
            break;
        }
        case Item::kOp:
            records.back().stages.push_back(kStageColourOp);
            records.back().ops.push_back(item.op);
            break;
        case Item::kPost:
            records.back().stages.push_back(kStagePostStages);
            records.back().stageParams = item.words;
            break;
        case Item::kInputs:
            pendingInputs = item.words;
            break;
        }
    }
    return records;
}

template <size_t N>
std::array<int32_t, N> wordsOf(const Words& words) {
    std::array<int32_t, N> all{};
    for (auto [index, value] : words) all[size_t(index)] = value;
    return all;
}

class ColourLookRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override {
        panel.initCatalog(effectCatalog());
        panel.selectCategory(0);
    }

    // Sets a slider (all four controls of its row) or a check box.
    void setValue(const LabelText& label, int32_t value) {
        for (int32_t row = 0; row < kPanelRows; ++row) {
            for (int32_t kind = kSlotLabel; kind < kSlotKinds; ++kind) {
                ParamSlot& slot = panel.slotAt(row, kind);
                if (!slot.defined || slot.label != &label) continue;
                panel.setParamValue(slot, value);
                ASSERT_EQ(panel.paramValue(label), value) << label.english;
                return;
            }
        }
        FAIL() << "no parameter " << label.english;
    }

    void record(const Row& row) {
        panel.selectEffect(engine, row.effect);
        panel.resetPanel();  // the defaults, whatever an earlier row left in the effect's memory
        for (auto [label, value] : row.values) setValue(*label, value);
        engine.resetRun();
        panel.mode = kRunMode;
        panel.activateEffect(engine);
    }

    void check(const Row& row) {
        SCOPED_TRACE("effect " + std::to_string(row.effect) + ": " + row.catches);
        record(row);
        const StepList& list = engine.run.steps;
        ASSERT_EQ(list.overflow, 0);
        const std::vector<ExpectedRecord> expected = expectedRecords(row.items);
        ASSERT_EQ(list.count, int32_t(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            const StepRecord& r = list.records[i];
            const ExpectedRecord& e = expected[i];
            for (int32_t slot = 0; slot <= kMaxStepArguments; ++slot)
                EXPECT_EQ(r.functions[size_t(slot)], slot == e.argc ? e.function : nullptr) << "slot " << slot;
            for (int32_t a = 0; a < kMaxStepArguments; ++a)
                EXPECT_EQ(r.arguments[size_t(a)], a < e.argc ? e.arguments[size_t(a)] : 0) << "argument " << a;
            EXPECT_EQ(r.repeatIndex, e.repeatIndex);
            for (size_t s = 0; s < r.stages.size(); ++s)
                EXPECT_EQ(r.stages[s], s < e.stages.size() ? e.stages[s] : kStageEmpty) << "stage " << s;
            for (size_t s = 0; s < r.opSlots.size(); ++s) {
                const OpSlot want = s < e.ops.size() ? e.ops[s] : OpSlot{};
                EXPECT_EQ(r.opSlots[s].opWord, want.opWord) << "op slot " << s;
                EXPECT_EQ(r.opSlots[s].amount, want.amount) << "op slot " << s;
                EXPECT_EQ(r.opSlots[s].extra, want.extra) << "op slot " << s;
            }
            EXPECT_EQ(r.stageParams, wordsOf<kStageParamWords>(e.stageParams));
            EXPECT_EQ(r.inputAdjustments, wordsOf<kInputAdjustmentWords>(e.inputAdjustments));
        }
        const RunSettings& s = engine.run.settings;
        EXPECT_EQ(s.seed, row.settings.seed);
        EXPECT_EQ(s.background, row.settings.background);
        EXPECT_EQ(s.columnsFirst, row.settings.columnsFirst);
        EXPECT_EQ(s.copyA, row.settings.copyA);
        EXPECT_EQ(s.copyB, 0);
        EXPECT_EQ(s.fixedOrientation, 0);
        EXPECT_EQ(engine.run.pendingStageParams, (std::array<int32_t, kStageParamWords>{}));  // nothing left behind
    }
};

const Row kRows[] = {
    {46, {{&L_radius, 3}, {&L_hardlight, 70}, {&L_screen, 40}},
     Items{Step(WindowMean, 4, -100, kChannelWise, 0), Op(79, 0x800FF9C, 0), Op(147, -100, 0)} +
         SketchLayer(179, 100, 70, 3) + Items{Op(0x4010011, 40, 0)} + SketchLayer(1, 0, 70, 6) +
         Items{Op(0x4010011, 40, 0)} + SketchLayer(1, 0, 70, 12) + Items{Op(0x4000011, 40, 0)},
     {}, "three layers at radius x1, x2, x4; the last screen op writes with other bits"},
    {47, {{&L_radius, 20}, {&L_rgb, 1}},
     {Step(TentBlur, 20, kOnePass, 0), Op(0x200000B4, 100, 0), Step(TentBlur, 20, kOnePass, 0), Op(147, 0, 0),
      Op(0x2009C, 100, 0), Op(0x30000093, 0, 0), Op(46, 5, 255), Op(0x24000019, 100, 0)},
     {.copyA = 1}, "\"RGB\" ticked keeps the colour: s = 0"},
    {47, {{&L_radius, 8}},
     {Step(TentBlur, 8, kOnePass, 0), Op(0x200000B4, 100, 0), Step(TentBlur, 8, kOnePass, 0), Op(147, -100, 0),
      Op(0x2009C, 100, 0), Op(0x30000093, -100, 0), Op(46, 5, 255), Op(0x24000019, 100, 0)},
     {.copyA = 1}, "grey lines: s = -100"},
    {48, {{&L_radius, 24}, {&L_dose, 70}, {&L_overlay, 10}, {&L_brighteningCorrection, 1}},
     {Step(BoxBlur, 24, -100, 0, 0, 0), Op(147, -100, 0), Op(156, 100, 0), Op(0x20012, 100, 0), Op(0x4020012, 100, 0),
      Op(0x4020012, 100, 0), Op(0x4020012, 100, 0), Op(0x4020012, 100, 0), Op(0x4020012, 100, 0),
      Op(0x4020012, 100, 0), Op(0x4020012, 100, 0), Op(0x4020012, 100, 0), Op(0x4000012, 100, 0), Op(120, 100, 0),
      Op(1, 70, 0)},
     {}, "overlay - 2 repeated overlays; 14 operations still fit one step"},
    {49, {{&L_radius, 32}, {&L_dose, 60}, {&L_concentration, 40}, {&L_tone, 64}, {&L_noiseStrength, 30}},
     {Step(LocalContrast, 32, 64, 240, 40, 30)}, {}, "argument order radius, tone, dose x 4"},
    {50, {{&L_radius, 90}, {&L_dose, 80}},
     {Step(TentBlur, 90, 0, 0), Again(), Op(0x40000073, 0, 0), Copy(), Op(0x40000073, 100, 1),
      Step(TentBlur, 45, 0, 0), Again(), Op(0x40000073, 0, 0), Copy(), Op(0x40000073, 50, 1),
      Step(TentBlur, 22, 0, 0), Again(), Op(0x40000073, 0, 0), Copy(), Op(0x40000073, 33, 1),
      Op(0x40000073, 80, 2), Op(0x40000003, 100, 0)},
     {}, "radius, radius >> 1, radius >> 2 with weights 100, 50, 33"},
    {51,
     {{&L_hue1, -90}, {&L_saturation1, 20}, {&L_value1, -40}, {&L_hue2, 30}, {&L_saturation2, -10}, {&L_value2, 50},
      {&L_repetition, 4}, {&L_dose, 80}, {&L_random, 37}},
     {Step(RenderNoiseLayer, 4, 0, 1), Op(179, 100, 0), Op(1, 0, 0), Copy(), Post({{129, -90}, {130, 20}, {131, -160}}),
      Op(180, 100, 0), Op(1, 0, 0), Copy(), Post({{129, 30}, {130, -10}, {131, 200}}), Op(0x10000047, 100, 0),
      Op(0x40000001, 80, 0)},
     {.seed = 37, .copyA = 1}, "each HSV block on a fresh step; value x 4; seed is the plain slider"},
    {52, {{&L_hue, 210}, {&L_saturation, 60}, {&L_value, 90}, {&L_dose, 70}},
     {Copy(), Op(0x20004014, 50, colour(210, 60, 90)), Op(0x20004014, 50, colour(210, 60, 90)), Op(37, -50, 200),
      Op(129, 50, 1), Op(1, 70, 0)},
     {}, "sky colour packed as hue, saturation, value"},
    {53, {{&L_hue, 30}, {&L_saturation, 80}, {&L_value, 40}, {&L_dose, 90}},
     {Copy(), Op(0x20004014, 50, colour(30, 80, 40)), Op(0x20004014, 50, colour(30, 80, 40)), Op(37, -100, 0),
      Op(129, 100, 0), Op(1, 90, 0)},
     {}, "dusk's stronger contrast and curve"},
    {54, {{&L_dose, 40}}, {Step(MixChannels, 80, 200, -150, 0, 100, 0, 0, 0, 100), Op(1, 40, 0)}, {}, "fixed mixer"},
    {55, {{&L_dose, 60}},
     {Copy(), Op(97, -255, colour(100, 100, 50)), Op(182, 100, 0), Post({{0, 200}, {25, 250}, {50, 300}}),
      Op(0x24000002, 50, 0), Op(1, 60, 0)},
     {}, "gammas per channel in the tone blocks"},
    {56, {{&L_outOfFocus, 3}, {&L_fourCorners, 50}, {&L_saturation, -40}, {&L_preset, 5}, {&L_opacity, 80}},
     {Inputs({{5, 20}, {7, 30}, {8, 20}}), Step(TentBlur, 3, 0, 0), Again(),
      Post({{3, -50}, {51, -50}, {28, 50}, {138, -40}}), Op(108, 50, kBlack), Op(0x40000001, 80, 0)},
     {}, "preset 5 swaps the red and blue blocks; saturation word set after the swap"},
    {57, {{&L_outOfFocus, 2}, {&L_fourCorners, 60}, {&L_preset, 3}, {&L_opacity, 70}},
     {Step(TentBlur, 2, kOnePass, 0), Post({{3, 30}, {27, -30}, {54, 50}, {138, -30}}), Op(108, 60, kBlack),
      Op(37, 50, 50), Op(1, 75, 0), Step(TentBlur, 2, kOnePass, 0), Post({{3, 30}, {27, -30}, {54, 50}, {138, -30}}),
      Op(108, 60, kBlack), Op(37, 50, 50), Op(1, 75, 0), Op(38, 25, -10), Op(0x40000001, 70, 0)},
     {}, "preset 3: red <- green, green <- blue, blue <- red"},
    {58, {{&L_outOfFocus, 4}, {&L_fourCorners, 20}, {&L_preset, 1}, {&L_opacity, 90}},
     {Step(TentBlur, 4, kOnePass, 0), Post({{102, 15}, {103, 100}, {79, -25}, {138, -25}}),
      Step(TentBlur, 4, kOnePass, 0), Post({{102, 15}, {103, 100}, {79, -25}, {138, -25}}),
      Step(BoxBlur, 8, -100, 0, 0, 0), Op(12, 50, 0), Op(37, -50, 0), Op(108, 20, kBlack),
      Post({{4, 75}, {53, 15}, {27, -10}}), Op(38, 25, -10), Op(0x40000001, 90, 0)},
     {}, "preset 1 swaps green and blue; the tint block after the vignette"},
    {59, {{&L_outOfFocus, 0}, {&L_fourCorners, 80}, {&L_preset, 2}, {&L_opacity, 50}},
     {Step(WindowMean, 1, -100, kChannelWise, 0), Op(79, 0x40050190, 0), Post({{170, 100}, {171, 3}, {172, 100}}),
      Step(TentBlur, 0, kOnePass, 0), Post({{28, 10}, {4, 100}, {52, -30}, {138, -33}}), Op(108, 80, kBlack),
      Step(TentBlur, 0, kOnePass, 0), Post({{28, 10}, {4, 100}, {52, -30}, {138, -33}}), Op(108, 80, kBlack),
      Op(0x40000001, 50, 0)},
     {}, "preset 2 swaps red and green; out of focus 0 still records the blur"},
    {60, {{&L_outOfFocus, 3}, {&L_fourCorners, 40}, {&L_preset, 4}, {&L_opacity, 60}},
     Decadent(Step(GaussianBlur, 300), {{134, -40}, {4, -25}, {27, 10}}, 40, 60), {},
     "blur > 0 is a Gaussian of sigma blur x 100; preset 4: red <- blue, green <- red"},
    {60, {{&L_outOfFocus, 0}, {&L_fourCorners, 40}, {&L_opacity, 60}}, Decadent(Copy(), kDecadentWords, 40, 60), {},
     "blur 0 copies the input"},
    {61, {{&L_dose, 70}},
     {Step(BoxBlur, 4, -100, 0, 0, 0), Op(3, 100, 0), Post({{103, 100}, {106, 100}}), Op(180, 100, 0),
      Step(TentBlur, 255, 0, 0), Again(), Op(0x1000004A, 0xC80000, 0), Op(180, 100, 0), Step(TentBlur, 16, 0, 0),
      Again(), Op(0x1000004A, -589874, 0), Op(0x40000001, 70, 0)},
     {.copyA = 1}, "glow from two-pass blurs"},
    {62, {{&L_brightness, 20}, {&L_contrast, 40}, {&L_saturation, 60}, {&L_repetition, 3}, {&L_dose, 50}},
     {Step(BoxBlur, 32, -100, 0, 0, 0), Op(0x10088, 100, 0), Op(0x60000093, -100, 0), Op(182, 100, 0), Op(158, 7, 1),
      Op(0x4000001, 50, 0), Op(37, 40, 80), Step(WindowMean, 8, -90, kChannelWise, 0), Op(0x22000013, 100, 0),
      Op(0x4000004D, 100, 0), Op(147, 120, 0), Op(0x40000001, 50, 0)},
     {}, "repetition x 2 + 1, brightness and contrast x 2"},
    {63,
     {{&L_horizontalRed, 3}, {&L_verticalRed, -2}, {&L_horizontalGreen, -4}, {&L_verticalGreen, 1},
      {&L_horizontalBlue, 0}, {&L_verticalBlue, 5}, {&L_dose, 70}},
     {Step(ShiftChannels, -2 * 65536 + 3, 65536 + 0xFFFC, 5 * 65536, 70), Again()},
     {}, "offsets packed vertical x 65536 + (horizontal AND 0xFFFF)"},
    {64, {{&L_outOfFocus, 3}, {&L_fourCorners, 40}, {&L_misalignment, 6}, {&L_diffusionLight, 80}, {&L_scanLine, 3}},
     AnalogBlock(3, 6, 80, 40, 108) + Items{Op(140, 10, 3)}, {}, "scan lines after the analogue block"},
    {65,
     {{&L_outOfFocus, 1}, {&L_fourCorners, 30}, {&L_misalignment, 5}, {&L_diffusionLight, 20},
      {&L_strengthDistortion, 40}, {&L_noiseStrength, 60}},
     Items{Step(WaveformShift, 0, 1, 0, 3, 40, 1, 0)} + AnalogBlock(1, 5, 20, 30, 108) +
         Items{Step(ScatterPattern, 1, 1, 100, 0, 360, 0, 0, 0, 100, 1), Op(18, 50, 0), Post({{170, 100}, {171, 60}}),
               Step(ScatterSmooth, 0, -100, 0, 64)},
     {}, "wave, analogue block, grey bands, speckles"},
    {66,
     {{&L_numberOfLines, 30}, {&L_lineConcentration, 80}, {&L_pointConcentration, 40}, {&L_dose, 70},
      {&L_random, 12}, {&L_decadentColor, 0}},
     Items{Step(FilmScratches, 30, 80), Step(MaximumFilter, 2, 100), Step(WindowMean, 2, -84, kChannelWise, 0),
           Op(179, 100, 0), Step(RenderNoiseLayer, 7, 0, 0), Op(46, 64, 255),
           Step(WindowMean, 2, 1600, kChannelWise, 0), Op(0x2000014, 40, 0),
           Step(WindowMean, 1, -75, kChannelWise, 0), Op(179, 100, 0), Op(0x40000001, 0, 0)} +
         Decadent(Step(GaussianBlur, 100), kDecadentWords, 50, 0) + Items{Op(0x22000011, 70, 0)},
     {.seed = 12, .background = -1, .columnsFirst = 1}, "\"decadent color\" off: the print look at amount 0"},
    {66, {{&L_dose, 40}},
     Items{Step(FilmScratches, 10, 50), Step(MaximumFilter, 2, 100), Step(WindowMean, 2, -84, kChannelWise, 0),
           Op(179, 100, 0), Step(RenderNoiseLayer, 7, 0, 0), Op(46, 64, 255),
           Step(WindowMean, 2, 1600, kChannelWise, 0), Op(0x2000014, 70, 0),
           Step(WindowMean, 1, -75, kChannelWise, 0), Op(179, 100, 0), Op(0x40000001, 0, 0)} +
         Decadent(Step(GaussianBlur, 100), kDecadentWords, 50, 40) + Items{Op(0x22000011, 40, 0)},
     {.seed = 50, .background = -1, .columnsFirst = 1}, "\"decadent color\" on: the print look at the dose"},
    {67,
     {{&L_frameSize, 30}, {&L_deterioration, 5}, {&L_hue, 200}, {&L_saturation, 40}, {&L_value, 60}, {&L_random, 9}},
     {Step(TextureOverlay, 80, 0, 255), Op(179, 100, 0), Op(1, 0, 0),
      Post({{173, 21}, {174, 4}, {175, 141}, {190, 1}}), Op(105, 5 * 65536 + 30, colour(200, 40, 60))},
     {.seed = 9 * 113}, "deterioration x 50 / 6 truncates (250 / 6 = 41); seed random x 113"},
    {68,
     {{&L_outOfFocus, 2}, {&L_fourCorners, 60}, {&L_misalignment, 3}, {&L_diffusionLight, 70}, {&L_gamma, 120},
      {&L_contrast, 80}},
     Items{Step(BoxBlur, 64, -100, 0, 0, 0), Op(159, 50, 0), Op(182, 100, 0), Post({{100, 120}, {138, -100}}),
           Op(0x4000016, 80, 0), Op(147, -100, 0)} +
         AnalogBlock(2, 3, 70, 60, 108) + AnalogBlock(2, 3, 70, 60, 108) +
         Items{Step(BoxBlur, 8, -100, 0, 0, 0), Op(15, 100, 0), Step(BoxBlur, 8, -100, 0, 0, 0), Op(15, 100, 0)},
     {}, "two analogue blocks, two glows"},
    {69,
     {{&L_outOfFocus, 1}, {&L_fourCorners, 80}, {&L_misalignment, 2}, {&L_diffusionLight, 30}, {&L_distance, 70},
      {&L_hue, 300}},
     Items{Step(ShakeCopies, 1, 70, 100, 90, -1, 0, 0), Op(1, 66, 0)} + AnalogBlock(1, 2, 30, 80, 109) +
         Items{Step(ScatterPattern, 1, 1, 100, 0, 360, 0, 0, 0, 100, 1), Op(18, 10, 0), Op(140, 10, 2),
               Step(BoxBlur, 64, 100, 0, 0, 0), Op(0x20004003, 50, colour(300, 50, 50))},
     {}, "vignette op 109 in the analogue block; tint at saturation and value 50"},
    {70,
     {{&L_outOfFocus, 3}, {&L_fourCorners, 70}, {&L_misalignment, 2}, {&L_diffusionLight, 60},
      {&L_noiseStrength, 40}, {&L_hue, 90}, {&L_scanLine, 4}},
     {Step(TentBlur, 3, kOnePass, 0), Post({{102, 10}, {103, 100}, {79, -25}}), Op(142, 75, 2),
      Step(TentBlur, 3, kOnePass, 0), Post({{102, 10}, {103, 100}, {79, -25}}), Op(142, 75, 2),
      Step(BoxBlur, 8, -100, 0, 0, 0), Op(12, 60, 0), Op(37, -50, 0), Op(108, 70, kBlack), Op(140, 25, 4),
      Post({{170, 100}, {171, 40}, {172, 100}}), Step(ScatterSmooth, 0, -100, 0, 64),
      Post({{146, colour(90, 100, 50)}})},
     {}, "its own analogue passes without the saturation word; phosphor colour last"},
    {71,
     {{&L_sharpness, 30}, {&L_smoothness, 3}, {&L_angle, 45}, {&L_magnification, 60}, {&L_phase, 120},
      {&L_scanLine, 3}, {&L_scanLineOpacity, 75}},
     {Step(BoxBlur, 64, 240, 0, 0, 0), Step(BoxBlur, 3, -100, 0, 0, 0), Op(140, 37, 3),
      Post({{190, 45}, {191, 45}, {192, 60}, {193, 120}}), Step(BoxBlur, 8, -100, 0, 0, 0), Op(2, 100, 0)},
     {.columnsFirst = 1}, "sharpness x 8; opacity / 2 truncates"},
    {72, {{&L_smoothness, 3}},
     {Step(BoxBlur, 3, -99, 0, 0, 0),
      Post({{146, colour(240, 100, 50)}, {147, colour(180, 100, 50)}, {148, colour(120, 100, 50)},
            {149, colour(60, 100, 50)}, {150, colour(0, 100, 50)}, {154, 14}}),
      Step(BoxBlur, 8, -100, 0, 0, 0), Op(2, 100, 0)},
     {}, "five-colour map blue to red"},
    {73, {{&L_hue1, 0}, {&L_hue2, 120}, {&L_illuminance, 80}},
     {Step(RangeSmooth, 8, 48, 0), Op(147, 60, 0), Op(118, 0x0000FF, 0x00FF00)},
     {}, "the two hues decoded to 0x00BBGGRR: red and green"},
};

TEST_F(ColourLookRecipes, EveryLookRecordsItsRecipe) {
    for (const Row& row : kRows) check(row);
}

TEST_F(ColourLookRecipes, EveryLookHasARowAndIsAvailable) {
    std::vector<bool> covered(74, false);
    for (const Row& row : kRows) covered[size_t(row.effect)] = true;
    for (int32_t effect = 46; effect < 74; ++effect) {
        EXPECT_TRUE(covered[size_t(effect)]) << effect;
        EXPECT_TRUE(panel.effectAvailable(0, effect)) << effect;
    }
}

// The analogue block is one sequence wherever it is used: the three records it
// makes in "analog", "broken footage", "ghost" and "hologram" agree, up to the
// vignette operation and what the caller adds after the block.
TEST_F(ColourLookRecipes, TheAnalogueBlockIsTheSameInEveryLook) {
    struct Use {
        int32_t effect;
        int32_t firstRecord;
    } uses[] = {{64, 0}, {65, 1}, {68, 1}, {68, 4}, {69, 1}};
    std::vector<StepRecord> reference;
    for (const Use& use : uses) {
        SCOPED_TRACE(use.effect);
        record({use.effect,
                {{&L_outOfFocus, 3}, {&L_fourCorners, 40}, {&L_misalignment, 6}, {&L_diffusionLight, 80}},
                {}, {}, ""});
        std::vector<StepRecord> block(engine.run.steps.records.begin() + use.firstRecord,
                                      engine.run.steps.records.begin() + use.firstRecord + 3);
        // The box-blur record's first three operations belong to the block.
        for (size_t s = 3; s < kOpSlots; ++s) block[2].opSlots[s] = {};
        block[2].opSlots[2].opWord = block[2].opSlots[2].opWord == 109 ? 108 : block[2].opSlots[2].opWord;
        block[2].stages = {};
        block[2].stageParams = {};
        if (reference.empty()) {
            reference = block;
            EXPECT_EQ(block[0].functions[3], reinterpret_cast<AnyStepFunction>(TentBlur));
            EXPECT_EQ(block[2].functions[5], reinterpret_cast<AnyStepFunction>(BoxBlur));
            continue;
        }
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(block[i].functions, reference[i].functions) << i;
            EXPECT_EQ(block[i].arguments, reference[i].arguments) << i;
            EXPECT_EQ(block[i].stageParams, reference[i].stageParams) << i;
            for (size_t s = 0; s < kOpSlots; ++s) {
                EXPECT_EQ(block[i].opSlots[s].opWord, reference[i].opSlots[s].opWord) << i << " " << s;
                EXPECT_EQ(block[i].opSlots[s].amount, reference[i].opSlots[s].amount) << i << " " << s;
                EXPECT_EQ(block[i].opSlots[s].extra, reference[i].opSlots[s].extra) << i << " " << s;
            }
        }
    }
}

// No look records more than 20 steps or more than 16 operations on a step at
// any end of its sliders (the largest: "lighting compensation" and "ghost",
// 9 steps; "quick HDR" at overlay 10, 14 operations).
TEST_F(ColourLookRecipes, NoLookOutgrowsTheStepList) {
    for (int32_t effect = 46; effect < 74; ++effect) {
        panel.selectEffect(engine, effect);
        for (int32_t row = 0; row < kPanelRows; ++row) {
            const ParamSlot slider = panel.slotAt(row, kSlotLabel);
            if (!slider.defined) continue;
            for (int32_t value : {slider.minimum, slider.maximum}) {
                panel.resetPanel();
                panel.setParamValue(slider, value);
                engine.resetRun();
                panel.mode = kRunMode;
                panel.activateEffect(engine);
                EXPECT_EQ(engine.run.steps.overflow, 0) << effect;
                EXPECT_LE(engine.run.steps.count, 9) << effect;
                for (int32_t i = 0; i < engine.run.steps.count; ++i)
                    EXPECT_EQ(engine.run.steps.records[size_t(i)].opSlots[kOpSlots - 1].opWord, 0) << effect;
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
