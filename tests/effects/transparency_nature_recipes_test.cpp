// The transparency effects' candle light, soap bubbles, stains, spider web,
// plants and trees: their recorded recipes at non-default parameters, words
// written as their descriptions give them, and what the drawn layers leave
// clear.

#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/geometry/Fluctuate.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/scene/CandleLight.h"
#include "engine/primitives/scene/SelfSimilarTrees.h"
#include "engine/primitives/scene/SoapBubbles.h"
#include "engine/primitives/scene/SpiderWeb.h"
#include "engine/primitives/scene/Stain.h"
#include "engine/primitives/scene/VascularPlants.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// Takes the op word as uint32_t so that rows can write words such as 0xc0000001 without casts. The
// conversion to int32_t keeps the bit pattern, so the result matches the int32_t casts written
// elsewhere.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// Each Row gives the effect, its trace text, the values to set, the expected steps in order, and
// optional settings: copyA, seed and background. Packed colours follow (hue << 16) + (saturation
// << 8) + value + 0x1680000, so hue 20, saturation 90 and value 60 give (380 << 16) + (90 << 8) +
// 60.
std::vector<Row> natureRows() {
    // Seeds are 113 × random: random 7 gives 791 and random 100 gives 11300. In the second candle
    // row, hue 1 at -1 gives (359 << 16) + (0 << 8) + 100 = 0x1670064. Strength distortion reaches
    // Fluctuate's second argument, so 40 in the first candle row and 0 in the second.
    return {
        {48,
         "candle light: two packed colours, the sideways tent with alpha, the flicker of strength distortion",
         {V(L_size, 120), V(L_ratio, 30), V(L_strengthDistortion, 40), V(L_hue1, 20), V(L_saturation1, 90),
          V(L_value1, 60), V(L_hue2, 200), V(L_saturation2, 80), V(L_value2, 40), V(L_opacity, 70),
          V(L_overlappingOriginal, 1)},
         {Step(CandleLight, 120, 30, (20 << 16) + (90 << 8) + 60 + 0x1680000, (200 << 16) + (80 << 8) + 40 + 0x1680000),
          Op(37, 0, 100), Op(147, 25, 0), Step(TentBlur, 16, int32_t(0x80000002u), 0), Step(Fluctuate, 4, 40),
          Op(0xc0000001, 70, 1)},
         {.copyA = 1}},
        {48,
         "candle light with hue 1 at -1: 359 in the first colour's high word",
         {V(L_hue1, -1), V(L_saturation1, 0), V(L_value1, 100)},
         {Step(CandleLight, 100, 20, 0x1670064, (240 << 16) + (100 << 8) + 50 + 0x1680000), Op(37, 0, 100),
          Op(147, 25, 0), Step(TentBlur, 16, int32_t(0x80000002u), 0), Step(Fluctuate, 4, 0), Op(0xc0000001, 100, 0)},
         {.copyA = 1}},
        {49,
         "soap bubbles: size, brightness and hue straight through, closed over the working picture",
         {V(L_size, 80), V(L_brightness, -30), V(L_hue, 150), V(L_opacity, 40), V(L_overlappingOriginal, 1)},
         {Step(SoapBubbles, 80, -30, 150), Op(0x80000001, 40, 1)}},
        {52,
         "stain: the packed colour third, closed over the source",
         {V(L_size, 150), V(L_strengthDistortion, 70), V(L_hue, 330), V(L_saturation, 60), V(L_value, 30),
          V(L_opacity, 90), V(L_overlappingOriginal, 1)},
         {Step(Stain, 150, 70, (330 << 16) + (60 << 8) + 30 + 0x1680000), Op(0xc0000001, 90, 1)}},
        {54,
         "spider web: division and number of lines in that order, three glows, lenses of strength distortion",
         {V(L_size, 60), V(L_division, 5), V(L_numberOfLines, 12), V(L_strengthDistortion, 8), V(L_opacity, 30)},
         {Step(SpiderWeb, 60, 5, 12), Step(WindowMean, 1, -50, int32_t(0x80000000u), 0), Op(17, 100, 0),
          Step(WindowMean, 1, -50, int32_t(0x80000000u), 0), Op(17, 100, 0),
          Step(WindowMean, 1, -50, int32_t(0x80000000u), 0), Op(17, 100, 0), Op(180, 100, 0),
          Step(LensGrid, int32_t(0x80000001u), 0, 4, 8, 0), Op(169, 100, 0), Op(182, 100, 0),
          Op(0x20004001, 100, 0xffffff), Op(0x4100001, 100, 0), Op(0xc0000001, 30, 0)},
         {.background = -1, .copyA = 1}},
        {55,
         "vascular plants: seed 113 x random, the packed colour, opaque then alpha by the largest channel",
         {V(L_size, 140), V(L_angle, -45), V(L_hue, 90), V(L_saturation, 70), V(L_value, 35), V(L_opacity, 60),
          V(L_random, 7), V(L_overlappingOriginal, 1)},
         {Step(VascularPlants, 140, -45, (90 << 16) + (70 << 8) + 35 + 0x1680000), Op(177, 100, 0), Op(94, 100, 0),
          Op(0xc0000001, 60, 1)},
         {.seed = 791, .background = -1}},
        {56,
         "self similar trees: seed 113 x random, the packed colour, opaque then alpha by the largest channel",
         {V(L_size, 30), V(L_angle, 15), V(L_hue, 40), V(L_saturation, 50), V(L_value, 25), V(L_opacity, 80),
          V(L_random, 100)},
         {Step(SelfSimilarTrees, 30, 15, (40 << 16) + (50 << 8) + 25 + 0x1680000), Op(177, 100, 0), Op(94, 100, 0),
          Op(0xc0000001, 80, 0)},
         {.seed = 11300, .background = -1}},
    };
}

// The fixture is parameterised over natureRows; each row gets a fresh panel with the effect
// catalog loaded.
class TransparencyNatureRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(TransparencyNatureRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    // nameOf labels the failure, and the assert stops the row before checkRow if the effect has no
    // recipe.
    ASSERT_NE(transparencyCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kTransparencyCategory, row);
    // Every row's recipe turns alpha on, so the engine must show it in use after recording.
    EXPECT_EQ(engine.run.settings.alphaInUse, 1);
}

// Names each instance effect<number>_<index>. The index keeps the two rows of effect 48 apart,
// since gtest needs unique test names.
INSTANTIATE_TEST_SUITE_P(Effects, TransparencyNatureRow, ::testing::ValuesIn(natureRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

// Without "overlapping original" each effect's layer leaves part of the
// picture clear and covers another part: a real cut, not a filter.
TEST(TransparencyNatureRecipes, LayersAreClearInPlacesAndSolidInOthers) {
    // This is a plain TEST, so the panel and engine are local and the catalog is loaded here.
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    ImageEngine engine;
    // Builds a 90 × 70 opaque picture: red is x × 2 up to 178, green is y × 3 up to 207, and blue
    // is 90.
    DibPtr picture = createDib32(90, 70, kDibNoFill);
    for (int32_t y = 0; y < 70; ++y)
        for (int32_t x = 0; x < 90; ++x) picture->row(y)[x] = 0xFF000000u | uint32_t(x * 2) << 16 | uint32_t(y * 3) << 8 | 90u;
    for (int32_t effect : {49, 52, 54, 55, 56}) {
        SCOPED_TRACE(effect);
        // No values are set, so each effect records with the panel's current settings.
        record(panel, engine, kTransparencyCategory, effect, {});
        const DibPtr out = ExecuteSteps(engine, picture.get());
        ASSERT_NE(out, nullptr);
        // A pixel counts as clear only at alpha 0 and as solid only above 100. Alpha from 1 to 100
        // counts as neither, so a layer of soft edges alone cannot pass.
        int32_t clear = 0, solid = 0;
        for (size_t i = 0; i < out->pixelCount(); ++i) {
            clear += (out->pixels[i] >> 24) == 0;
            solid += (out->pixels[i] >> 24) > 100;
        }
        // Both counts must be non-zero, so an all-clear or all-solid result fails.
        EXPECT_GT(clear, 0);
        EXPECT_GT(solid, 0);
    }
}

}  // namespace
}  // namespace kestrova
