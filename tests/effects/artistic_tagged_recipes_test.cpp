// The artistic filters whose tagging leaves strong pixels in the colour of
// the line before (round brush, postcard and three watercolours): their
// recorded StepLists at a non-default parameter set, written out from the
// filters' descriptions. An OpWord is its operation number with the operand,
// destination and post bits; a brush mode is its kind, colour source,
// finishing variant, direction and sampled picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/artistic/ArtisticCategory.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/ArtisticExpectations.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

constexpr int32_t kPerChannel = int32_t(0x80000000u);  // WindowMean's second weight

struct TaggedRow {
    Row row;
    int32_t copyB = 0;
};

const std::vector<TaggedRow>& taggedRows() {
    static const std::vector<TaggedRow> rows = {
        // 21: the guide (dose 1000), the luma marked, soft posterise (type
        // 31, 10 levels, softness 400); the mode, a grey texture overlaid by
        // 25; Prewitt tags at radius 5 (mode 0x80F: strong pixels red bit,
        // from the line before) at 200 - 2 x unpainted; diffusion dabs
        // (0x44004014); the threshold in the detail word.
        {{21,
          "size 14, unpainted 60, rank 30, threshold 5, finish 10/-20/40/15",
          {V(L_brushSize, 14), V(L_unpainted, 60), V(L_rank, 30), V(L_threshold, 5), V(L_brightness, 10),
           V(L_contrast, -20), V(L_saturation, 40), V(L_colorTone, 15)},
          {Step(BilateralFilter, 4, 100, 30), Op(79u, int32_t(0xFF0003E8u), 0), Op(0x20000003u, 50, 0),
           Post({{kMarkFlags, 16384}, {kMarkRadius, 1}, {kSecondType, 31}, {kSecondP1, 10}, {kSecondP2, 400}}),
           Step(ModeFilter, 1), Step(TextureOverlay, 80, 0, 255), Op(147u, -100, 0), Op(18u, 25, 0),
           Post({{kTagMode, 2063}, {kTagRadius, 5}, {kTagThreshold, 80}}),
           Step(BrushStrokes, 0x44004014, 14, 0, 1000, 1, 0, 0), Again(), Step(WindowMean, 4, -50, kPerChannel, 0),
           Step(RankFilter, 2, 30), Step(BoxBlur, 32, -100, 0, 0, 0), Op(136u, 100, 0), Op(18u, 100, 0),
           Step(WindowMean, 2, -100, kPerChannel, 0), Op(79u, int32_t((5u << 16) + 0xFF000320u), 0),
           Post(finishWords(10, -20, 40, 15))},
          {.copyA = 1}}},
        // 54: the morphological gradient (23) at the thickness marked on a
        // fresh step; the modern look (18), the curves, levels 32..224 (word
        // 83), the tint and tags at radius 3; washes (0x4200407B); word 107
        // input levels 0..240, saturation / 2 - 50, the mark curve 100.
        {{54,
          "size 10, thickness 5, unpainted 30, concentration 70, finish -10/20/60/-25",
          {V(L_brushSize, 10), V(L_outlineThickness, 5), V(L_unpainted, 30), V(L_concentration, 70),
           V(L_brightness, -10), V(L_contrast, 20), V(L_saturation, 60), V(L_colorTone, -25)},
          {Step(WindowMean, 4, -99, kPerChannel, 0),
           Copy(),
           Post({{kMarkFlags, 23}, {kMarkRadius, 5}}),
           Step(WindowMean, 3, -99, kPerChannel, 0),
           Post({{StageWord(83), 0xE00020},
                 {kChannelCurve, 0x28FFEC},
                 {kCrossProcessTint, -25},
                 {kTagMode, 2063},
                 {kTagRadius, 3},
                 {kTagThreshold, 140},
                 {kSecondType, 18}}),
           Step(BrushStrokes, 0x4200407B, 10, 0, 1000, 1, 0, 0),
           Again(),
           Step(RankFilter, 2, 25),
           Op(180u, 100, 0),
           Step(SmoothingFilter, 8, 4, 0),
           Again(),
           Op(0x10000089u, 30, 0),
           Step(BoxBlur, 32, -100, 0, 0, 0),
           Op(136u, 100, 0),
           Op(18u, 100, 0),
           Post({{StageWord(107), 0xF00000}, {kSaturationSecond, -20}, {kMarkCurve, 100}}),
           Step(RecursiveSmooth, 64, 20, 0),
           Again(),
           Op(182u, 100, 0),
           Op(149u, 100, 0),
           Op(0x4000005u, 70, 0)},
          {.copyA = 1}}},
        // 87: columns first; the blur overlaid with its inverted luma, the
        // mean, the luma marked, curves, tint and tags; washes with spread 32
        // and opacity -100; then the outlines (type 20, radius 3, 30 % of
        // the strength) drawn on paper (39) with word 103 = 200 on a fresh
        // step, multiplied with copy A.
        {{87,
          "size 12, strength 80, unpainted 40, concentration 30, finish 5/-5/25/10",
          {V(L_brushSize, 12), V(L_outlineStrength, 80), V(L_unpainted, 40), V(L_concentration, 30), V(L_brightness, 5),
           V(L_contrast, -5), V(L_saturation, 25), V(L_colorTone, 10)},
          {Step(BoxBlur, 16, -100, 0, 0, 0),
           Op(159u, 100, 1),
           Step(WindowMean, 2, -99, kPerChannel, 0),
           Post({{kChannelCurve, int32_t(0xFFF6000Au)},
                 {kCrossProcessTint, 10},
                 {kMarkFlags, 16384},
                 {kMarkRadius, 1},
                 {kTagMode, 2063},
                 {kTagRadius, 3},
                 {kTagThreshold, 120}}),
           Step(BrushStrokes, 0x4200407B, 12, int32_t(0xFF9C0020u), 1000, 1, 0, 0),
           Again(),
           Step(MinimumFilter, 2, 100),
           Step(BoxBlur, 32, -100, 0, 0, 0),
           Op(136u, 100, 0),
           Op(18u, 100, 0),
           Step(SmoothingFilter, 8, 8, 0),
           Again(),
           Op(182u, 100, 0),
           Op(149u, 100, 0),
           Op(0x4000005u, 30, 0),
           Op(147u, 25, 0),
           Op(180u, 100, 0),
           Op(0x2000001u, 0, 0),
           Copy(),
           Post({{StageWord(103), 200},
                 {kOutlineType, 20},
                 {kOutlineRadius, 3},
                 {kOutlineAmount, 24},
                 {kSecondType, 39}}),
           Op(0x1000000Fu, 100, 0),
           Op(47u, 1, 224),
           Step(RecursiveSmooth, 64, 20, 0),
           Again()},
          {.columnsFirst = 1, .copyA = 1}}},
        // 90: the five-parameter stage at "color reduction" on the first
        // step; the mean with levels 16..255 (word 83), every pixel tagged,
        // copy B saved; sprays (0x44000017) faded; then on a fresh copy
        // step the value curve 400 and Prewitt tags 0x80F at 100 for
        // diffusion dabs (0x42002014, grain 75); the source over by 80.
        {{90,
          "size 40, opacity 60, sharpness 70, fade 24, reduction 12, finish -5/10/-30/20",
          {V(L_brushSize, 40), V(L_opacity, 60), V(L_sharpness, 70), V(L_colorFade, 24), V(L_colorReduction, 12),
           V(L_brightness, -5), V(L_contrast, 10), V(L_saturation, -30), V(L_colorTone, 20)},
          {Copy(),
           Post({{kReductionAmount, 12},
                 {kReductionDither, 100},
                 {kReductionSaturation, 25},
                 {kReductionContrast, 25},
                 {kReductionMix, 90}}),
           Step(WindowMean, 2, -84, kPerChannel, 0),
           Post({{StageWord(83), 0xFF0010},
                 {kMarkFlags, 16384},
                 {kMarkRadius, 1},
                 {kTagMode, 0},
                 {kTagRadius, 1},
                 {kTagThreshold, 100}}),
           Op(181u, 100, 0),
           Step(BrushStrokes, 0x44000017, 40, int32_t(0xFF9C0018u), 1000, 1, 0, 0),
           Again(),
           Step(BoxBlur, 32, -100, 12, 60, 0),
           Op(136u, 100, 0),
           Op(18u, 100, 0),
           Step(ModeFilter, 2),
           Step(RankFilter, 2, 50),
           Step(ModeFilter, 2),
           Copy(),
           Post({{kValueCurve, 400}, {kTagMode, 2063}, {kTagRadius, 3}, {kTagThreshold, 100}}),
           Step(BrushStrokes, 0x42002014, 12, 0, 0x4B03E8, 1, 0, 0),
           Again(),
           Step(RankFilter, 2, 33),
           Op(0x40000001u, 80, 0),
           Op(35u, -200, 0),
           Op(45u, 64, 255),
           Step(BoxBlur, 32, -100, 0, 0, 0),
           Op(136u, 70, 1),
           Op(18u, 100, 0),
           Post(finishWords(-5, 10, -30, 20))},
          {.copyA = 1}},
         1},
        // 92: the guide (dose 500); on a copy step the cross outline (21)
        // at radius 2 marked and tags 0x60F (strong pixels blue bit, from
        // the line before) at 200 - 2 x unpainted, a marked wavy frame,
        // saved, brightened and greyed, the tags merged back from copy A;
        // diffusion dabs (0x42000014, grain 75); copy A over by "opacity";
        // the mark curve at "outline strength"; the edge flow inked (BoxBlur
        // type 9) and its chroma moved (0xFF9C0000); the water-colour look.
        {{92,
          "size 9, opacity 40, unpainted 80, strength 60, saturation 10",
          {V(L_brushSize, 9), V(L_opacity, 40), V(L_unpainted, 80), V(L_outlineStrength, 60), V(L_saturation, 10)},
          {Step(BilateralFilter, 4, 100, 30),
           Op(79u, int32_t(0xFF0001F4u), 0),
           Op(0x20000003u, 50, 0),
           Copy(),
           Post({{kMarkFlags, 21}, {kMarkRadius, 2}, {kTagMode, 1551}, {kTagRadius, 3}, {kTagThreshold, 40}}),
           Op(160u, 100, 0),
           Op(180u, 100, 0),
           Op(144u, 128, 0),
           Op(147u, -100, 0),
           Op(0x100000B8u, 100, 0),
           Step(BrushStrokes, 0x42000014, 9, 0, 0x4B03E8, 1, 0, 0),
           Again(),
           Step(RankFilter, 2, 25),
           Op(0x10000001u, 40, 0),
           Step(WindowMean, 8, -99, kPerChannel, 0),
           Post({{kMarkCurve, 60}}),
           Step(RangeSmooth, 8, 200, 0),
           Op(180u, 100, 0),
           Step(EdgeFlow, 3, 20),
           Step(BoxBlur, 2, -100, 9, 100, 0),
           Op(74u, int32_t(0xFF9C0000u), 0),
           Step(BoxBlur, 32, -100, 0, 0, 0),
           Op(136u, 100, 0),
           Op(18u, 100, 0),
           Post({{kSaturationSecond, 10}, {kSecondType, 8}})},
          {.copyA = 1}}},
    };
    return rows;
}

class ArtisticTaggedRecipeRow : public ::testing::TestWithParam<TaggedRow> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(ArtisticTaggedRecipeRow, RecordsItsStepsInOrder) {
    const TaggedRow& r = GetParam();
    ASSERT_NE(artisticCategory().recipe(r.row.effect), nullptr) << nameOf(r.row);
    checkRow(panel, engine, kArtisticCategory, r.row, r.copyB);
}

INSTANTIATE_TEST_SUITE_P(Effects, ArtisticTaggedRecipeRow, ::testing::ValuesIn(taggedRows()),
                         [](const ::testing::TestParamInfo<TaggedRow>& info) {
                             return "effect" + std::to_string(info.param.row.effect);
                         });

}  // namespace
}  // namespace kestrova
