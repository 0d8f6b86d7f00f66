// The oil colours, grunge looks, gothic and tempera of the artistic filters:
// the recorded StepLists of their recipes at non-default parameter sets, one
// table row per case, the words written out from the filters' descriptions
// (an OpWord is its operation number with the operand, destination and post
// bits; a brush mode its kind, colour source, direction and sample bits).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/artistic/ArtisticCategory.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MosquitoFilter.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/ArtisticExpectations.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }
Item Bare(void (*primitive)(ImageEngine&, const StepRecord&)) {
    return {.kind = Item::kStep, .function = reinterpret_cast<AnyStepFunction>(primitive)};
}

constexpr int32_t kPerChannel = int32_t(0x80000000u);  // WindowMean's second weight

// The painted guide: bilateral (4, 100, 30), detail added by 0xFF0003E8
// (dose 1000, limit 255), the smoothed colour back by 50 %.
Items Guide() {
    return {Step(BilateralFilter, 4, 100, 30), Op(79u, int32_t(0xFF0003E8u), 0), Op(0x20000003u, 50, 0)};
}

// WindowMean(2, -84) marked by luma (16384, 1) with every pixel tagged (0, 1, 100).
Items SoftenedAndTagged() {
    return {Step(WindowMean, 2, -84, kPerChannel, 0),
            Post({{kMarkFlags, 16384}, {kMarkRadius, 1}, {kTagRadius, 1}, {kTagThreshold, 100}})};
}

// WindowMean(3, -99), marked by luma, word 83 the luma output levels, word
// 138 = -75, every pixel tagged.
Items GreyedAndTagged(int32_t levels) {
    return {Step(WindowMean, 3, -99, kPerChannel, 0),
            Post({{kMarkFlags, 16384},
                  {kMarkRadius, 1},
                  {stageWord(kLumaBlock, kOutputLevels), levels},
                  {kSaturationSecond, -75},
                  {kTagRadius, 1},
                  {kTagThreshold, 100}})};
}

// The gothic's and tempera's start: the guide, SketchTexture(1), channels
// into 8..248, op 108 with "four corners" and the black 0x1676400.
Items CorneredGuide(int32_t corners) {
    return Guide() + Items{Step(SketchTexture, 1), Op(46u, 8, 248), Op(108u, corners, 0x1676400)};
}

const std::vector<Row>& recipeRows() {
    static const std::vector<Row> rows = {
        // 94: finger strokes (0x400002E) sampling the output; the Sobel
        // outline (14, radius 2, 40 x outline strength) with second type 37
        // (saturation x 150 / 100 + 50, contrast x 30 / 100 - 30), tagging
        // 19 (8, 25), word 101 brightness, 145 colour tone, speckles
        // 100/50/100 on a fresh step; BoxBlur 11 by "opacity"; look 9 with p3 100.
        {94,
         "size 20, opacity 40, outline 30, brightness 10, contrast -20, saturation 20, tone 5",
         {V(L_brushSize, 20), V(L_opacity, 40), V(L_outlineStrength, 30), V(L_brightness, 10), V(L_contrast, -20),
          V(L_saturation, 20), V(L_colorTone, 5)},
         Guide() + Items{Copy(),
                         Post({{kMarkFlags, 16384},
                               {kMarkRadius, 1},
                               {kOutlineType, 14},
                               {kOutlineRadius, 2},
                               {kOutlineAmount, 1200},
                               {kSecondType, 37},
                               {kSecondP1, 80},
                               {kSecondP3, -36},
                               {kTagMode, 19},
                               {kTagRadius, 8},
                               {kTagThreshold, 25},
                               {stageWord(kAllColoursBlock, kExponentCurve), 10},
                               {kCrossProcessTint, 5},
                               {kSpeckleProbability, 100},
                               {kSpeckleStrength, 50},
                               {kSpeckleGreyness, 100}}),
                         Step(BrushStrokes, 0x400002E, 20, int32_t(0xFF9C0004u), 200, 1, 0, 0),
                         Again(),
                         Step(BoxBlur, 8, 200, 11, 40, 0),
                         Op(2u, 100, 0),
                         Bare(MosquitoFilter),
                         Post({{kSecondType, 9}, {kSecondP3, 100}})},
         {.copyA = 1}},
        // 95: single-colour third lines (0x44000153), the mode at size / 8,
        // op 0x10000089 by "opacity", emboss (0, 2, 10 x sharpness) in grey
        // overlaid, look 9.
        {95,
         "size 24, opacity 30, sharpness 20, fade 12, saturation 10",
         {V(L_brushSize, 24), V(L_opacity, 30), V(L_sharpness, 20), V(L_colorFade, 12), V(L_saturation, 10)},
         Guide() + SoftenedAndTagged() +
             Items{Step(BrushStrokes, 0x44000153, 24, int32_t(0xFF9C000Cu), 1000, 1, 0, 0), Again(),
                   Step(ModeFilter, 3), Op(0x10000089u, 30, 0), Step(SmoothingFilter, 16, 32, 0), Again(),
                   Step(EdgeDetect, 0, 2, 200), Op(147u, -100, 0), Op(18u, 100, 0),
                   Post(StageWordValues{{kSecondType, 9}} + finishWords(0, 0, 10, 0))},
         {.copyA = 1}},
        // 96: word 83 0xE00020; loose single-and-mean third lines
        // (0x44040253); the rank at size / 8; BoxBlur 12 by "opacity"; the
        // two reliefs; word 138 = 100 on a fresh step; WindowMean(2, 10 x
        // sharpness) with the two missing arguments (0x80000000, 0).
        {96,
         "size 20, opacity 30, sharpness 30, fade 8, saturation -10, brightness 5",
         {V(L_brushSize, 20), V(L_opacity, 30), V(L_sharpness, 30), V(L_colorFade, 8), V(L_saturation, -10),
          V(L_brightness, 5)},
         Guide() + GreyedAndTagged(0xE00020) +
             Items{Step(BrushStrokes, 0x44040253, 20, int32_t(0xFF9C0008u), 1000, 1, 0, 0),
                   Again(),
                   Step(RankFilter, 2, 50),
                   Step(BoxBlur, 1, -100, 12, 30, 0),
                   Op(79u, 0x40000190, 0),
                   Op(2u, 100, 0),
                   Step(SmoothingFilter, 16, 32, 0),
                   Again(),
                   Step(BoxBlur, 64, -100, 0, 0, 0),
                   Op(136u, 50, 0),
                   Op(18u, 100, 0),
                   Step(BoxBlur, 8, -100, 0, 0, 0),
                   Op(136u, 100, 0),
                   Op(18u, 100, 0),
                   Step(RankFilter, 2, 50),
                   Copy(),
                   Post({{kSaturationSecond, 100}}),
                   Step(WindowMean, 2, 300, kPerChannel, 0),
                   Post(StageWordValues{{kSecondType, 9}} + finishWords(5, 0, -10, 0))},
         {.copyA = 1}},
        // 97: word 83 0xD00030; chances 0x1E03E8 (grain 30); BoxBlur 12 by
        // "opacity"; scatter 400, range smooth; relief on the luma (extra 1),
        // saturation 100; WindowMean(2, 10 x sharpness).
        {97,
         "size 28, opacity 20, sharpness 50, fade 4",
         {V(L_brushSize, 28), V(L_opacity, 20), V(L_sharpness, 50), V(L_colorFade, 4)},
         Guide() + GreyedAndTagged(0xD00030) +
             Items{Step(BrushStrokes, 0x44040253, 28, int32_t(0xFF9C0004u), 0x1E03E8, 1, 0, 0),
                   Again(),
                   Step(RankFilter, 2, 50),
                   Step(BoxBlur, 64, -100, 12, 20, 0),
                   Op(136u, 100, 0),
                   Op(18u, 100, 0),
                   Step(ScatterSmooth, 0, 400, 0, 64),
                   Step(RangeSmooth, 8, 100, 1),
                   Step(BoxBlur, 8, -100, 0, 0, 0),
                   Op(136u, 100, 1),
                   Op(18u, 100, 0),
                   Op(147u, 100, 0),
                   Step(WindowMean, 2, 500, kPerChannel, 0),
                   Post({{kSecondType, 9}})},
         {.copyA = 1}},
        // 98: words 185..189 = colour reduction, 85, 25, 25, 90 on the
        // guide; TentBlur 4, luma into 48..208; Laplacian magnitude (18, 8,
        // 400) hard-lit by "outline strength"; the rank at size / 8;
        // scatter by 10 x sharpness.
        {98,
         "size 16, opacity 50, sharpness 20, outline 60, reduction 12, fade 20",
         {V(L_brushSize, 16), V(L_opacity, 50), V(L_sharpness, 20), V(L_outlineStrength, 60),
          V(L_colorReduction, 12), V(L_colorFade, 20)},
         Guide() +
             Items{Post({{kReductionAmount, 12},
                         {kReductionDither, 85},
                         {kReductionSaturation, 25},
                         {kReductionContrast, 25},
                         {kReductionMix, 90}}),
                   Step(TentBlur, 4, 0, 0), Again(), Op(45u, 48, 208), Step(EdgeDetect, 18, 8, 400), Op(19u, 60, 0)} +
             SoftenedAndTagged() +
             Items{Step(BrushStrokes, 0x44000153, 16, int32_t(0xFF9C0014u), 1000, 1, 0, 0), Again(),
                   Step(RankFilter, 2, 50), Op(0x10000089u, 50, 0), Step(ScatterSmooth, 0, 200, 0, 64),
                   Post({{kSecondType, 9}})},
         {.copyA = 1}},
        // 102: mark 24576, word 83 0xC00040, Prewitt tagging (15, 1, 100);
        // dry strokes (0x44140236) of 48 with 0xFF9C0020; BoxBlur(64, -100,
        // 12, 21, 70); the empty step, then the tones: words 12, 37, 62.
        {102,
         "tones 4/6/9, saturation 20, contrast 10",
         {V(L_toneRed, 4), V(L_toneGreen, 6), V(L_toneBlue, 9), V(L_saturation, 20), V(L_contrast, 10)},
         Guide() + Items{Step(WindowMean, 4, -100, kPerChannel, 0),
                         Post({{kMarkFlags, 24576},
                               {kMarkRadius, 1},
                               {stageWord(kLumaBlock, kOutputLevels), 0xC00040},
                               {kTagMode, 15},
                               {kTagRadius, 1},
                               {kTagThreshold, 100}}),
                         Step(BrushStrokes, 0x44140236, 48, int32_t(0xFF9C0020u), 1000, 1, 0, 0),
                         Again(),
                         Step(BoxBlur, 64, -100, 12, 21, 70),
                         Op(136u, 50, 0),
                         Op(18u, 100, 0),
                         Op(47u, 32, 224),
                         Step(ModeFilter, 1),
                         Copy(),
                         Op(146u, 66, 0),
                         Op(46u, 64, 192),
                         Op(182u, 100, 0),
                         Post({{stageWord(kRedBlock, kLevels), 4},
                               {stageWord(kGreenBlock, kLevels), 6},
                               {stageWord(kBlueBlock, kLevels), 9}}),
                         Op(0x4000003u, 100, 0),
                         Op(36u, 50, 1),
                         Op(147u, 25, 0),
                         Op(48u, 56, 200),
                         Op(1u, 100, 0),
                         Step(BoxBlur, 64, -100, 0, 0, 0),
                         Op(136u, 50, 0),
                         Op(18u, 100, 0),
                         Post(finishWords(0, 10, 20, 0))},
         {.copyA = 1}},
        // 103: word 138 = -50; third lines of single and mean (0x44000253)
        // with 4 x fade + 0xFFB50000; the mode at size / 16; the strokes
        // saved (0x300000B6, 180, 0x24000001) and scratched in by their
        // relief; "opacity"; WindowMean(2, 10 x sharpness); look 11.
        {103,
         "size 40, opacity 70, sharpness 30, fade 8",
         {V(L_brushSize, 40), V(L_opacity, 70), V(L_sharpness, 30), V(L_colorFade, 8)},
         Guide() + Items{Step(WindowMean, 2, -99, kPerChannel, 0),
                         Step(ModeFilter, 4),
                         Step(WindowMean, 4, -99, kPerChannel, 0),
                         Post({{kMarkFlags, 24576},
                               {kMarkRadius, 1},
                               {stageWord(kLumaBlock, kOutputLevels), 0xE00020},
                               {kSaturationSecond, -50},
                               {kTagRadius, 1},
                               {kTagThreshold, 100}}),
                         Step(BrushStrokes, 0x44000253, 40, int32_t(0xFFB50020u), 1000, 1, 0, 0),
                         Again(),
                         Step(ModeFilter, 2),
                         Op(0x300000B6u, 100, 0),
                         Op(180u, 100, 0),
                         Op(0x24000001u, 100, 0),
                         Step(BoxBlur, 16, -100, 0, 0, 0),
                         Op(136u, 400, 0),
                         Op(48u, 79, 176),
                         Op(46u, 79, 176),
                         Op(0x10000013u, 100, 0),
                         Op(78u, 25, 50),
                         Op(1u, 70, 0),
                         Step(WindowMean, 2, 300, kPerChannel, 0),
                         Op(147u, 50, 0),
                         Post({{kSecondType, 11}})},
         {.copyA = 1}},
        // 104 at "sharpness" 0: no sharpening step, as the default shows.
        {104,
         "size 24, opacity 20, four corners 30, sharpness 0",
         {V(L_brushSize, 24), V(L_opacity, 20), V(L_fourCorners, 30)},
         CorneredGuide(30) + SoftenedAndTagged() +
             Items{Step(BrushStrokes, 0x44000153, 24, int32_t(0xFF9C0000u), 1000, 1, 0, 0), Again(),
                   Step(RankFilter, 2, 50), Op(0x10000089u, 20, 0), Post({{kSecondType, 10}})},
         {.copyA = 1}},
        // 104 at "sharpness" 40: WindowMean(2, 400) before the look.
        {104,
         "sharpness 40, fade 12",
         {V(L_sharpness, 40), V(L_colorFade, 12)},
         CorneredGuide(50) + SoftenedAndTagged() +
             Items{Step(BrushStrokes, 0x44000153, 20, int32_t(0xFF9C000Cu), 1000, 1, 0, 0), Again(),
                   Step(RankFilter, 2, 50), Op(0x10000089u, 10, 0), Step(WindowMean, 2, 400, kPerChannel, 0),
                   Post({{kSecondType, 10}})},
         {.copyA = 1}},
        // 105: spray of single colours (0x44000117), then mode 2, recursive
        // smooth, rank 2 and WindowMean(2, 10 x sharpness); look 11.
        {105,
         "size 48, opacity 20, sharpness 30, four corners 60, fade 16",
         {V(L_brushSize, 48), V(L_opacity, 20), V(L_sharpness, 30), V(L_fourCorners, 60), V(L_colorFade, 16)},
         CorneredGuide(60) + SoftenedAndTagged() +
             Items{Step(BrushStrokes, 0x44000117, 48, int32_t(0xFF9C0010u), 1000, 1, 0, 0), Again(),
                   // The strokes take no colour operation: a copying step carries it.
                   Copy(), Op(0x10000089u, 20, 0), Step(ModeFilter, 2), Step(RecursiveSmooth, 64, 20, 0), Again(),
                   Step(RankFilter, 2, 50), Step(WindowMean, 2, 300, kPerChannel, 0), Post({{kSecondType, 11}})},
         {.copyA = 1}},
    };
    return rows;
}

class ArtisticOilRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(ArtisticOilRecipeRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    ASSERT_NE(artisticCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kArtisticCategory, row);
}

INSTANTIATE_TEST_SUITE_P(Effects, ArtisticOilRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace kestrova
