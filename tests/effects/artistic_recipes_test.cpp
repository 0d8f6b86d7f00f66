// The artistic filters: their setup rows where the catalog is easy to
// misread, the retro print's enabling rules, the colour finish they close
// with, and the recorded StepLists of the recipes that pack words or flags,
// one table row per case at a non-default parameter set. The words are
// written out from the filters' descriptions: an OpWord is its operation
// number with the operand, destination and post bits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/artistic/ArtisticCategory.h"
#include "effects/artistic/ArtisticKit.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BoxLineBrush.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ArtisticLists.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/ArtisticExpectations.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/framework/FakePanelControls.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// The two passes (rows, then columns) of a TentBlur.
Items Tent(int32_t radius) { return {Step(TentBlur, radius, 0, 0), Again()}; }

// ---------------------------------------------------------------------------
// Setup rows

class ArtisticSetup : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override {
        panel.initCatalog(effectCatalog());
        panel.selectCategory(kArtisticCategory);
    }
    const ParamSlot* slot(int32_t kind, const LabelText* label, int32_t n = 0) {
        for (int32_t row = 0; row < kPanelRows; ++row) {
            const ParamSlot& s = panel.slotAt(row, kind);
            if (s.defined && s.label == label && n-- == 0) return &s;
        }
        return nullptr;
    }
};

TEST_F(ArtisticSetup, TheDithersAndStampEndWithTheCompositingListAtNoCompositing) {
    for (int32_t effect = 0; effect <= 3; ++effect) {
        panel.selectEffect(engine, effect);
        const ParamSlot* list = slot(kSlotCombo, CompositingList);
        ASSERT_NE(list, nullptr) << effect;
        EXPECT_EQ(list->defaultValue, 0) << effect;
    }
    panel.selectEffect(engine, 4);
    EXPECT_EQ(slot(kSlotCombo, CompositingList), nullptr);
}

TEST_F(ArtisticSetup, HighPassColorHasTwoSaturationSliders) {
    // The first is the amount of the saturation operation, the second the
    // finish's saturation among the colour-finish sliders.
    panel.selectEffect(engine, 46);
    const ParamSlot* amount = slot(kSlotLabel, &L_saturation, 0);
    const ParamSlot* finish = slot(kSlotLabel, &L_saturation, 1);
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(amount->defaultValue, 30);
    EXPECT_EQ(finish->defaultValue, 0);
    EXPECT_LT(amount->row, finish->row);
    EXPECT_LT(slot(kSlotLabel, &L_brightness)->row, finish->row);
}

TEST_F(ArtisticSetup, RetroPrintListsAndTheBrushesThatPickACross) {
    panel.selectEffect(engine, 84);
    ASSERT_NE(slot(kSlotCombo, PrintToneList), nullptr);
    EXPECT_EQ(slot(kSlotCombo, PrintToneList)->defaultValue, 0);
    ASSERT_NE(slot(kSlotCombo, DitherList), nullptr);
    EXPECT_EQ(slot(kSlotCombo, DitherList)->defaultValue, 1);
    const LabelText* effects = effectCatalog()[kArtisticCategory].effects;
    for (int32_t effect = 0; effect < kArtisticEffectCount; ++effect)
        EXPECT_EQ(effects[effect].flags, effect == 20 || effect == 32 ? PickCross : 0) << effect;
}

// ---------------------------------------------------------------------------
// The retro print's enabling rules

class RetroPrintEnabling : public ::testing::Test {
protected:
    FakePanelControls controls;
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog(), &controls); }
    bool enabled(const LabelText& label) {
        for (int32_t row = 0; row < kPanelRows; ++row) {
            if (!panel.slotAt(row, kSlotLabel).defined || panel.slotAt(row, kSlotLabel).label != &label) continue;
            return controls[kPanelControlIds[row][kSlotLabel]].enabled;
        }
        ADD_FAILURE() << "no slider " << label.english;
        return false;
    }
};

TEST_F(RetroPrintEnabling, ScreenOnlyForSeamlessHuesByThePrintTone) {
    struct Case {
        int32_t dither, tone;
        bool screen, hue, hueDifference;
    };
    const Case cases[] = {
        {1, 0, true, false, false},   // the defaults: seamless, pastel tones
        {0, 1, false, false, false},  // fixed threshold, gothic
        {2, 2, false, true, false},   // bayer, one colour: its hue
        {1, 3, true, true, true},     // several colours: both hues
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dither " + std::to_string(c.dither) + ", tone " + std::to_string(c.tone));
        record(panel, engine, kArtisticCategory, 84, {V(DitherList, c.dither), V(PrintToneList, c.tone)});
        EXPECT_EQ(enabled(L_size), c.screen);
        EXPECT_EQ(enabled(L_angle), c.screen);
        EXPECT_EQ(enabled(L_hue), c.hue);
        EXPECT_EQ(enabled(L_hueDifference), c.hueDifference);
        EXPECT_TRUE(enabled(L_deterioration));
    }
}

// ---------------------------------------------------------------------------
// The colour finish

class ColourFinish : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // Effect 4's panel carries the four finish sliders; a copy step stands
    // for the recipe's last step.
    const StepRecord& finish(std::vector<Value> values, int32_t saturation, int32_t b = 0, int32_t c = 0) {
        panel.initCatalog(effectCatalog());
        panel.selectCategory(kArtisticCategory);
        panel.selectEffect(engine, 4);
        panel.resetPanel();
        for (const Value& v : values) setValue(panel, v);
        engine.resetRun();
        CopyInputToOutput(engine, {});
        Finish(engine, Panel{panel}, saturation, b, c);
        EXPECT_EQ(engine.run.steps.count, 1);
        return engine.run.steps.records[0];
    }
};

TEST_F(ColourFinish, WritesItsWordsToThePostStagesOfTheLastStep) {
    struct Case {
        const char* what;
        std::vector<Value> values;
        int32_t saturation, b, c;
        int32_t curve, tone;
    };
    const Case cases[] = {
        {"all zero: the post-stage step is still recorded, with zero words", {}, 0, 0, 0, 0, 0},
        {"brightness -100: low half 0xFF38, contrast 0 leaves the high half 0",
         {V(L_brightness, -100)},
         0,
         0,
         0,
         0xFF38,
         0},
        {"contrast -30 in the high half, brightness 40 in the low",
         {V(L_contrast, -30), V(L_brightness, 40), V(L_colorTone, 70)},
         25,
         0,
         0,
         int32_t(0xFFC40050u),
         70},
        {"finish(S; b, c) shifts both halves",
         {V(L_contrast, 10), V(L_brightness, -10)},
         -15,
         40,
         -20,
         int32_t(0x00000014u),
         0},
        {"brightness 100 with b = 100: 300 in the low half", {V(L_brightness, 100)}, 100, 100, 0, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StepRecord& step = finish(c.values, c.saturation, c.b, c.c);
        EXPECT_EQ(step.stages[0], kStagePostStages);
        for (int32_t w = 0; w < kStageParamWords; ++w) {
            const int32_t want = w == kChannelCurve       ? c.curve
                                 : w == kSaturationSecond ? c.saturation
                                 : w == kCrossProcessTint ? c.tone
                                                          : 0;
            EXPECT_EQ(step.stageParams[size_t(w)], want) << "SP[" << w << "]";
        }
        for (int32_t w = 0; w < kStageParamWords; ++w) EXPECT_EQ(engine.run.pendingStageParams[w], 0) << w;
    }
}

// ---------------------------------------------------------------------------
// Recipes

constexpr int32_t kPerChannel = int32_t(0x80000000u);  // WindowMean's second weight

// The painted filters' guide: bilateral, detail added (0xFF0003E8 dose 1000
// or 0xFF0001F4 dose 500, limit 255), colour of the smoothed picture back.
Items Guide(uint32_t detail, int32_t colour) {
    return {Step(BilateralFilter, 4, 100, 30), Op(79u, int32_t(detail), 0), Op(0x20000003u, colour, 0)};
}

const std::vector<Row>& recipeRows() {
    static const std::vector<Row> rows = {
        // 0: the sharpened mean, a random threshold per channel with "RGB",
        // thicker dots as two-level cells, then the list's blend with the
        // source.
        {0,
         "RGB, thickness 3, sharpness 70, composed by multiply",
         {V(L_rgb, 1), V(L_thickness, 3), V(L_sharpness, 70), V(CompositingList, 14)},
         {Step(WindowMean, 8, 560, 0, 0), Op(102u, 100, 0), Step(LevelMosaic, 3, 2, 0), Op(0x4000000Fu, 100, 0)},
         {.copyA = 1}},
        {0,
         "grey at thickness 1: no cells; no compositing",
         {V(L_sharpness, 0)},
         {Step(WindowMean, 8, 0, 0, 0), Op(101u, 100, 0)},
         {.copyA = 1}},
        // 1: the ordered pattern over the brightened source through the
        // Canny outlines; with "RGB" multiplied by the source instead of grey.
        {1,
         "smoothness 3, threshold 40, brightness -20, RGB",
         {V(L_smoothness, 3), V(L_threshold, 40), V(L_brightness, -20), V(L_rgb, 1)},
         Tent(3) + Items{Step(CannyEdges, 40, 40), Copy(), Op(0x60000025u, -40, 0), Op(100u, 100, 0), Op(15u, 100, 0),
                         Op(0x4000000Fu, 100, 0)}},
        {1,
         "grey, screened with the source",
         {V(CompositingList, 16)},
         Tent(2) + Items{Step(CannyEdges, 30, 30), Copy(), Op(0x60000025u, 0, 0), Op(100u, 100, 0), Op(15u, 100, 0),
                         Op(147u, -100, 0), Op(0x40000011u, 100, 0)}},
        // 2: relief of the blur thresholded, word 114 (all colours' addend)
        // 64, spread; noise layers marked and darkened; saturation 100 with
        // "RGB".
        {2,
         "thickness 6, threshold 32, RGB",
         {V(L_outlineThickness, 6), V(L_threshold, 32), V(L_rgb, 1)},
         {Step(BoxBlur, 6, -100, 0, 0, 0), Op(136u, 400, 0), Op(153u, 32, 0),
          Post({{stageWord(kAllColoursBlock, kAddend), 64}}), Step(ScatterSmooth, 1, -25, 0, 64),
          Step(RankFilter, 1, 50), Step(RenderNoiseLayer, 4, 0, 0), Op(164u, 100, 0), Op(179u, 100, 0),
          Op(0x4000006Fu, 100, 0), Step(BoxBlur, 4, -99, 0, 0, 0), Step(RenderNoiseLayer, 6, 0, 0), Op(163u, 100, 0),
          Op(0x200000Bu, 100, 0), Op(0x4000004Du, 100, 0), Op(147u, 100, 0)}},
        // 3: neighbour excess at the thickness, amount 200, drawn on paper
        // (second type 39) at the threshold (word 113) on a fresh step;
        // screened with hue 200, saturation 60, value 30.
        {3,
         "thickness 3, threshold 100, colour 200/60/30",
         {V(L_outlineThickness, 3), V(L_threshold, 100), V(L_hue, 200), V(L_saturation, 60), V(L_value, 30)},
         {Step(BoxBlur, 3, -100, 0, 0, 0), Copy(),
          Post({{kOutlineType, 19},
                {kOutlineRadius, 3},
                {kOutlineAmount, 200},
                {kSecondType, 39},
                {stageWord(kAllColoursBlock, kBinaryThreshold), 100}}),
          Step(MinimumFilter, 1, 100), Op(0x4011u, 100, (200 + 360) * 65536 + 60 * 256 + 30)}},
        // 5: chalk (kind 0x14, finish 4, best fit, copy A) at the Prewitt
        // tags (mode 15, radius 8, threshold 36) of the mean; opacity as the
        // threshold of the detail word; the board's colour screened.
        {5,
         "size 40, opacity 30, fade 8, corners 60, colour 90/40/30",
         {V(L_brushSize, 40), V(L_opacity, 30), V(L_colorFade, 8), V(L_fourCorners, 60), V(L_hue, 90),
          V(L_saturation, 40), V(L_value, 30)},
         {Step(BoxBlur, 64, -100, 0, 0, 0), Op(159u, 50, 0), Step(WindowMean, 4, -100, kPerChannel, 0),
          Post({{kMarkFlags, 24576},
                {kMarkRadius, 1},
                {kValueCurve, 100},
                {kTagMode, 15},
                {kTagRadius, 8},
                {kTagThreshold, 36}}),
          Step(BrushStrokes, 0x44004014, 40, int32_t(0xFFB50008u), 0x4B03E8, 1, 0, 0), Again(),
          Step(BoxBlur, 64, -100, 0, 0, 0), Op(79u, 0x10000032, 0), Op(2u, 100, 0), Op(37u, -100, 0),
          Op(0x3000004Fu, int32_t((30u << 16) + 0xFF00FF9Cu), 0), Op(108u, 60, 0x1676400), Op(147u, -100, 0),
          Op(16401u, 100, (90 << 16) + (40 << 8) + 30 + 0x1680000)},
         {.copyA = 1}},
        // 6: the relief of the blur (thickness 16) tagged below the
        // threshold; charcoal (0x42200049) with grain 100 - opacity.
        {6,
         "size 40, opacity 60, threshold 192, thickness 16, strength 70, colour 200/30/90",
         {V(L_brushSize, 40), V(L_opacity, 60), V(L_threshold, 192), V(L_outlineThickness, 16),
          V(L_outlineStrength, 70), V(L_hue, 200), V(L_saturation, 30), V(L_value, 90)},
         {Step(BoxBlur, 16, -100, 0, 0, 0), Op(136u, 140, 1), Op(48u, 0, 127),
          Post({{kTagMode, 256}, {kTagRadius, 1}, {kTagThreshold, 192}}), Op(0x4002Eu, 192, 255),
          Step(BrushStrokes, 0x42200049, 40, 32, -65536 * 60 + 0x6403E8, 1, 0, 0), Again(),
          Step(WindowMean, 2, -50, kPerChannel, 0), Op(35u, -100, 0), Op(147u, -100, 0),
          Op(16399u, 100, (200 << 16) + (30 << 8) + 90 + 0x1680000)},
         {.copyA = 1}},
        // 11: word 80 (luma block, shadow curve) -200 with every pixel
        // tagged, on a step of its own; soft pencil (0x40200032) on a grid of
        // 4, grain 100 - concentration; finish with saturation x 125 / 100 + 25.
        {11,
         "size 40, concentration 70, strength 30, brightness 20, contrast -10, saturation 40, tone 10, fade 8",
         {V(L_brushSize, 40), V(L_brushConcentration, 70), V(L_outlineStrength, 30), V(L_brightness, 20),
          V(L_contrast, -10), V(L_saturation, 40), V(L_colorTone, 10), V(L_colorFade, 8)},
         {Copy(),
          Post({{stageWord(kLumaBlock, kShadowCurve), -200}, {kTagMode, 0}, {kTagRadius, 1}, {kTagThreshold, 100}}),
          Op(46u, 128, 255), Op(0x100000B8u, 100, 0),
          Step(BrushStrokes, 0x40200032, 40, int32_t(0xFF9C0008u), -65536 * 70 + 0x6403E8, 4, 0, 0), Again(),
          Step(WindowMean, 2, 100, kPerChannel, 0), Op(0x10040011u, 100, 0), Op(0x40000001u, 0, 0),
          Step(WindowMean, 1, -100, kPerChannel, 0), Step(MinVarianceBlocks, 1), Step(EdgeDetect, 5, 1, 30),
          Op(44u, 128, 255), Op(0x1000000Fu, 100, 0), Post(finishWords(20, -10, 75, 10))},
         {.copyA = 1}},
        // 12: word 83 (luma output levels) 0xE00020 and 138 -75 with the
        // tags; the pencil's shading at opacity x 80 / 100; look 4.
        {12,
         "size 40, opacity 50, fade 8",
         {V(L_brushSize, 40), V(L_opacity, 50), V(L_colorFade, 8)},
         Guide(0xFF0003E8u, 50) + Items{Step(SketchTexture, 1),
                                        Post({{kMarkFlags, 16384},
                                              {kMarkRadius, 1},
                                              {stageWord(kLumaBlock, kOutputLevels), 0xE00020},
                                              {kSaturationSecond, -75},
                                              {kTagMode, 0},
                                              {kTagRadius, 1},
                                              {kTagThreshold, 100}}),
                                        Step(BrushStrokes, 0x4020404A, 40, int32_t(0xFF9C0008u), 1000, 1, 0, 0),
                                        Again(), Step(BoxBlur, 64, -100, 12, 40, -80), Op(136u, 50, 0), Op(18u, 100, 0),
                                        Op(147u, 100, 0), Step(ScatterSmooth, 0, 400, 0, 64), Post({{kSecondType, 4}})},
         {.copyA = 1}},
        // 22: word 83 0xD00030; dry brush 0x44140236 with spread 4 x fade
        // and opacity -75; finish with saturation x 115 / 100 + 15.
        {22,
         "size 40, opacity 20, fade 12, brightness 10, saturation -20",
         {V(L_brushSize, 40), V(L_opacity, 20), V(L_colorFade, 12), V(L_brightness, 10), V(L_saturation, -20)},
         Guide(0xFF0001F4u, 100) + Items{Step(WindowMean, 4, -99, kPerChannel, 0),
                                         Post({{kMarkFlags, 24576},
                                               {kMarkRadius, 1},
                                               {stageWord(kLumaBlock, kOutputLevels), 0xD00030},
                                               {kTagMode, 15},
                                               {kTagRadius, 1},
                                               {kTagThreshold, 100}}),
                                         Step(BrushStrokes, 0x44140236, 40, int32_t(0xFFB50030u), 1000, 1, 0, 0),
                                         Again(), Step(BoxBlur, 64, -100, 12, 20, 100), Op(136u, 100, 0),
                                         Op(18u, 100, 0), Step(SketchTexture, 1), Step(RangeSmooth, 8, 50, 1),
                                         Step(RankFilter, 2, 50), Step(BoxBlur, 2, -100, 0, 0, 0), Op(136u, 400, 0),
                                         Op(19u, 100, 0), Post(finishWords(10, 0, -8, 0))},
         {.copyA = 1}},
        // 24: multi-line dabs on a grid of 3; the random darkest of radius
        // 4..7 (0x70004); thin lines with grain "opacity" at the edges above
        // 100 (0x640001) and over every pixel (-1).
        {24,
         "size 40, opacity 60, fade 4, saturation 20",
         {V(L_brushSize, 40), V(L_opacity, 60), V(L_colorFade, 4), V(L_saturation, 20)},
         Guide(0xFF0003E8u, 50) +
             Items{Op(146u, 66, 0), Op(45u, 48, 208), Step(WindowMean, 2, -100, kPerChannel, 0),
                   Post({{kMarkFlags, 16384}, {kMarkRadius, 1}, {kTagMode, 0}, {kTagRadius, 1}, {kTagThreshold, 100}}),
                   Step(BrushStrokes, 0x44004052, 40, 4, 1000, 3, 0, 0), Again(),
                   Step(NeighbourhoodSelect, 0x20400000, 0x70004, 66), Op(0x3004002Du, 0, 224),
                   Step(BrushStrokes, 0x4400000C, 8, 0, (60 << 16) + 1000, 1, 0, 0x640001),
                   Step(BrushStrokes, 0x4400000C, 8, 0, (60 << 16) + 1000, 1, 0, -1), Step(BoxBlur, 32, -100, 0, 0, 0),
                   Op(136u, 100, 0), Op(18u, 100, 0), Step(BoxBlur, 64, -100, 0, 0, 0), Op(136u, 100, 0),
                   Op(18u, 100, 0), Step(SketchTexture, 1), Post(finishWords(0, 0, 2, 0))},
         {.copyA = 1}},
        // 30: word 83 0xF00010, tags of operator 26; the diffusion brush
        // 0x46100120 scattered by "diffusion range" << 16 on the grid.
        {30,
         "size 40, opacity 20, range 150, fade 8, tone 30",
         {V(L_brushSize, 40), V(L_opacity, 20), V(L_diffusionRange, 150), V(L_colorFade, 8), V(L_colorTone, 30)},
         Guide(0xFF0003E8u, 50) + Items{Op(146u, 66, 0), Step(WindowMean, 3, -100, kPerChannel, 0),
                                        Post({{kMarkFlags, 16384}, {kMarkRadius, 1}}), Step(MinVarianceBlocks, 3),
                                        Post({{stageWord(kLumaBlock, kOutputLevels), 0xF00010},
                                              {kTagMode, 26},
                                              {kTagRadius, 1},
                                              {kTagThreshold, 64}}),
                                        Step(BrushStrokes, 0x46100120, 40, 8, 0x3203E8, (150 << 16) + 1, 0, 0), Again(),
                                        Step(RankFilter, 1, 50), Op(0x10020016u, 100, 0), Op(0x4000089u, 20, 0),
                                        Step(BoxBlur, 64, -100, 0, 0, 0), Op(79u, 0x10000064, 0),
                                        Step(ScatterSmooth, 0, 400, 0, 64), Post(finishWords(0, 0, 0, 30))},
         {.copyA = 1}},
        // 36: boxes outlined 4/1000 of the side wide (0x80000004: colours
        // from the source), five layers, outlines a quarter darker; the
        // Roberts edges added (operator 25, type 1) with the finish's words.
        {36,
         "size 40, fade 8, brightness 10, contrast -20, saturation 30, tone 40",
         {V(L_size, 40), V(L_colorFade, 8), V(L_brightness, 10), V(L_contrast, -20), V(L_saturation, 30),
          V(L_colorTone, 40)},
         Guide(0xFF0003E8u, 50) +
             Items{Op(180u, 100, 0), Op(144u, -255, 0), Step(BoxLineBrush, int32_t(0x80000004u), 40, 8, 5, 64), Copy(),
                   Post(StageWordValues{{kOutlineType, 25}, {kOutlineRadius, 1}, {kOutlineAmount, 1000}, {kSecondType, 1}} +
                        finishWords(10, -20, 30, 40))},
         {.copyA = 1}},
        // 43: "process vertical" adds 0x1EFFE1 to the streak's radius word
        // "brush size" + 0x10000 (20: 0x1FFFF5); the outlines' dead zone
        // 48 (0xFFD00013) lifted out of the ink (type 41); words 80, 101, 103
        // and 134.
        {43,
         "size 20, vertical, brightness 30, contrast -20, saturation 40, tone 10",
         {V(L_brushSize, 20), V(L_processVertical, 1), V(L_brightness, 30), V(L_contrast, -20), V(L_saturation, 40),
          V(L_colorTone, 10)},
         {Step(BoxBlur, 0x1FFFF5, -100, 14, 0, 0), Post({{kMarkFlags, 16384}, {kMarkRadius, 1}}),
          Inputs({{kInputReadSource, 1}}), Step(SmoothingFilter, 6, 8, 0), Again(),
          Post({{stageWord(kLumaBlock, kShadowCurve), -100},
                {stageWord(kAllColoursBlock, kExponentCurve), 30},
                {stageWord(kAllColoursBlock, kContrastCurve), -20},
                {kCrossProcessTint, 10}}),
          Copy(),
          Post({{kOutlineType, int32_t(0xFFD00013u)}, {kOutlineRadius, 8}, {kOutlineAmount, 100}, {kSecondType, 41}}),
          Step(SketchTexture, 1), Copy(),
          Post({{kOutlineType, 5},
                {kOutlineRadius, 2},
                {kOutlineAmount, 200},
                {kSecondType, 28},
                {kSaturationFirst, 40},
                {stageWord(kAllColoursBlock, kContrastCurve), 100}})}},
        // 44: the mezzotint sprite (0x5B) on the other slant with "process
        // vertical" (0x4020405B + 0x4C00000); the ramp's amount opacity x 80 /
        // 100 + 80 << 16.
        {44,
         "size 20, vertical, sharpness 30, opacity 40, fade 8, saturation -10",
         {V(L_brushSize, 20), V(L_processVertical, 1), V(L_sharpness, 30), V(L_opacity, 40), V(L_colorFade, 8),
          V(L_saturation, -10)},
         {Step(WindowMean, 2, -100, kPerChannel, 0), Post({{kTagMode, 0}, {kTagRadius, 1}, {kTagThreshold, 100}}),
          Step(BrushStrokes, 0x4020405B + 0x4C00000, 20, int32_t(0xFF9C0008u), 1000, 1, 0, 0), Again(),
          Step(WindowMean, 4, 100, 400, 0), Op(0x10000054u, 32 + 5242880, 0), Step(WindowMean, 4, 120, 200, 0),
          Step(KuwaharaFilter, 2), Post(finishWords(0, 0, -10, 0))},
         {.copyA = 1}},
        // 49: preset 2 exchanges the red and green tone blocks: red takes
        // green's linear curve (word 29 -> 4), green red's contrast (3 -> 28).
        {49,
         "preset 2, noise 30, brightness 10, saturation 20, corners 70",
         {V(L_preset, 2), V(L_noiseStrength, 30), V(L_brightness, 10), V(L_saturation, 20), V(L_fourCorners, 70)},
         {Step(LocalContrast, 16, 128, 400, 100, -30),
          Post(finishWords(10, 0, 20 * 50 / 100 - 50, 0) + StageWordValues{{stageWord(kRedBlock, kLinearCurve), 100},
                                                                           {stageWord(kGreenBlock, kContrastCurve), 10},
                                                                           {stageWord(kBlueBlock, kGainCurve), -30}}),
          Op(108u, 70, 0x1676400), Op(37u, 50, 50)}},
        // 85 without the white frame: neither wavy frame op; the paper mixed
        // in by fade x 100 / 64; the detail word 0x1FFFFFC8 + 4 x fade.
        {85,
         "no white frame, size 40, opacity 50, flattening 3, fade 20, saturation 10",
         {V(L_whiteFrame, 0), V(L_brushSize, 40), V(L_opacity, 50), V(L_radiusFlattening, 3), V(L_colorFade, 20),
          V(L_saturation, 10)},
         Guide(0xFF0001F4u, 50) +
             Items{Op(45u, 0, 240),
                   Step(WindowMean, 4, -99, kPerChannel, 0),
                   Post({{kMarkFlags, 24576}, {kMarkRadius, 1}, {kTagMode, 0}, {kTagRadius, 1}, {kTagThreshold, 100}}),
                   Op(180u, 100, 0),
                   Step(BrushStrokes, 0x44000017, 40, int32_t(0xFF9C0010u), 1000, 1, 0, 0),
                   Again(),
                   Step(MinVarianceBlocks, 1),
                   Step(BoxBlur, 32, -100, 12, 50, 0),
                   Op(136u, 100, 0),
                   Op(18u, 100, 0),
                   Op(12u, 100, 0),
                   Step(WindowMean, 3, -99, kPerChannel, 0),
                   Step(ModeFilter, 3),
                   Step(RenderNoiseLayer, 6, 0, 0),
                   Op(179u, 100, 0),
                   Op(0x20020025u, -100, 0),
                   Op(0x2000002Du, 16, 255),
                   Op(35u, 200, 0),
                   Op(0x4000047u, 100, 0),
                   Op(1u, 31, 0),
                   Step(WindowMean, 2, -100, kPerChannel, 0),
                   Op(79u, int32_t(0x1FFFFFC8u + 80), 0),
                   Step(RankFilter, 1, 50),
                   Post(StageWordValues{{kSecondType, 8}} + finishWords(0, 0, 10, 0))},
         {.copyA = 1}},
        // 89: word 83 (luma output levels) 0xE00020 as the siblings write it;
        // soft dots (0x5000001A) of 8 up to the brush size.
        {89,
         "size 40, opacity 20, fade 8",
         {V(L_brushSize, 40), V(L_opacity, 20), V(L_colorFade, 8)},
         Guide(0xFF0001F4u, 50) +
             Items{Op(180u, 100, 0),
                   Copy(),
                   Post({}),
                   Step(TentBlur, 16, 0, 0),
                   Again(),
                   Op(35u, -800, 0),
                   Op(179u, 100, 0),
                   Op(0x40000001u, 0, 0),
                   Op(0x10000001u, 0, 0),
                   Copy(),
                   Post({{stageWord(kLumaBlock, kOutputLevels), 0xE00020},
                         {kTagMode, 0},
                         {kTagRadius, 1},
                         {kTagThreshold, 100}}),
                   Op(0x20004001u, 100, 0x1676464),
                   Op(0x100000B8u, 100, 0),
                   Step(BrushStrokes, 0x5000001A, (40 << 16) + 8, int32_t(0xFFCE0008u), 0x1903E8, 1, 0, 0),
                   Again(),
                   Step(BoxBlur, 32, -100, 12, 20, 0),
                   Op(136u, 100, 0),
                   Op(18u, 100, 0),
                   Step(SketchTexture, 1),
                   Step(ScatterSmooth, 0, 200, 0, 32),
                   Post({{kSecondType, 8}})},
         {.copyA = 1}},
    };
    return rows;
}

class ArtisticRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(ArtisticRecipeRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    ASSERT_NE(artisticCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kArtisticCategory, row);
}

INSTANTIATE_TEST_SUITE_P(Effects, ArtisticRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace kestrova
