// Recorded StepLists of the wall painting, the cut-out illustration, the CMY
// colours, the primary colour poster and the retro print at non-default
// parameter sets. The words are written out from the filters' descriptions:
// an OpWord is its operation number with the operand, destination and post
// bits; a packed colour is (hue + 360) << 16 | saturation << 8 | value.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/artistic/ArtisticCategory.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "engine/primitives/pattern/CmyColours.h"
#include "engine/primitives/pattern/HalftoneDots.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ArtisticLists.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ColourLists.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

constexpr int32_t kPerChannel = int32_t(0x80000000u);  // WindowMean's second weight

int32_t packed(int32_t hue, int32_t saturation, int32_t value) {
    return (hue + 360) * 65536 + saturation * 256 + value;
}

// 132 twice contrast << 16 | twice brightness (16 bits), 145 the colour tone.
StageWordValues curveAndTone(int32_t brightness, int32_t contrast, int32_t tone) {
    return {{kChannelCurve, int32_t(uint32_t(2 * contrast) << 16 | (uint32_t(2 * brightness) & 0xFFFFu))},
            {kCrossProcessTint, tone}};
}

// A row and whether its recipe keeps copy B.
struct SnagRow {
    Row row;
    int32_t copyB = 0;
};
inline void PrintTo(const SnagRow& r, std::ostream* os) { *os << nameOf(r.row); }

const std::vector<SnagRow>& recipeRows() {
    static const std::vector<SnagRow> rows = {
        // 40: noise 100 % at strength 5 and the panel's curves, saturation
        // and tint as the InputAdjustments of the one step; the Sobel
        // outline (14) at the thickness, 20 x strength, into type 37.
        {{40,
          "thickness 3, strength 30, brightness 10, contrast -20, saturation 40, tone 5",
          {V(L_outlineThickness, 3), V(L_outlineStrength, 30), V(L_brightness, 10), V(L_contrast, -20),
           V(L_saturation, 40), V(L_colorTone, 5)},
          {Inputs({{kInputNoiseProbability, 100},
                   {kInputNoiseStrength, 5},
                   {kInputExponent, 20},
                   {kInputSContrast, -40},
                   {kInputSaturation, 40},
                   {kInputCurveTint, 5}}),
           Copy(), Post({{kOutlineType, 14}, {kOutlineRadius, 3}, {kOutlineAmount, 600}, {kSecondType, 37}})}}},
        // 57: the guide (dose 500), posterised to "tone", 2-pixel cells, the
        // rank pass repeated "repetition" times, borders at half a tone step
        // (160 / (2 x 3) = 26).
        {{57,
          "repetition 3, tone 4, brightness -10, saturation 20",
          {V(L_repetition, 3), V(L_tone, 4), V(L_brightness, -10), V(L_saturation, 20)},
          {Step(BilateralFilter, 4, 100, 30), Op(79u, int32_t(0xFF0001F4u), 0), Op(0x20000003u, 50, 0), Op(154u, 4, 1),
           Op(45u, 48, 208), Step(LevelMosaic, 2, 0, 0), Step(RankFilter, 1, 55), Step(RankFilter, 1, 55),
           Step(RankFilter, 1, 55), Op(180u, 100, 0), Step(MosaicEdges, 2, -1, 26),
           Step(WindowMean, 2, 200, kPerChannel, 0), Post({{kChannelCurve, 0xFFEC}, {kSaturationSecond, 20}}),
           Step(RankFilter, 1, 50)},
          {.copyA = 1}}},
        // 48: the inks mixed by the MarkPlane (0x400000) before the dose.
        {{48,
          "strength 30, dose 60, contrast 10",
          {V(L_outlineStrength, 30), V(L_dose, 60), V(L_contrast, 10)},
          {Step(BoxBlur, 16, -100, 0, 0, 0), Op(159u, 100, 0), Step(RecursiveSmooth, 64, 10, 0), Again(),
           Step(CmyColours, 120, 1), Op(37u, 100, 100), Op(147u, 100, 0), Op(0x400000u, 100, 0), Op(0x40000001u, 60, 0),
           Post({{kChannelCurve, 20 << 16}})}}},
        // 71: words 146..149 = 3932160 x phase + the hues 240, 180, 120, 60;
        // 150 and 151 continue at 0 and 300, wrapped: phase -2 gives 240 and
        // 180. Six stops (154 = 15); two levels in; the MarkPlane curve
        // 0x400019.
        {{71,
          "smoothness 3, phase -2, saturation 40, brightness 20, tone -30",
          {V(L_smoothness, 3), V(L_phase, -2), V(L_saturation, 40), V(L_brightness, 20), V(L_colorTone, -30)},
          {Step(WindowMean, 2, -100, kPerChannel, 0), Step(MinVarianceBlocks, 2),
           Post({{kMarkFlags, 26},
                 {kMarkRadius, 1},
                 {gradientColour(0), -2 * 3932160 + 0x2586432},
                 {gradientColour(1), -2 * 3932160 + 0x21C6432},
                 {gradientColour(2), -2 * 3932160 + 0x1E06432},
                 {gradientColour(3), -2 * 3932160 + 0x1A46432},
                 {gradientColour(4), packed(240, 100, 50)},
                 {gradientColour(5), packed(180, 100, 50)},
                 {kGradientType, 15}}),
           Inputs({{kInputLevelCount, 2}}), Step(RankFilter, 3, 50), Post({{kMarkCurve, 0x400019}}),
           Step(MinimumFilter, 1, 100), Op(147u, -30, 0), Post(curveAndTone(20, 0, -30))}}},
        // 84 with two inks: no look; the aged tone towards "hue" with
        // "deterioration" << 16; the seamless screen; the dark and light
        // tones in "hue" and "hue" + "hue difference" (four stops, 13).
        {{84,
          "multiple colours, seamless, size 8, angle 30, deterioration 3, hue 90 + 120, saturation 70, value 40, "
          "random 20",
          {V(PrintToneList, 3), V(DitherList, 1), V(L_size, 8), V(L_angle, 30), V(L_deterioration, 3), V(L_hue, 90),
           V(L_hueDifference, 120), V(L_saturation, 70), V(L_value, 40), V(L_random, 20)},
          {Step(BoxBlur, 32, -100, 0, 0, 0), Op(136u, 200, 0), Op(19u, 100, 0), Op(6u, 100, 0), Post({}),
           Step(TextureOverlay, 128, 64, 192), Op(179u, 100, 0), Op(1u, 0, 0), Op(105u, 3 << 16, packed(90, 100, 50)),
           Op(181u, 100, 0), Step(HalftoneDots, 8, 30, 3, 1, 0), Again(), Op(0x28020093u, -100, 1),
           Op(0x400000Fu, 100, 0), Op(0x8000006u, 100, 0), Copy(), Op(148u, -20, 200), Op(147u, 40, 0),
           Post({{gradientColour(0), 0x1676400},
                 {gradientColour(1), packed(90, 100, 50)},
                 {gradientColour(2), packed(210, 100, 50)},
                 {gradientColour(3), 0x1676464},
                 {kGradientType, 13}})},
          {.seed = 2260, .copyA = 1}},
         1},
        // 84 at its defaults but gothic: the gothic look (10) in place of
        // the light colour (7); the aged tone towards grey (0x1676432).
        {{84,
          "gothic, seamless",
          {V(PrintToneList, 1)},
          {Step(BoxBlur, 32, -100, 0, 0, 0), Op(136u, 200, 0), Op(19u, 100, 0), Op(6u, 100, 0),
           Post({{kSecondType, 10}}), Step(TextureOverlay, 128, 64, 192), Op(179u, 100, 0), Op(1u, 0, 0),
           Op(105u, 5 << 16, 0x1676432), Op(181u, 100, 0), Step(HalftoneDots, 6, 45, 3, 1, 0), Again(),
           Op(0x28020093u, -100, 1), Op(0x400000Fu, 100, 0), Op(0x8000006u, 100, 0), Copy(), Op(148u, 0, 200),
           Op(147u, 0, 0)},
          {.seed = 5650, .copyA = 1}},
         1},
    };
    return rows;
}

class ArtisticSnagRecipeRow : public ::testing::TestWithParam<SnagRow> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(ArtisticSnagRecipeRow, RecordsItsStepsInOrder) {
    const SnagRow& r = GetParam();
    ASSERT_NE(artisticCategory().recipe(r.row.effect), nullptr) << nameOf(r.row);
    checkRow(panel, engine, kArtisticCategory, r.row, r.copyB);
}

INSTANTIATE_TEST_SUITE_P(Effects, ArtisticSnagRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<SnagRow>& info) {
                             return "effect" + std::to_string(info.param.row.effect) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace kestrova
