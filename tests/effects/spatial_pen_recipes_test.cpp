// The recorded StepLists of the pen and brush renderings and XDoG, one table
// row per case at a non-default parameter set. The words are written out from
// the renderings' descriptions: an OpWord is its operation number with the
// operand, destination and post bits; a BrushStrokes mode is its brush kind,
// colour source (bits 8..10), cross-hatch (0x800), direction bits and sampled
// picture (0x40000000 copy A, 0x80000000 the source).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/spatial/SpatialCategory.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/mosaic/AdaptiveMosaic.h"
#include "framework/CAdjustCtrl.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// The two passes (rows, then columns) of a TentBlur.
Items Tent(int32_t radius) { return {Step(TentBlur, radius, 0, 0), Again()}; }

// The narrow picture kept in copy A, then the source again in the output.
const Items kKeptThenSource = {Op(180u, 100, 0), Op(0x40000001u, 0, 0)};

// A packed colour of full saturation at lightness 50.
constexpr int32_t pure(int32_t hue) { return (hue + 360) * 65536 + 100 * 256 + 50; }

const std::vector<Row>& recipeRows() {
    static const std::vector<Row> rows = {
        // 69: narrow blur into copy A, wide blur of the source, then
        // operation 126 with copy A as operand: sharpness and the grey bit in
        // a, threshold and concentration in e.
        {69,
         "radii, sharpness, threshold and concentration packed; colours kept",
         {V(L_radius1, 8), V(L_radius2, 16), V(L_sharpness, 5000), V(L_threshold, 20), V(L_concentration, 300),
          V(L_achromaticColor, 0)},
         Tent(8) + kKeptThenSource + Tent(16) + Items{Op(0x1000007Eu, 5000, 20 + (300 << 16))},
         {.copyA = 1}},
        {69,
         "grey bit 16 of a; a compositing item blends from the source",
         {V(CompositingList, 2)},
         Tent(4) + kKeptThenSource + Tent(8) +
             Items{Op(0x1000007Eu, 10000 + 0x10000, 1000 << 16), Op(0x40000003u, 100, 0)},
         {.copyA = 1}},
        // 121..123: the picture blurred by 4 into copy A, the source washed
        // into paper..255, then one marked pass of the medium sampling copy A:
        // threshold 20 + 2 x (100 - strength), distance -2 (copy A's Sobel).
        {121,
         "brush type 1: soft pencil cross-hatched on the slant",
         {V(L_outlineThickness, 4), V(L_outlineStrength, 60), V(BrushTypeList, 0)},
         Tent(4) + kKeptThenSource +
             Items{Op(46u, 200, 255), Step(BrushStrokes, 0x40200D32, 24 * 0x10001, 80 << 16, 10000 + (50 << 16), 1,
                                           121, (100 << 16) + 0xFFFE)},
         {.copyA = 1}},
        {122,
         "brush type 2: brush pen in long strokes along the outlines, most saturated colour",
         {V(L_outlineThickness, 1), V(L_outlineStrength, 100), V(BrushTypeList, 1)},
         Tent(4) + kKeptThenSource +
             Items{Op(46u, 230, 255),
                   Step(BrushStrokes, 0x4180072D, 12 * 0x10001, 90 << 16, 10000, 1, 121, (20 << 16) + 0xFFFE)},
         {.copyA = 1}},
        {123,
         "brush type 3: crayon along the outlines",
         {V(L_outlineThickness, 5), V(L_outlineStrength, 0)},
         Tent(4) + kKeptThenSource +
             Items{Op(46u, 190, 255), Step(BrushStrokes, 0x4080055D, 32 * 0x10001, 100 << 16, 10000 + (60 << 16), 1,
                                           121, (220 << 16) + 0xFFFE)},
         {.copyA = 1}},
        // 124: blur 8, middle tones 48..208 stretched, eight hues 0, 60, ..,
        // 300, 0, 60 as a gradient map (type 17) on a fresh step that keeps
        // copy A; brush size 2 is the liner (40), centre colour, along the
        // outlines, sampling copy A; marks at 3 x threshold from the source.
        {124,
         "brush size 2, length 40, threshold 20, fade 10",
         {V(L_brushSize, 2), V(L_brushLength, 40), V(L_threshold, 20), V(L_colorFade, 10)},
         Tent(8) +
             Items{Op(48u, 48, 208),
                   Post({{gradientColour(0), pure(0)},
                         {gradientColour(1), pure(60)},
                         {gradientColour(2), pure(120)},
                         {gradientColour(3), pure(180)},
                         {gradientColour(4), pure(240)},
                         {gradientColour(5), pure(300)},
                         {gradientColour(6), pure(0)},
                         {gradientColour(7), pure(60)},
                         {kGradientType, 17}}),
                   Copy(), Op(180u, 100, 0), Op(0x40000001u, 0, 0), Op(46u, 40, 255),
                   Step(BrushStrokes, 0x40800128, 40 * 0x10001, 100 << 16, 10000, 1, 121, (60 << 16) + 1)},
         {.copyA = 1}},
        // 129: the list items' words (pencil 0x4A, "single + average" 0x200,
        // diagonal 0x200000) with the source sampled; the picture softened
        // by size / 8, then one pass on the interval's grid at the edges
        // marked above the threshold, opacity 100 - fade negated (darkened
        // rims); the Sobel outlines kept in copy A and multiplied over.
        {129,
         "pencil, single + average, diagonal, interval 4, fade 20, with contour",
         {V(StrokeColourSourceList, 1), V(StrokeKindList, 4), V(StrokeDirectionList, 3), V(L_brushSize, 40),
          V(L_threshold, 30), V(L_interval, 4), V(L_colorFade, 20)},
         Tent(2) +
             Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 100), Op(180u, 100, 0),
                   Op(0x40000001u, 0, 0)} +
             Tent(5) +
             Items{Step(BrushStrokes, int32_t(0x8020024Au), 40 * 0x10001, int32_t(0xFFB00000u), 10000, 4, 121,
                        (30 << 16) + 1),
                   Copy(), Op(0x1000000Fu, 100, 0)},
         {.copyA = 1}},
        {129,
         "without the contour: the softened picture and the strokes",
         {V(L_showContour, 0)},
         Tent(4) + Items{Step(BrushStrokes, int32_t(0x84400053u), 32 * 0x10001, int32_t(0xFFA40000u), 10000, 1, 121,
                              (50 << 16) + 1)},
         {.copyA = 1}},
        // 130: the outlines (blur radius / 4, strength x 2) kept in copy A
        // as the guide; cells of 4 x size down to size / 4 (at least 2),
        // split where the guide spans more than 255 - threshold; joints 30 %.
        {130,
         "fans of 40 down to 2, radius 20, strength 70, threshold 120",
         {V(L_outlineRadius, 20), V(L_outlineStrength, 70), V(L_outlineThreshold, 120), V(L_size, 10),
          V(MosaicShapeList, 3)},
         Tent(5) + Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 140), Op(180u, 100, 0),
                         Op(0x40000001u, 0, 0), Step(AdaptiveMosaic, 40, 2, 3, 135, 30)},
         {.copyA = 1}},
        {130,
         "size 16 at its defaults: cells of 64 down to 4",
         {V(L_size, 16)},
         Tent(4) + Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 100), Op(180u, 100, 0),
                         Op(0x40000001u, 0, 0), Step(AdaptiveMosaic, 64, 4, 0, 90, 30)},
         {.copyA = 1}},
    };
    return rows;
}

class SpatialPenRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(SpatialPenRecipeRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    ASSERT_NE(spatialCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kSpatialCategory, row);
}

INSTANTIATE_TEST_SUITE_P(Effects, SpatialPenRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace kestrova
