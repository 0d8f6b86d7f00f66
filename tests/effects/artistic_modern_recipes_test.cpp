// The painting movements (cubism to expressionism): the recorded StepLists
// of the recipes that pack words or flags, one table row per case at a
// non-default parameter set. The words are written out from the filters'
// descriptions: an OpWord is its operation number with the operand,
// destination and post bits; a StageParams word is its number.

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
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mosaic/Cubism.h"
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/tone/Fauvisme.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "tests/effects/ArtisticExpectations.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

constexpr int32_t kPerChannel = int32_t(0x80000000u);  // WindowMean's second weight

// The painted filters' guide: bilateral, detail added (dose 1000, limit 255)
// and the smoothed colour brought back by half.
Items Guide(uint32_t detail) {
    return {Step(BilateralFilter, 4, 100, 30), Op(79u, int32_t(detail), 0), Op(0x20000003u, 50, 0)};
}

// SetMarkStage(16384, 1): the luma stored in the MarkPlane.
const StageWordValues kMarkLumaWords = {{StageWord(176), 16384}, {StageWord(177), 1}};
// SetTagging(0, 1, 100): every pixel tagged.
const StageWordValues kTagEveryWords = {{StageWord(179), 0}, {StageWord(180), 1}, {StageWord(181), 100}};

// A BrushStrokes with edges 0: the random pass and the filling pass.
Items Strokes(uint32_t mode, int32_t sizes, uint32_t weights, int32_t chances, int32_t grid) {
    return {Step(BrushStrokes, int32_t(mode), sizes, int32_t(weights), chances, grid, 0, 0), Again()};
}

// Cubism's and adaptationism's guide: keep copy A; smoothed with detail 100;
// luma into 32..224; saved to copy A.
Items PlanesGuide() { return Guide(0xFF000064u) + Items{Op(45u, 32, 224), Op(180u, 100, 0)}; }

// Their common close: planes mixed by "rectangle opacity", softened, marked,
// tagged, spray strokes, mixed back by "opacity", flattened, sharpened.
Items SprayOverPlanes(int32_t rectangleOpacity, int32_t brush, int32_t fade, int32_t opacity, int32_t sharpness,
                      const StageWordValues& finish) {
    return Items{Op(0x800089u, rectangleOpacity, 0), Step(WindowMean, 2, -84, kPerChannel, 0),
                 Post(kMarkLumaWords + kTagEveryWords)} +
           Strokes(0x44000117u, brush, 0xFF9C0000u + uint32_t(fade), 1000, 1) +
           Items{Copy(),  // the strokes write no line back: the mix takes a pass of its own
                 Op(0x10000089u, opacity, 0),    Step(ModeFilter, 2),
                 Step(RecursiveSmooth, 64, 20, 0), Again(), Step(RankFilter, 2, 50),
                 Step(WindowMean, 2, 10 * sharpness, kPerChannel, 0), Post(finish)};
}

// Fauvism's and expressionism's loose line strokes over the flattened colour,
// shaded twice, the saturation word 138 at 100 on a step of its own.
Items LooseLinesShaded(int32_t brush, int32_t fade, int32_t opacity) {
    return Items{Step(WindowMean, 3, -99, kPerChannel, 0),
                 Post(kMarkLumaWords + StageWordValues{{StageWord(83), 0xE00020}, {StageWord(138), -75}} +
                      kTagEveryWords)} +
           Strokes(0x44040253u, brush, 0xFF9C0000u + uint32_t(fade), 1000, 1) +
           Items{Step(RankFilter, 3, 50),
                 Step(BoxBlur, 1, -100, 12, opacity, 0),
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
                 Post({{StageWord(138), 100}})};
}

// Impressionism up to its closing words, at brush 28, opacity 40,
// smoothness 5, fade 24.
Items ImpressionismStrokes() {
    return Guide(0xFF0003E8u) +
           Items{Op(146u, 66, 0), Op(46u, 48, 208), Step(WindowMean, 5, -99, kPerChannel, 0),
                 Post(kMarkLumaWords + kTagEveryWords)} +
           Strokes(0x4084002Eu, 28, 0xFF9C0000u + 24, 1000, 1) +
           Items{Step(RankFilter, 1, 50),
                 Op(0x10000089u, 40, 0),
                 Step(BoxBlur, 32, -100, 0, 0, 0),
                 Op(136u, 100, 0),
                 Op(18u, 100, 0),
                 Step(BilateralFilter, 4, 100, 30),
                 Op(79u, int32_t(0xFF0000FAu), 0),
                 Op(2u, 100, 0),
                 Step(WindowMean, 1, 400, kPerChannel, 0),
                 Op(2u, 100, 0)};
}
const std::vector<Value> kImpressionismValues = {V(L_brushSize, 28), V(L_opacity, 40),  V(L_smoothness, 5),
                                                 V(L_colorFade, 24), V(L_contrast, 20), V(L_brightness, -30),
                                                 V(L_saturation, 60), V(L_colorTone, 10)};
// 132: (2 x 20) << 16 | (2 x -30 AND 0xFFFF); 134 = 50; 138 = 60 x 75 / 100 - 25;
// 145 the colour tone.
const StageWordValues kImpressionismClose = {
    {StageWord(132), int32_t(0x0028FFC4u)}, {StageWord(134), 50}, {StageWord(138), 20}, {StageWord(145), 10}};

std::vector<Value> operator+(std::vector<Value> a, const std::vector<Value>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Row>& recipeRows() {
    static const std::vector<Row> rows = {
        // 106: the faceted planes, then the shared close.
        {106,
         "brush 48, opacity 30, sharpness 20, rectangles 40 / 60 / 70, fade 12",
         {V(L_brushSize, 48), V(L_opacity, 30), V(L_sharpness, 20), V(L_rectangleSize, 40),
          V(L_rectangleOpacity, 60), V(L_rectangleNoise, 70), V(L_colorFade, 12), V(L_brightness, 10),
          V(L_contrast, -10), V(L_saturation, -20), V(L_colorTone, 30)},
         PlanesGuide() +
             Items{Step(Cubism, 0, 40, -70, 0), Step(BoxBlur, 16, -100, 9, 50, 0), Op(136u, 3200, 1),
                   Op(0x10000006u, 100, 0)} +
             SprayOverPlanes(60, 48, 12, 30, 20, finishWords(10, -10, -20, 30)),
         {.copyA = 1}},
        // 107: the shape list's values 0x23, 0x21, 0x22, 0x24 as the tile
        // kind of PatternTiles; the rectangle size twice.
        {107,
         "rectangle (0x21), brush 48, opacity 30, sharpness 20, rectangles 40 / 60 / 70, fade 12",
         {V(TileSplitList, 1), V(L_brushSize, 48), V(L_opacity, 30), V(L_sharpness, 20), V(L_rectangleSize, 40),
          V(L_rectangleOpacity, 60), V(L_rectangleNoise, 70), V(L_colorFade, 12), V(L_brightness, 10),
          V(L_contrast, -10), V(L_saturation, -20), V(L_colorTone, 30)},
         PlanesGuide() +
             Items{Step(PatternTiles, 0x21, 40, 40, 100, 0, 70, 0), Step(BoxBlur, 16, -100, 3, 50, 0),
                   Op(136u, 800, 0), Op(0x10000013u, 100, 0)} +
             SprayOverPlanes(60, 48, 12, 30, 20, finishWords(10, -10, -20, 30)),
         {.copyA = 1}},
        {107,
         "fan (0x24), rectangle size 52",
         {V(TileSplitList, 3), V(L_rectangleSize, 52)},
         PlanesGuide() +
             Items{Step(PatternTiles, 0x24, 52, 52, 100, 0, 50, 0), Step(BoxBlur, 16, -100, 3, 50, 0),
                   Op(136u, 800, 0), Op(0x10000013u, 100, 0)} +
             SprayOverPlanes(80, 40, 32, 10, 10, {}),
         {.copyA = 1}},
        {107,
         "triangle (0x22)",
         {V(TileSplitList, 2)},
         PlanesGuide() +
             Items{Step(PatternTiles, 0x22, 64, 64, 100, 0, 50, 0), Step(BoxBlur, 16, -100, 3, 50, 0),
                   Op(136u, 800, 0), Op(0x10000013u, 100, 0)} +
             SprayOverPlanes(80, 40, 32, 10, 10, {}),
         {.copyA = 1}},
        // 109: a plain pass with nothing pending first; square sprites
        // differing in size from "brush size" up to 64 (0x400000), finish 4,
        // loose; word 83 on the minimum-variance blocks.
        {109,
         "brush 24, opacity 40, sharpness 30, fade 8, saturation 15",
         {V(L_brushSize, 24), V(L_opacity, 40), V(L_sharpness, 30), V(L_colorFade, 8), V(L_saturation, 15)},
         Items{Copy(), Post({}), Step(TentBlur, 16, 0, 0), Again(), Op(35u, -800, 0), Op(179u, 100, 0),
               Op(0x40000001u, 0, 0)} +
             Guide(0xFF0003E8u) +
             Items{Step(WindowMean, 2, -84, kPerChannel, 0), Step(MinVarianceBlocks, 2),
                   Post(StageWordValues{{StageWord(83), 0xE00020}} + kTagEveryWords)} +
             Strokes(0x50044002u, 24 + 0x400000, 0xFF9C0000u + 8, 1000, 1) +
             Items{Step(BoxBlur, 32, -100, 12, 40, 0), Op(136u, 100, 0), Op(18u, 100, 0),
                   Step(WindowMean, 2, 300, kPerChannel, 0),
                   Post(StageWordValues{{StageWord(190), 2}} + finishWords(0, 0, 15, 0))},
         {.copyA = 1}},
        // 110: the luma marked on the mean, then word 83 and the tagging on
        // the blocks; dots on a grid of 3 at opacity -50 (0xFFCE); RankFilter
        // with two arguments.
        {110,
         "brush 10, opacity 60, sharpness 70, fade 20, saturation -40, tone -30",
         {V(L_brushSize, 10), V(L_opacity, 60), V(L_sharpness, 70), V(L_colorFade, 20), V(L_saturation, -40),
          V(L_colorTone, -30)},
         Guide(0xFF0003E8u) +
             Items{Op(146u, 66, 0), Step(WindowMean, 2, -84, kPerChannel, 0), Post(kMarkLumaWords),
                   Step(MinVarianceBlocks, 2), Post(StageWordValues{{StageWord(83), 0xC00040}} + kTagEveryWords)} +
             Strokes(0x44044024u, 10, 0xFFCE0000u + 20, 1000, 3) +
             Items{Step(BoxBlur, 32, -100, 12, 60, 0), Op(136u, 100, 0), Op(18u, 100, 0), Step(RankFilter, 1, 25),
                   Step(ScatterSmooth, 0, 700, 0, 64),
                   Post(StageWordValues{{StageWord(190), 11}} + finishWords(0, 0, -40, -30))},
         {.copyA = 1}},
        // 111 at hue -1: the steps as written; the closing words 132, 134,
        // 138, 145 on the last mean.
        {111,
         "hue -1 (own colours), brush 28, opacity 40, smoothness 5, fade 24",
         kImpressionismValues,
         ImpressionismStrokes() + Items{Post(kImpressionismClose)},
         {.copyA = 1}},
        // With a hue the painting is glazed in it: the hue's colour at full
        // saturation and half value (hue + 360) << 16 | 100 << 8 | 50 by 40 %
        // (colour of the constant over the picture's luma, lines exchanged).
        {111,
         "hue 210 glazes the painting",
         kImpressionismValues + std::vector<Value>{V(L_hue, 210)},
         ImpressionismStrokes() + Items{Op(0x20004003u, 40, (570 << 16) + (100 << 8) + 50), Post(kImpressionismClose)},
         {.copyA = 1}},
        {111,
         "hue 0 is red, not the own colours",
         kImpressionismValues + std::vector<Value>{V(L_hue, 0)},
         ImpressionismStrokes() + Items{Op(0x20004003u, 40, (360 << 16) + (100 << 8) + 50), Post(kImpressionismClose)},
         {.copyA = 1}},
        // 112: Fauvisme(1, 2, 3 x distortion), the lens grid from copy A, the
        // neighbourhood with the contour; the empty pass before the tones.
        {112,
         "distortion 7, tones 4 / 9 / 12, contour shown, brush 44, opacity 30, fade 20, saturation 20",
         {V(L_strengthDistortion, 7), V(L_toneRed, 4), V(L_toneGreen, 9), V(L_toneBlue, 12), V(L_showContour, 1),
          V(L_brushSize, 44), V(L_opacity, 30), V(L_colorFade, 20), V(L_saturation, 20)},
         Items{Step(Fauvisme, 1, 2, 21), Op(180u, 100, 0), Step(LensGrid, int32_t(0x80000001u), 0, 4, 7, 0)} +
             Guide(0xFF0003E8u) +
             Items{Copy(),
                   Post({{StageWord(173), 19}, {StageWord(174), 8}, {StageWord(175), 100}, {StageWord(190), 1}}),
                   Copy(),
                   Op(146u, 66, 0),
                   Op(46u, 64, 192),
                   Op(182u, 100, 0),
                   Post({{StageWord(12), 4}, {StageWord(37), 9}, {StageWord(62), 12}}),
                   Op(0x4000003u, 100, 0),
                   Op(36u, 50, 1),
                   Op(147u, 25, 0),
                   Op(48u, 56, 200),
                   Op(1u, 50, 0)} +
             LooseLinesShaded(44, 20, 30) +
             Items{Step(WindowMean, 2, 100, kPerChannel, 0),
                   Post(StageWordValues{{StageWord(190), 13}} + finishWords(0, 0, 20 * 150 / 100 + 50, 0))},
         {.copyA = 1}},
        // 113: seed 113 x "random", columns first; colour clouds (0x80000005)
        // of any hue at mid grey, kept in copy A; diffusion strokes at the
        // edges (edges word 1: one pass), grain 20 (0x1403E8), scatter 400
        // (0x1900001); then fauvism's loose lines.
        {113,
         "brush 40, opacity 20, sharpness 30, noise 60, fade 16, random 30, saturation 5",
         {V(L_brushSize, 40), V(L_opacity, 20), V(L_sharpness, 30), V(L_noiseStrength, 60), V(L_colorFade, 16),
          V(L_random, 30), V(L_saturation, 5)},
         Guide(0xFF0003E8u) +
             Items{Step(RenderClouds, int32_t(0x80000005u), 0, 100, 0x1676432, 0, 0, 0), Op(0x200000B4u, 100, 0),
                   Post(kMarkLumaWords), Step(BrushStrokes, 0x4000114, 64, 0, 0x1403E8, 0x1900001, 0, 1),
                   Step(RankFilter, 3, 50), Op(0x1000001Eu, 60, 0), Op(182u, 100, 0), Op(0x10000001u, 0, 0),
                   Op(0x240000B4u, 100, 0), Step(BoxBlur, 32, -100, 0, 0, 0), Op(136u, 100, 0), Op(147u, -75, 0),
                   Op(0x10000013u, 100, 0)} +
             LooseLinesShaded(40, 16, 20) +
             Items{Step(WindowMean, 2, 300, kPerChannel, 0),
                   Post(StageWordValues{{StageWord(190), 6}} + finishWords(0, 0, 5, 0))},
         {.seed = 3390, .columnsFirst = 1, .copyA = 1}},
    };
    return rows;
}

class ArtisticModernRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(ArtisticModernRecipeRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    ASSERT_NE(artisticCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kArtisticCategory, row);
}

INSTANTIATE_TEST_SUITE_P(Effects, ArtisticModernRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace kestrova
