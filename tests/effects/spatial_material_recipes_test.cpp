// The recorded StepLists of the spatial material renderings on the
// outlines, one table row per case: the panel values and, in recording
// order, the steps with the colour operations attached to each. The
// renderings that also keep copy B, which the row table cannot express, are
// checked one by one below it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/spatial/SpatialCategory.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/binary/DistanceTransform.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "framework/CAdjustCtrl.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// An OpWord written as the number it records.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// The grey Sobel outlines: a tent blur, a grey input, Sobel at distance 1.
Items Outlines(int32_t blur, int32_t strength) {
    // Each TentBlur step is followed by Again(), its second pass, so the blur takes two items. The
    // Inputs item sits before the EdgeDetect step and carries saturation -100 for it, so the lines
    // are found on a grey picture. Both arguments pass through unchanged: OutlineCracks(40) calls
    // Outlines(2, 160), which gives TentBlur 2 and EdgeDetect strength 160.
    return {Step(TentBlur, blur, 0, 0), Again(), Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, strength)};
}

// The distance from the outlines cut at mid grey, stretched from its mid
// grey to white.
Items Distance(int32_t strength, int32_t interval) {
    // The blur here is always 3. The first argument only sets the Sobel strength, and the second
    // only sets the DistanceTransform interval. The rows pass values already scaled from the
    // panel: the cracking row with outline strength 40 expects Distance(80, 16), and red rust with
    // strength 30 expects Distance(150, 12). Operation 153 at 128 must come before the transform,
    // and operation 48 with 128 and 255 after it, because the items are compared in recording
    // order.
    return Outlines(3, strength) +
           Items{Op(153u, 128, 0), Step(DistanceTransform, interval, 0), Op(48u, 128, 255)};
}

// The cracks of the outlines: grey Sobel lines, their darkest part
// stretched into thin black lines.
Items OutlineCracks(int32_t strength) { return Outlines(2, 4 * strength) + Items{Op(48u, 0, 80)}; }
// Lit as a relief over the source and multiplied by themselves.
const Items kCrackFinish = {Op(180u, 100, 0), Step(ShadeRelief, 2, 1, 150, 135, 1275), Op(0x40000013u, 100, 0),
                            Op(0x1000000Fu, 100, 0)};

// Builds the table once, on the first call, as a function-local static, and returns it by
// reference, so ValuesIn and any later caller read the same rows. Each row gives the effect
// number, a case name, the panel values to set, the expected items in recording order, and the
// expected run settings. A row with an empty value list, like the third, sets no parameter at all.
const std::vector<Row>& recipeRows() {
    // Several rows share an effect number. The first three are all effect 90, the next two are
    // effect 95, and 117 and 118 have two rows each. They differ only in their panel values and
    // the items they expect.
    static const std::vector<Row> rows = {
        {90,
         "cracking along the contour only: octave and frequency record nothing",
         {V(L_octave, 3), V(L_frequency, 500), V(L_outlineStrength, 40), V(L_smudgeEffect, 0)},
         OutlineCracks(40) + kCrackFinish,
         {.copyA = 1}},
        {90,
         "cracking: the cell network within reach of the outlines, darkened into the outline cracks",
         {V(L_octave, 3), V(L_frequency, 500), V(L_outlineStrength, 40), V(L_contourOnly, 0), V(L_smudgeEffect, 0),
          V(CompositingList, 2)},
         Distance(80, 16) +
             Items{Op(180u, 100, 0), Step(RenderCellNoise, 0, 2, 3, 2000), Again(), Op(48u, 0, 32),
                   Op(0x1000000Cu, 100, 0), Op(180u, 100, 0), Op(0x40000001u, 0, 0)} +
             OutlineCracks(40) + Items{Op(0x1000000Bu, 100, 0)} + kCrackFinish + Items{Op(0x40000003u, 100, 0)},
         {.copyA = 1}},
        {90,
         "cracking: the smudge multiplies the cracks by their own lightened blur",
         {},
         OutlineCracks(50) +
             Items{Op(180u, 100, 0), Step(BoxBlur, 3, -100, 0, 0, 0), Op(46u, 96, 255), Op(0x1000000Fu, 100, 0)} +
             kCrackFinish,
         {.copyA = 1}},
        {95,
         "corrosion: phase turns the verdigris to 80, saturation 40 lifts it to 65; density cuts at 94",
         {V(L_outlineRadius, 10), V(L_outlineStrength, 40), V(L_smoothness, 12), V(L_phase, -90), V(L_saturation, 40),
          V(L_density, 30), V(L_random, 7)},
         Items{Step(RenderNoiseLayer, 7, 0, 1), Op(180u, 100, 0), Op(0x40000001u, 0, 0)} + Distance(80, 10) +
             Items{Op(0x30000001u, 50, 0), Step(BoxBlur, 12, -100, 0, 0, 0), Op(180u, 100, 0), Op(153u, 94, 0),
                   Op(156u, 100, 0), Op(179u, 100, 0), Op(0x10000001u, 0, 0), Step(ShadeRelief, 2, 1, 300, 135, 1275),
                   Op(180u, 100, 0), Op(0x40000001u, 0, 0), Op(49u, 100, colour(80, 65, 50)),
                   Op(0x30000012u, 100, 0), Op(0x00400000u | 0x40000000u, 100, 0), Op(0x30000013u, 60, 0)},
         {.seed = 7 * 113, .copyA = 1}},
        {95,
         "corrosion: a phase past a full turn wraps, saturation -100 greys the patches",
         {V(L_phase, 180), V(L_saturation, -100), V(L_density, 100), V(L_random, 0)},
         Items{Step(RenderNoiseLayer, 7, 0, 1), Op(180u, 100, 0), Op(0x40000001u, 0, 0)} + Distance(100, 8) +
             Items{Op(0x30000001u, 50, 0), Step(BoxBlur, 8, -100, 0, 0, 0), Op(180u, 100, 0), Op(153u, 164, 0),
                   Op(156u, 100, 0), Op(179u, 100, 0), Op(0x10000001u, 0, 0), Step(ShadeRelief, 2, 1, 300, 135, 1275),
                   Op(180u, 100, 0), Op(0x40000001u, 0, 0), Op(49u, 100, colour(350, 0, 50)),
                   Op(0x30000012u, 100, 0), Op(0x40400000u, 100, 0), Op(0x30000013u, 60, 0)},
         {.copyA = 1}},
        {96,
         "red rust: value noise of eight octaves less a fifth of the frequency's hundreds, the zone from five "
         "times the strength",
         {V(L_outlineRadius, 12), V(L_outlineStrength, 30), V(L_frequency, 400)},
         Items{Step(RenderNoiseLayer, 6, 0, 1), Op(180u, 100, 0), Op(0x40000001u, 0, 0)} +
             Distance(150, 12) +
             Items{Op(0x30000001u, 40, 0), Op(48u, 80, 176), Op(156u, 100, 0), Op(179u, 100, 0),
                   Op(0x10000001u, 0, 0), Step(ShadeRelief, 2, 1, 300, 135, 1275),
                   Op(152u, colour(10, 90, 15), colour(25, 95, 75)), Op(0x6000000Fu, 30, 0),
                   Op(0x40400000u, 100, 0)},
         {.seed = 96, .copyA = 1}},
        {117,
         "ink stains: splatter blots turned at random, opacity and colour fade packed, random reseeds",
         {V(L_outlineStrength, 70), V(L_brushSize, 40), V(L_frequencyOccurrence, 50), V(L_opacity, 60),
          V(L_colorFade, 16), V(L_random, 3)},
         {Copy(), Op(46u, 0, 70), Op(147u, 60, 0), Op(180u, 100, 0), Op(0x40000001u, 0, 0),
          Step(BrushStrokes, 0x42000175, 0x00280028, 0x00500010, 150, 4, 456, 0x00820001)},
         {.copyA = 1}},
        {117,
         "ink stains: opacity 0 still lays the blots at half weight, the weakest outlines a high threshold",
         {V(L_outlineStrength, 0), V(L_opacity, 0), V(L_colorFade, 0), V(L_random, 0)},
         {Copy(), Op(46u, 0, 70), Op(147u, 60, 0), Op(180u, 100, 0), Op(0x40000001u, 0, 0),
          Step(BrushStrokes, 0x42000175, 0x00300030, 0x00320000, 300, 4, 117, 0x01540001)},
         {.copyA = 1}},
        {118,
         "pattern paving: the outline zone paved with gold buttons in grout with its blue bit set",
         {V(L_outlineStrength, 60), V(L_brushSize, 48), V(L_frequencyOccurrence, 40), V(L_selectBackground, 0),
          V(BackgroundTextureList, 3), V(PavingStyleList, 7)},
         Distance(120, 12) + Items{Op(153u, 128, 0), Op(156u, 100, 0), Op(179u, 100, 0), Step(RenderTexture, 3, 0, 0, 0),
                                  Op(180u, 100, 0), Op(0x4001u, 0, 0x313131),
                                  Step(BrushStrokes, 0x50000167, 0x00300018, 24, 4000, 12, 118, 1), Copy(),
                                  Op(180u, 100, 0), Step(ShadeRelief, 2, 2, 150, 135, 1275), Op(0x10000013u, 100, 0),
                                  Op(0x40400000u, 100, 0)},
         {.copyA = 1}},
        {118,
         "pattern paving: the background paved with tubes of floor boards, no inversion of the zone",
         {V(PavingStyleList, 9)},
         Distance(100, 16) + Items{Op(153u, 128, 0), Op(179u, 100, 0), Step(RenderTexture, 6, 0, 0, 0),
                                  Op(180u, 100, 0), Op(0x4001u, 0, 0x313131),
                                  Step(BrushStrokes, 0x5000011C, 0x00400020, 24, 10000, 16, 118, 1), Copy(),
                                  Op(180u, 100, 0), Step(ShadeRelief, 2, 2, 150, 135, 1275), Op(0x10000013u, 100, 0),
                                  Op(0x40400000u, 100, 0)},
         {.copyA = 1}},
    };
    return rows;
}

// gtest builds a new fixture for each parameterised case, so every row starts with a fresh panel
// and engine. No recording or panel value carries over from an earlier row.
class SpatialMaterialRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // The catalog has to be in the panel before checkRow can select an effect in the spatial
    // category.
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(SpatialMaterialRecipeRow, RecordsItsStepsInOrder) {
    // GetParam returns the row that ValuesIn took from recipeRows for this instance.
    const Row& row = GetParam();
    // The ASSERT stops the case at once when the effect has no recipe, so checkRow never runs for
    // an unbuilt filter. nameOf(row) tags the failure with the case.
    ASSERT_NE(spatialCategory().recipe(row.effect), nullptr) << nameOf(row);
    // The row carries the panel values, the expected items and the expected settings. checkRow
    // takes all three together with the spatial category.
    checkRow(panel, engine, kSpatialCategory, row);
}

// Creates one test per row under the Effects prefix. Each test is named by the lambda below.
INSTANTIATE_TEST_SUITE_P(Effects, SpatialMaterialRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The row's position is appended because effect numbers repeat and
                             // gtest needs every name to be unique. The first three rows become
                             // effect90_0, effect90_1 and effect90_2, and the corrosion rows
                             // become effect95_3 and effect95_4.
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

// The renderings that also keep copy B: the recording and the run settings.
class SpatialMaterialWithTwoCopies : public ::testing::Test {
protected:
    // Like the row fixture, each test gets its own panel and engine. SetUp loads the catalog
    // before expectRecording selects an effect.
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
    // Records the effect with the given values and checks the recorded items in order, then the
    // run settings. Every test here expects copyA and copyB both at 1, which a Row cannot state,
    // and each gives its own seed. Operation 181 occurs in each of these four recordings and in no
    // row of the table above.
    void expectRecording(int32_t effect, const std::vector<Value>& values, const Items& items, int32_t seed) {
        record(panel, engine, kSpatialCategory, effect, values, false);
        checkRecording(engine, items);
        // The seed differs per test. Gullet hole expects 93, lava expects 20 × 113 from its random
        // 20, and chandelier and black thread expect 0 because they give no random value.
        EXPECT_EQ(engine.run.settings.seed, seed);
        EXPECT_EQ(engine.run.settings.copyA, 1);
        EXPECT_EQ(engine.run.settings.copyB, 1);
    }
};

// Both BackgroundTextureList entries name the same list, and their last arguments, 0 and 1, tell
// the two apart. The recording shows them as RenderTexture 2 then RenderTexture 10, in that order.
TEST_F(SpatialMaterialWithTwoCopies, GulletHoleOpensTheFirstMaterialRimmedByTheSecond) {
    // The panel frequency 300 arrives unchanged as RenderCellNoise's last argument. Outline
    // strength 70 doubles to the Sobel strength 140, and outline radius 6 appears as interval 3,
    // both inside Distance(140, 3).
    expectRecording(
        93,
        {V(L_outlineRadius, 6), V(L_outlineStrength, 70), V(L_frequency, 300), V(BackgroundTextureList, 2, 0),
         V(BackgroundTextureList, 10, 1)},
        Items{Step(RenderCellNoise, 0, 0, 1, 300), Again(), Op(180u, 100, 0), Op(0x40000001u, 0, 0)} +
            Distance(140, 3) +
            Items{Op(156u, 100, 0), Op(0x1000000Fu, 100, 0), Op(181u, 100, 0), Op(153u, 140, 0), Op(179u, 100, 0),
                  Step(RenderTexture, 2, 0, 0, 0), Op(180u, 100, 0), Step(RenderTexture, 10, 0, 0, 0),
                  Op(0x30400000u, 100, 0), Op(180u, 100, 0), Op(0x08000001u, 0, 0), Op(153u, 80, 0),
                  Op(179u, 100, 0), Op(0x40000001u, 0, 0), Op(0x30400000u, 100, 0), Op(180u, 100, 0),
                  Op(0x08000001u, 0, 0), Op(48u, 60, 160), Step(ShadeRelief, 2, 1, 120, 315, 1275),
                  Op(0x10000013u, 100, 0)},
        93);
}

TEST_F(SpatialMaterialWithTwoCopies, LavaGlowsThroughTheLevelsOfItsHeat) {
    // Frequency 600 reaches RenderCellNoise unchanged, opacity 70 becomes the amount of operation
    // 0x60000001, and random 20 gives seed 20 × 113. The Post block sets the input-levels word of
    // each colour block. Each word packs one value in the upper 16 bits and one in the lower: red
    // 96 and 0, green 255 and 96, blue 255 and 200.
    expectRecording(94, {V(L_frequency, 600), V(L_opacity, 70), V(L_random, 20)},
                    Distance(100, 6) +
                        Items{Op(180u, 100, 0), Step(RenderCellNoise, 0, 2, 1, 600), Again(), Op(48u, 0, 64),
                              Op(0x1000000Bu, 100, 0), Op(156u, 100, 0), Op(181u, 100, 0),
                              Post({{stageWord(kRedBlock, kInputLevels), 96 << 16},
                                    {stageWord(kGreenBlock, kInputLevels), 255 << 16 | 96},
                                    {stageWord(kBlueBlock, kInputLevels), 255 << 16 | 200}}),
                              Op(180u, 100, 0), Op(0x08000001u, 0, 0), Op(156u, 100, 0),
                              Step(ShadeRelief, 2, 2, 200, 135, 1275), Op(46u, 0, 120), Op(0x60000001u, 70, 0),
                              Op(0x10000011u, 100, 0)},
                    20 * 113);
}

TEST_F(SpatialMaterialWithTwoCopies, ChandelierStampsStarsOnBlackOverTheBlurredBackground) {
    // Background blur 20 appears halved as BoxBlur 10, and saturation -40 becomes operation 147's
    // amount. Brush size 12 becomes the BrushStrokes word 0x000C0006, with 12 in the upper half
    // and 6 in the lower. No random value is given, so the expected seed is 0.
    expectRecording(116,
                    {V(L_outlineStrength, 60), V(L_brushSize, 12), V(L_brushConcentration, 50), V(L_saturation, -40),
                     V(L_bgBlur, 20)},
                    {Step(BoxBlur, 10, -100, 0, 0, 0), Op(147u, -40, 0), Op(181u, 100, 0), Op(0x4001u, 0, 0),
                     Step(BrushStrokes, int32_t(0x90000107u), 0x000C0006, 0, 100, 2, 116, 0x00A00001), Copy(),
                     Op(145u, 2, 0), Op(180u, 100, 0), Step(BoxBlur, 6, -100, 0, 0, 0), Op(0x10000011u, 100, 0),
                     Op(0x08000011u, 100, 0)},
                    0);
}

TEST_F(SpatialMaterialWithTwoCopies, BlackThreadCastsItsShadowOnTheGreyedBackground) {
    // Outline strength 40 reaches the Sobel as 320, eight times over, through Outlines(1, 320).
    // Strength distortion 80 reaches NoiseDisplace as 20, and that step's first argument is
    // kNoiseFromCopyB. The Op 147 at -100 and Op 38 at -60 near the end follow the panel's
    // bgLightness 20 with coloring 0. The seed is 0 because no random value is given.
    expectRecording(119,
                    {V(L_outlineRadius, 3), V(L_outlineStrength, 40), V(L_shadowSize, 2), V(L_strengthDistortion, 80),
                     V(L_bgLightness, 20), V(L_coloring, 0)},
                    Outlines(1, 320) +
                        Items{Op(153u, 96, 0), Op(181u, 100, 0), Step(NoiseDisplace, int32_t(kNoiseFromCopyB), 20),
                              Op(180u, 100, 0), Op(140u, 35, 2), Op(0x1000000Cu, 100, 0), Op(180u, 100, 0),
                              Step(ShadeRelief, 3, 1, 200, 135, 1275), Op(48u, 0, 128),
                              Step(BoxBlur, 1, -100, 0, 0, 0), Op(46u, 64, 255), Op(0x1000000Fu, 100, 0),
                              Op(180u, 100, 0), Op(0x40000001u, 0, 0), Op(147u, -100, 0),
                              Op(38u, -60, 0), Op(0x1000000Fu, 100, 0)},
                    0);
}

}  // namespace
}  // namespace kestrova
