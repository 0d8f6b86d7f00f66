// The recorded StepLists of the spatial damage and repair filters, one table
// row per case: the panel values and, in recording order, the steps with the
// colour operations and post-stage blocks attached to each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/spatial/SpatialCategory.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/frequency/BlockDct.h"
#include "engine/primitives/noise/GlitchSlices.h"
#include "engine/primitives/noise/RainbowBands.h"
#include "engine/primitives/noise/RowJitter.h"
#include "engine/primitives/noise/ScratchLines.h"
#include "engine/primitives/pattern/HalftoneScreen.h"
#include "engine/primitives/repair/JaggyReduction.h"
#include "engine/primitives/repair/ScanLineRemoval.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// An OpWord written as the number the filters' descriptions give.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// The outlines of the contour colour as the MarkPlane (Sobel outlines at
// strength 200, inverted, widened by a box blur of 2), and the step back to the
// source picture that the grading then works on.
Items outlineZones() {
    // Inputs sits between the repeated radius-1 tent and EdgeDetect, so its saturation -100 goes
    // with the step that finds the outlines.
    return {Step(TentBlur, 1, 0, 0), Again(), Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 200),
            Op(156u, 100, 0), Step(BoxBlur, 2, -100, 0, 0, 0), Op(179u, 100, 0), Op(0x40000001u, 0, 0)};
}

// Built once on the first call and kept for the whole run. ValuesIn copies the rows when the suite
// is instantiated.
const std::vector<Row>& recipeRows() {
    // Each row gives the effect number, a case name, the panel values set with V, the expected
    // items and, for some rows, the expected seed. Seeds follow 113 x random: random 7 gives 791
    // and random 3 gives 339. The rows for effect 76 show the vividness share: 20 + 60 = 80, while
    // 70 + 60 = 130 is held to 100.
    static const std::vector<Row> rows = {
        {76,
         "the eight sliders graded as the general adjustments grade them; vividness + 60 and value - 25 of its own",
         {V(L_brightness, -10), V(L_contrast, 10), V(L_vividness, 20), V(L_hue, 30), V(L_saturation, -40),
          V(L_value, 50), V(L_shadow, 60), V(L_highlight, -70)},
         outlineZones() + Items{Post({{kChannelCurve, 0x280000 + 0xFFD8}, {kSaturationSecond, 80}, {kHueTurn, 30},
                                      {kChromaChange, -40}, {kLightnessChange, 100}, {lumaBlock(kShadowCurve), 240},
                                      {lumaBlock(kHighlightCurve), -280}}),
                                Op(0x40000047u, 100, 0)}},
        {76,
         "the outline share held to the sliders' range",
         {V(L_vividness, 70), V(L_value, -100)},
         outlineZones() + Items{Post({{kSaturationSecond, 100}, {kLightnessChange, -400}}), Op(0x40000047u, 100, 0)}},
        {78,
         "the row jumps in per mille of the width, the channel split in pixels, the seed 113 x random",
         {V(L_strengthDistortion, 50), V(L_misalignment, 3), V(L_random, 7)},
         {Step(RowJitter, 10, 3)},
         {.seed = 791}},
        {79,
         "the share of glitched slices 2 / 5 of the frequency; red right and blue left by the misalignment",
         {V(L_division, 30), V(L_frequencyOccurrence, 100), V(L_gapHorizontal, 20), V(L_colorFade, 10),
          V(L_misalignment, 2), V(L_random, 1)},
         {Step(GlitchSlices, 30, 40, 20, 10), Step(ShiftChannels, 2, 0, 0xFFFE, 100), Again()},
         {.seed = 113}},
        {81, "the removal factor and the coefficients shown", {V(L_removalFactor, 70), V(L_showDCT, 1)},
         {Step(BlockDct, 70, 1)}},
        {82,
         "bands every interval slanting by 30 degrees and swerving a whole interval; their colour by the dose",
         {V(L_interval, 16), V(L_dose, 70)},
         {Step(RainbowBands, 16, 30, 100), Op(0x40000003u, 70, 0)}},
        {83,
         "specks on grey grown to 5 x 5 and stretched back by 127 / 25, linear light from the source",
         {V(L_thickness, 2), V(L_frequencyOccurrence, 7), V(L_dose, 30), V(L_random, 2)},
         {Copy(), Op(46u, 128, 128), Op(92u, 7, 0), Step(BoxBlur, 2, -100, 0, 0, 0), Op(48u, 123, 133),
          Op(0x40000016u, 30, 0)},
         {.seed = 226}},
        {83,
         "single-pixel specks need no growing",
         {V(L_thickness, 0)},
         {Copy(), Op(46u, 128, 128), Op(92u, 5, 0), Op(0x40000016u, 50, 0)},
         {.seed = 5650}},
        {84,
         "dark scratches mixed over the source by the opacity",
         {V(L_numberOfLines, 20), V(L_length, 60), V(L_opacity, 70), V(L_random, 3), V(L_inversion, 1)},
         {Step(ScratchLines, 20, 60, 1), Op(0x40000001u, 70, 0)},
         {.seed = 339}},
        {85,
         "black and white: black dots on white, mixed normally over the source",
         {},
         {Step(HalftoneScreen, 6, 45, 0, 30), Op(0x40000001u, 50, 0)},
         {.seed = 5650}},
        {85,
         "white points: white dots screened over the source",
         {V(HalftonePointList, 1), V(L_size, 8), V(L_angle, 30), V(L_opacity, 40), V(L_random, 0)},
         {Step(HalftoneScreen, 8, 30, 1, 30), Op(0x40000011u, 40, 0)}},
        {85,
         "black points: black dots multiplied in",
         {V(HalftonePointList, 2)},
         {Step(HalftoneScreen, 6, 45, 0, 30), Op(0x4000000Fu, 50, 0)},
         {.seed = 5650}},
        {87,
         "even rows doubled from the row above, mixed by the dose with operation 1",
         {V(L_dose, 60), V(L_oddNumberLine, 0), V(L_interpolation, 0)},
         {Step(ScanLineRemoval, 0, 0), Op(1u, 60, 0)}},
        {87, "odd rows interpolated at full dose", {}, {Step(ScanLineRemoval, 1, 1), Op(1u, 100, 0)}},
        {88, "passes and threshold", {V(L_repetition, 3), V(L_threshold, 45)}, {Step(JaggyReduction, 3, 45)}},
    };
    return rows;
}

// Each case gets a new panel and engine. SetUp loads the effect catalogue into the panel before
// any row value is set.
class SpatialDamageRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(SpatialDamageRecipeRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    // Stops the case, with the row's name, if the spatial category has no recipe for the effect,
    // before checkRow is reached.
    ASSERT_NE(spatialCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kSpatialCategory, row);
}

INSTANTIATE_TEST_SUITE_P(Effects, SpatialDamageRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The index is added because effects 76, 83, 85 and 87 each have more
                             // than one row, and test names must be unique.
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace kestrova
