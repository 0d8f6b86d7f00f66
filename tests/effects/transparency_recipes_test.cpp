// The transparency category: the recorded steps of the recipes that pack
// words and flags, at settings away from their defaults; the enabling rules;
// the PickModes; and that the effects not built record nothing.

#include <gtest/gtest.h>

#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/cutout/PostageStamp.h"
#include "engine/primitives/cutout/TransparentScan.h"
#include "engine/primitives/frame/FrameBevel.h"
#include "engine/primitives/frame/FramePicture.h"
#include "engine/primitives/frame/LargeFormatPhoto.h"
#include "engine/primitives/object/SlimeOp.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "engine/primitives/tile/MirrorTiles.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/framework/FakePanelControls.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// These rows pack words at non-default settings. The shadow's offset is 30 + (90 << 16). Glow
// brightness 150 with the top bit is 0x80000096. Colouring's 0x2302846 is (560 << 16) + (40 << 8)
// + 70, that is hue 200 + 360. Hue -1 becomes 359, or 0x167, in the high word.
std::vector<Row> recipeRows() {
    // Slime writes (120 + 360) << 16 directly, with no separate 0x1680000 term. Seeds are random ×
    // 113, giving 1017 and 791. Scanning's list index 5 passes unchanged as the pattern.
    return {
        {2,
         "shadow: the offset packs the distance low and the angle high",
         {V(L_range, 5), V(L_opacity, 300), V(L_division, 3), V(L_distance, 30), V(L_angle, 90), V(L_inside, 1)},
         {Step(TentBlur, 5, 2, 30 + (90 << 16)), Again(), Step(AlphaEdgeOp, 300, 3, -1, 0x1680000, 1, 0)}},
        {3,
         "glow: the brightness word carries the top bit, unsigned",
         {V(L_range, 5), V(L_opacity, 300), V(L_division, 3), V(L_brightness, 150), V(L_inside, 1)},
         {Step(TentBlur, 5, 2, 0), Again(), Step(AlphaEdgeOp, 300, 3, -1, int32_t(0x80000096u), 1, 0)}},
        {4,
         "colouring: hue + 360 in the high word, saturation and value below",
         {V(L_range, 7), V(L_division, 2), V(L_hue, 200), V(L_saturation, 40), V(L_value, 70)},
         {Step(TentBlur, 7, 2, 0), Again(), Step(AlphaEdgeOp, 200, 2, -1, 0x2302846, 0, 0)}},
        {4,
         "colouring with hue -1: 359 in the high word",
         {V(L_hue, -1), V(L_saturation, 40), V(L_value, 70)},
         {Step(TentBlur, 10, 2, 0), Again(), Step(AlphaEdgeOp, 200, 0, -1, 0x1672846, 0, 0)}},
        {5,
         "calculation: grey inverted alpha, the sliders in panel order, the luma into the alpha",
         {V(L_additive, -20), V(L_multiplier, 3), V(L_division, 2), V(L_remainderOfDivision, 200), V(L_bitShift, -2),
          V(L_bitRotate, 3), V(L_logicalOr, 16), V(L_logicalAnd, 240), V(L_exclusiveLogicalOr, 8),
          V(L_comparisonMaximum, 10), V(L_comparisonMinimum, 250), V(L_inversionBit, 1)},
         {Inputs({{kInputAlphaToGrey, 1}, {kInputInvert, 1}}),
          Step(ChannelArithmetic, 0, 0, -20, 3, 2, 200, -2, 3, 16, 240, 8, 10, 250, 1, 0, 0),
          Op(OpWord{int32_t(0x400000A9u)}, 100, 0)}},
        {7,
         "scanning: the list index is the pattern",
         {V(ScanPatternList, 5), V(L_width, 3), V(L_interval, 9)},
         {Step(TransparentScan, 5, 3, 9)}},
        {22,
         "postage stamps: the closing blend over the source with the box as extra",
         {V(L_division, 12), V(L_opacity, 40), V(L_overlappingOriginal, 1)},
         {Step(PostageStamp, 12), Op(OpWord{int32_t(0xC0000001u)}, 40, 1)}},
        {23,
         "frame: the moulding's light and shade over the picture by linear light, then over the source",
         {V(L_frameSize, 45), V(L_opacity, 40), V(L_overlappingOriginal, 1)},
         {Step(FramePicture, 3, 45, 0x1676432), Op(OpWord{22}, 100, 0), Op(OpWord{int32_t(0xC0000001u)}, 40, 1)}},
        {24,
         "frame(texture): the material list's texture first",
         {V(BackgroundTextureList, 7), V(L_frameSize, 60), V(L_opacity, 70)},
         {Step(RenderTexture, 7, 0, 0, 0), Step(FramePicture, 3, 60, 0x1676432), Op(OpWord{22}, 100, 0),
          Op(OpWord{int32_t(0xC0000001u)}, 70, 0)}},
        {25,
         "frame(mirror): mirrored tiles of the division first",
         {V(L_division, 12), V(L_frameSize, 20)},
         {Step(MirrorTiles, 12, 0), Step(FramePicture, 3, 20, 0x1676432), Op(OpWord{22}, 100, 0),
          Op(OpWord{int32_t(0xC0000001u)}, 100, 0)}},
        {26,
         "frame(bevel)",
         {V(L_frameSize, 70), V(L_opacity, 40), V(L_overlappingOriginal, 1)},
         {Step(FrameBevel, 70), Op(OpWord{int32_t(0xC0000001u)}, 40, 1)}},
        {58,
         "large format photo: size and angle, the seed from random",
         {V(L_size, 150), V(L_angle, 4), V(L_random, 9)},
         {Step(LargeFormatPhoto, 150, 4)},
         {.seed = 9 * 113}},
        {53,
         "slime: the packed colour and the negated all-areas box",
         {V(L_waveforms, 1), V(L_strengthDistortion, 20), V(L_size, 60), V(L_hue, 120), V(L_saturation, 50),
          V(L_value, 80), V(L_opacity, 60), V(L_random, 7), V(L_overlappingOriginal, 1), V(L_allAreas, 1)},
         {Step(SlimeOp, 1, 20, 60, (480 << 16) + (50 << 8) + 80, -1, 0), Op(OpWord{int32_t(0x80000001u)}, 60, 1)},
         {.seed = 7 * 113}},
    };
}

// The fixture is parameterised over recipeRows; each row gets a fresh panel with the catalog
// loaded.
class TransparencyRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(TransparencyRecipeRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    // nameOf labels the failure, and the assert skips checkRow when the effect has no recipe.
    ASSERT_NE(transparencyCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kTransparencyCategory, row);
}

// Rows for effect 4 appear twice, so the index keeps the generated test names unique.
INSTANTIATE_TEST_SUITE_P(Effects, TransparencyRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

// The gradation's pattern words, the angle last as the stage's trigger.
TEST(TransparentGradation, WritesThePatternWordsOfTheChosenForm) {
    CAdjustCtrl panel;
    ImageEngine engine;
    panel.initCatalog(effectCatalog());
    record(panel, engine, kTransparencyCategory, 6,
           {V(GradationFormList, 7), V(L_ratio, 30), V(L_division, 4), V(L_waveforms, 5), V(L_angle, 45)}, false);
    // Checked first so that count - 1 below cannot be negative.
    ASSERT_GE(engine.run.steps.count, 1);
    const StepRecord& last = engine.run.steps.records[size_t(engine.run.steps.count - 1)];
    // Form 7, ratio 30, divisions 4 and waves 5 pass through as set, while angle 45 is expected as
    // 315. Blend 6 and the from and to words come from the recipe itself, not from these values.
    const std::pair<StageWord, int32_t> words[] = {
        {kPatternKind, 7},   {kPatternBlend, 6},   {kPatternFrom, 0x1670000}, {kPatternTo, 0x1670064},
        {kPatternRatio, 30}, {kPatternAngle, 315}, {kPatternDivisions, 4},    {kPatternWaves, 5},
    };
    // Each failure prints the stage word that differs.
    for (auto [word, value] : words) EXPECT_EQ(last.stageParams[word], value) << word;
}

// The fake controls make each trackbar's enabled state readable. SetUp hands them to the panel and
// selects the transparency category before each test.
class TransparencyHandler : public ::testing::Test {
protected:
    FakePanelControls controls;
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override {
        panel.initCatalog(effectCatalog(), &controls);
        panel.selectCategory(kTransparencyCategory);
    }
    // Runs the selected effect once, with or without a pick point.
    void run(bool picked) {
        // The pick point is a static array, so the pointer handed to the engine stays valid. It is
        // cleared again after activation, so later runs see no stale pick.
        static const int32_t kPicked[2] = {2500, 7500};
        engine.pickPoint = picked ? kPicked : nullptr;
        engine.resetRun();
        panel.mode = kRunMode;
        panel.activateEffect(engine);
        engine.pickPoint = nullptr;
    }
    // Finds the panel row whose label slot points at this exact label object, comparing addresses
    // rather than text, and returns that row's trackbar state. If no row matches, the test fails
    // rather than letting a false expectation pass.
    bool enabled(const LabelText& label) {
        for (int32_t row = 0; row < kPanelRows; ++row)
            if (panel.slotAt(row, kSlotLabel).defined && panel.slotAt(row, kSlotLabel).label == &label)
                return controls[kPanelControlIds[row][kSlotTrackbar]].enabled;
        ADD_FAILURE() << "no slider " << label.english;
        return false;
    }
};

TEST_F(TransparencyHandler, SettingsEnableTheParametersTheyGovern) {
    struct Case {
        int32_t effect;
        Value setting;
        const LabelText* governed;
        bool enabledAfter;
    };
    // Gradation forms 1, 2 and 7 enable the waves slider; forms 0, 3 and 9 disable it. Hue -1
    // disables saturation or value for effects 27, 32 and 75. Random 0 disables effect 57's
    // percentage. Drawing the background colour disables the colour sliders of effects 72 and 73.
    const Case cases[] = {
        {6, V(GradationFormList, 0), &L_waveforms, false},  // "normal" has no waves
        {6, V(GradationFormList, 1), &L_waveforms, true},
        {6, V(GradationFormList, 2), &L_waveforms, true},
        {6, V(GradationFormList, 3), &L_waveforms, false},
        {6, V(GradationFormList, 7), &L_waveforms, true},
        {6, V(GradationFormList, 9), &L_waveforms, false},
        {27, V(L_hue, -1), &L_saturation, false},  // a grey brick has no saturation or value
        {27, V(L_hue, -1), &L_value, false},
        {27, V(L_hue, 0), &L_value, true},
        {32, V(L_hue, -1), &L_saturation, false},
        {47, V(L_hue, 10), &L_saturation, true},
        {75, V(L_hue, -1), &L_value, false},
        {57, V(L_random, 0), &L_percentageKalpa, false},
        {57, V(L_random, 1), &L_percentageKalpa, true},
        {72, V(L_drawBackgroundColor, 1), &L_hue, false},
        {72, V(L_drawBackgroundColor, 0), &L_hue, true},
        {73, V(L_drawBackgroundColor, 1), &L_value, false},
        {73, V(L_drawBackgroundColor, 0), &L_saturation, true},
    };
    // The fixture's panel and engine are reused, so each case selects its effect again and runs
    // once before reading the slider.
    for (const Case& c : cases) {
        panel.selectEffect(engine, c.effect);
        setValue(panel, c.setting);
        run(false);
        EXPECT_EQ(enabled(*c.governed), c.enabledAfter) << c.effect << " " << c.setting.value;
    }
}

// With a pick point, effect 37's angle is greyed out; a second run without one enables it again,
// so the state follows each run.
TEST_F(TransparencyHandler, APickedDirectionGreysOutThePipeAngle) {
    panel.selectEffect(engine, 37);
    run(true);
    EXPECT_FALSE(enabled(L_angle));
    run(false);
    EXPECT_TRUE(enabled(L_angle));
}

// PickCentre covers effects 9 to 10, 28 to 33, 36 and 39 to 56. Effects 25 and 34 take PickCross,
// 37 takes PickDirection, and every other effect expects 0. None of these sets overlap, so the
// order of the ifs does not change the result.
TEST_F(TransparencyHandler, PickModesOfTheCatalogRows) {
    for (int32_t effect = 0; effect < kTransparencyEffectCount; ++effect) {
        panel.selectEffect(engine, effect);
        uint64_t expected = 0;
        if ((effect >= 9 && effect <= 10) || (effect >= 28 && effect <= 33) || effect == 36 ||
            (effect >= 39 && effect <= 56))
            expected = PickCentre;
        if (effect == 25 || effect == 34) expected = PickCross;
        if (effect == 37) expected = PickDirection;
        EXPECT_EQ(panel.currentPickMode(), expected) << effect;
    }
}

TEST_F(TransparencyHandler, EffectsNotBuiltAreNotOfferedAndRecordNothing) {
    for (int32_t effect = 0; effect < kTransparencyEffectCount; ++effect) {
        // Only effects without a recipe are checked: each must be unavailable, and running it must
        // record no step.
        if (transparencyCategory().recipe(effect)) continue;
        EXPECT_FALSE(transparencyCategory().available(effect)) << effect;
        panel.selectEffect(engine, effect);
        run(false);
        EXPECT_EQ(engine.run.steps.count, 0) << effect;
    }
    // Both indices just outside the table, -1 and the count, must give no recipe.
    EXPECT_EQ(transparencyCategory().recipe(-1), nullptr);
    EXPECT_EQ(transparencyCategory().recipe(kTransparencyEffectCount), nullptr);
}

TEST_F(TransparencyHandler, AnEffectNumberBeyondTheTableDefinesAndRecordsNothing) {
    panel.selectEffect(engine, 0);
    // Writes an index one past the table directly, bypassing selectEffect.
    panel.categories[kTransparencyCategory].selected = kTransparencyEffectCount;
    for (PanelMode mode : {kSetupMode, kRunMode}) {
        // Takes a copy of the slot table so that handle can be shown to define no new slot.
        const SlotTable before = panel.paramSlots;
        engine.resetRun();
        panel.mode = mode;
        // Called directly in both setup and run mode; in neither may it record a step or change
        // which slots are defined.
        transparencyCategory().handle(panel, engine);
        EXPECT_EQ(engine.run.steps.count, 0);
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(panel.paramSlots[i].defined, before[i].defined) << i;
    }
}

}  // namespace
}  // namespace kestrova
