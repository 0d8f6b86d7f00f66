// The transparency effects' balls, spheres, mirrors, jewels, coins, discs,
// planets and the loupe: their recorded recipes at non-default parameters,
// words written as their descriptions give them, and the objects cut out of
// the picture.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/light/RenderStarburst.h"
#include "engine/primitives/mapping/Kaleidoscope.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/object/BallRender.h"
#include "engine/primitives/object/CoinRelief.h"
#include "engine/primitives/object/CompactDisc.h"
#include "engine/primitives/object/CrystalBall.h"
#include "engine/primitives/object/Jewelry.h"
#include "engine/primitives/object/Loupe.h"
#include "engine/primitives/object/Planet.h"
#include "engine/primitives/object/SphereMap.h"
#include "engine/primitives/object/SquareMirror.h"
#include "engine/primitives/pattern/RenderPolkaDots.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"
#include "engine/primitives/texture/FractureNoise.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// The fixture shared by both tests. SetUp loads the effect catalog into the panel before each
// test, so that record can find the transparency effects and their parameter rows. The engine
// receives the recorded steps.
class TransparencyBallRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

// Each recipe check holds the effect number, the trace text, the values set before recording, and
// a lambda that writes the expected steps by hand. Effects 32 and 41 each appear twice, so the
// trace text is what tells those cases apart.
struct Case {
    int32_t effect;
    const char* what;
    std::vector<Value> values;
    std::function<void(ImageEngine&)> expected;
};

TEST_F(TransparencyBallRecipes, RecordTheirStepsWithTheWordsOfTheirRows) {
    // Every packed colour is (hue << 16) + (saturation << 8) + value + 0x1680000, which puts hue +
    // 360 in the high word. For example, hue 200, saturation 40 and value 60 give (560 << 16) +
    // (40 << 8) + 60. Every seed is 113 × random, so random 7 gives 791.
    const Case cases[] = {
        {28,
         "ice ball: the repetition as octaves, the colour packed over 0x1680000, the ice material 0xb0000000",
         {V(L_size, 120), V(L_repetition, 3), V(L_hue, 200), V(L_saturation, 40), V(L_value, 60), V(L_opacity, 70),
          V(L_random, 7), V(L_overlappingOriginal, 1)},
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 791);
             // Repetition 3 reaches the noise layer as its first argument.
             RenderNoiseLayer(e, 3, 0, 0);
             ApplyColourOp(e, OpWord{158}, 3, 0);
             ReliefRecipe(e, ReliefType::kSmearOverCopyB, 32, 20, 1, 70, 0, 0);
             CopyInputToOutput(e, {});
             ApplyColourOp(e, OpWord{49}, 100, (200 << 16) + (40 << 8) + 60 + 0x1680000);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // Size 120 and opacity 70 reach the ball render along with the ice material word.
             BallRender(e, 120, 70, int32_t(0xb0000000u));
             // The closing op takes opacity 70 again, and overlapping original 1 becomes its extra
             // 1.
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 70, 1);
         }},
        {29,
         "water polo: the gradient through the packed colour on a fresh step, the wet material 0xb8000000",
         {V(L_size, 40), V(L_hue, 90), V(L_saturation, 20), V(L_value, 80), V(L_opacity, 50), V(L_random, 2)},
         [](ImageEngine& e) {
             UseAlpha(e);
             KeepCopyA(e);
             // Random 2 gives seed 226.
             SetSeed(e, 226);
             RenderNoiseLayer(e, 6, 0, 0);
             ReliefRecipe(e, ReliefType::kCloudsNormal, 4, 100, 1, 0, 0, 0);
             // Stage words 146 to 148 set up the gradient, with the packed colour for hue 90 in
             // word 147 between two fixed words. They are set before RunPostStages, whose argument
             // 1 here puts the gradient on a new step, as the description gives it.
             SP(e, StageWord(146)) = 0x1676400;
             SP(e, StageWord(147)) = (90 << 16) + (20 << 8) + 80 + 0x1680000;
             SP(e, StageWord(148)) = 0x1676464;
             SP(e, StageWord(154)) = 12;
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{45}, 64, 255);
             ApplyColourOp(e, OpWord{177}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // Opacity 50 reaches both the ball render and the closing op. Overlapping original is
             // not set, so the closing op's extra is 0.
             BallRender(e, 40, 50, int32_t(0xb8000000u));
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 50, 0);
         }},
        {30,
         "rock ball: the lists' indices and the frequency to both cell noises, the rock material 0xa0000000",
         {V(L_size, 150), V(L_frequency, 300), V(L_hue, 0), V(L_saturation, 60), V(L_value, 40), V(L_random, 1),
          V(CellDistanceList, 2), V(CellFeatureList, 3)},
         [](ImageEngine& e) {
             UseAlpha(e);
             KeepCopyA(e);
             // Random 1 gives seed 113.
             SetSeed(e, 113);
             // Both cell noises take the distance list index 2, the feature list index 3 and
             // frequency 300. Only their third argument differs: 1 here, 2 in the second call.
             RenderCellNoise(e, 2, 3, 1, 300);
             ApplyColourOp(e, OpWord{47}, 0, 64);
             ApplyColourOp(e, OpWord{45}, 0, 128);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             RenderCellNoise(e, 2, 3, 2, 300);
             ApplyColourOp(e, OpWord{0x10000012}, 100, 0);
             // Hue 0 still has 360 added, so the high word is 360.
             ApplyColourOp(e, OpWord{49}, 100, (0 << 16) + (60 << 8) + 40 + 0x1680000);
             ReliefRecipe(e, ReliefType::kShade315, -8, 200, 18, 0, 0, 0);
             // Size 150 feeds both fracture passes and the ball render.
             FractureNoise(e, 150, 0);
             ApplyColourOp(e, OpWord{18}, 50, 0);
             FractureNoise(e, 150, 0);
             ApplyColourOp(e, OpWord{18}, 50, 0);
             ApplyColourOp(e, OpWord{177}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // No opacity is set in this case, so the closing op runs at 100, while the ball
             // render's second argument stays 70.
             BallRender(e, 150, 70, int32_t(0xa0000000u));
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 0);
         }},
        {31,
         "crystal ball: transparent center as 4, closed over the working picture",
         {V(L_size, 60), V(L_opacity, 40), V(L_overlappingOriginal, 1), V(L_transparentCenter, 1)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // Size 60 comes first, and transparent center 1 is recorded as mode 4. Overlapping
             // original 1 selects the 0x80000001 closing op, which closes over the working
             // picture, at opacity 40 with extra 1.
             CrystalBall(e, 60, 4, 0);
             ApplyColourOp(e, OpWord{int32_t(0x80000001u)}, 40, 1);
         }},
        {32,
         "jewelry with hue -1: the kaleidoscope's divisions, no tint",
         {V(L_size, 80), V(L_divisionAngle, 9), V(L_divisionDistance, 4), V(L_hue, -1), V(L_random, 5)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // Random 5 gives seed 565, and division angle 9 and division distance 4 reach the
             // kaleidoscope.
             SetSeed(e, 565);
             Kaleidoscope(e, 1, 9, 4, 0, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 0);
             ApplyColourOp(e, OpWord{45}, 64, 192);
             ReliefRecipe(e, ReliefType::kCloudsVivid, 4, 100, 1, 0, 0, 0);
             // With hue -1, no op 49 tint is recorded, so the saturation and value play no part.
             Jewelry(e, 80);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 0);
         }},
        {32,
         "jewelry with a hue: the relief tinted in the packed colour before the cut",
         {V(L_size, 80), V(L_divisionAngle, 9), V(L_divisionDistance, 4), V(L_hue, 270), V(L_saturation, 30),
          V(L_value, 70), V(L_random, 5)},
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 565);
             Kaleidoscope(e, 1, 9, 4, 0, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 0);
             ApplyColourOp(e, OpWord{45}, 64, 192);
             ReliefRecipe(e, ReliefType::kCloudsVivid, 4, 100, 1, 0, 0, 0);
             // Hue 270 inserts the tint between the relief and the cut: (630 << 16) + (30 << 8) +
             // 70.
             ApplyColourOp(e, OpWord{49}, 100, (270 << 16) + (30 << 8) + 70 + 0x1680000);
             Jewelry(e, 80);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 0);
         }},
        {33,
         "coin: the blank and the finish around the outline, relief and metal tint",
         {V(L_size, 90), V(L_outlineStrength, 70), V(L_hue, 45), V(L_saturation, 60), V(L_value, 55)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // The coin takes two CoinRelief calls at size 90: mode 0 for the blank and mode 1 for
             // the finish. Outline strength 70 reaches the edge detection between them.
             CoinRelief(e, 0, 90);
             EdgeDetect(e, 0, 2, 70);
             ReliefRecipe(e, ReliefType::kCloudsVivid, 4, 100, 1, 0, 0, 0);
             ApplyColourOp(e, OpWord{49}, 100, (45 << 16) + (60 << 8) + 55 + 0x1680000);
             CoinRelief(e, 1, 90);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 0);
         }},
        {36,
         "loupe: seven arguments with the packed colour and interpolation off",
         {V(L_size, 30), V(L_thickness, 25), V(L_length, 80), V(L_angle, 45), V(L_magnification, 300),
          V(L_hue, 120), V(L_saturation, 70), V(L_value, 40), V(L_interpolation, 0), V(L_opacity, 90)},
         [](ImageEngine& e) {
             UseAlpha(e);
             KeepCopyA(e);
             // The seven arguments are, in order: size 30, thickness 25, length 80, angle 45,
             // magnification 300, the packed colour for hue 120, saturation 70 and value 40, and
             // interpolation 0.
             Loupe(e, 30, 25, 80, 45, 300, (120 << 16) + (70 << 8) + 40 + 0x1680000, 0);
             TentBlur(e, 1, 2, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             TentBlur(e, 2, 2, 0x64000a);
             AlphaEdgeOp(e, 50, 0, -1, 0x1680000, 0, 1);
             // Opacity 90 reaches only the closing op.
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 90, 0);
         }},
        {40,
         "compact disc: the phase and the hue as they stand",
         {V(L_size, 150), V(L_phase, 60), V(L_hue, 300), V(L_opacity, 80), V(L_overlappingOriginal, 1)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // Phase 60 and hue 300 pass unpacked; this hue gets no 360 added.
             CompactDisc(e, 150, 60, 300);
             ApplyColourOp(e, OpWord{int32_t(0x80000001u)}, 80, 1);
         }},
        {41,
         "sphere with reflection mapping: glass ball from copy A, starburst of 6 x size, the rim colour word",
         {V(L_size, 50), V(L_ratio, 70), V(L_illuminance, 40), V(L_reflectance, 60), V(L_numberOfLines, 7),
          V(L_hue, 100), V(L_saturation, 80), V(L_value, 30), V(L_random, 20), V(L_reflectionMapping, 1)},
         [](ImageEngine& e) {
             // In the sphere and planet recipes, copy A is kept before alpha is turned on, the
             // reverse of the other cases.
             KeepCopyA(e);
             UseAlpha(e);
             // Random 20 gives seed 2260.
             SetSeed(e, 2260);
             TextureOverlay(e, 32, 0, 255);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // The glass ball uses mode 3, where the crystal ball's transparent center uses mode
             // 4, here at size 50.
             CrystalBall(e, 50, 3, 1);
             // The starburst radius is 6 × size 50 = 300, and its line count is the number of
             // lines, 7.
             RenderStarburst(e, 300, 7, -1, 100, 25);
             ApplyColourOp(e, OpWord{17}, 100, 0);
             ApplyColourOp(e, OpWord{147}, -20, 0);
             // Only the hue reaches the rim colour word: 100 << 16 is added to 0x1686432, so the
             // saturation 80 and value 30 set above leave it unchanged. Ratio 70, illuminance 40
             // and reflectance 60 pass straight through.
             SphereMap(e, 50, 70, 40, 60, (100 << 16) + 0x1686432);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 1);
             ApplyColourOp(e, OpWord{37}, -40, 100);
             ApplyColourOp(e, OpWord{0x100001}, 100, 0);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 0);
         }},
        {41,
         "sphere without reflection mapping: no reflection steps, reflectance 0, hue -1 wraps below 0x1686432",
         {V(L_size, 50), V(L_ratio, 70), V(L_illuminance, 40), V(L_reflectance, 60), V(L_hue, -1),
          V(L_value, 80), V(L_reflectionMapping, 0)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseAlpha(e);
             // Random is not set in this case, and the recording is expected to seed with 113 ×
             // 2500.
             SetSeed(e, 113 * 2500);
             // Without reflection mapping, the reflectance is recorded as 0 although 60 is set.
             // Hue -1 added to 0x1686432 subtracts 0x10000, giving 0x1676432.
             SphereMap(e, 50, 70, 40, 0, 0x1676432);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 1);
             ApplyColourOp(e, OpWord{37}, 60, 100);
             ApplyColourOp(e, OpWord{0x100001}, 100, 0);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 0);
         }},
        {42,
         "planet: the gradient through the packed colour and contrast 200 on the planet's step",
         {V(L_size, 70), V(L_illuminance, 20), V(L_hue, 240), V(L_saturation, 70), V(L_value, 60), V(L_random, 4)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseAlpha(e);
             // Random 4 gives seed 452.
             SetSeed(e, 452);
             TextureOverlay(e, 64, 0, 255);
             BoxBlur(e, 2, -99, 0, 0, 0);
             ApplyColourOp(e, OpWord{177}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // Size 70 and illuminance 20 reach the planet.
             Planet(e, 70, 20, -1, 0, 100);
             SP(e, StageWord(146)) = 0x1676400;
             SP(e, StageWord(147)) = (240 << 16) + (70 << 8) + 60 + 0x1680000;
             SP(e, StageWord(148)) = 0x1676464;
             SP(e, StageWord(154)) = 12;
             // Stage word 103 carries contrast 200 beside the gradient words. RunPostStages with 0
             // puts both on the planet's own step rather than on a new one.
             SP(e, StageWord(103)) = 200;
             RunPostStages(e, 0);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 0);
         }},
        {45,
         "mirror body(square): columns first, tiles of the interval on a mirror ball 0x80000000",
         {V(L_size, 90), V(L_interval, 48), V(L_opacity, 60), V(L_random, 9)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // Only the two mirror bodies call SetColumnsFirst, and the loop below checks the
             // engine setting against this.
             SetColumnsFirst(e);
             KeepCopyA(e);
             // Random 9 gives seed 1017.
             SetSeed(e, 1017);
             TentBlur(e, 8, 0, 0);
             // Interval 48 sets the mirror tiles, and size 90 goes to the mirror ball render.
             SquareMirror(e, 48);
             BallRender(e, 90, 50, int32_t(0x80000000u));
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 60, 0);
         }},
        {46,
         "mirror body(round): polka dots, the ball kept in copy B, the illuminance to the polar trails",
         {V(L_size, 110), V(L_division, 12), V(L_saturation, 40), V(L_value, 70), V(L_illuminance, 15),
          V(L_random, 6), V(L_overlappingOriginal, 1)},
         [](ImageEngine& e) {
             UseAlpha(e);
             SetColumnsFirst(e);
             KeepCopyA(e);
             // Both copies are kept; op 181 after the ball render is where the ball goes into copy
             // B.
             KeepCopyB(e);
             SetSeed(e, 678);
             // Division 12 comes first. Hue is not set and the second argument is -1. Saturation
             // 40 and value 70 follow unpacked.
             RenderPolkaDots(e, 12, -1, 40, 70, 0, 100);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             BallRender(e, 110, 50, int32_t(0x80000000u));
             ApplyColourOp(e, OpWord{181}, 100, 0);
             // Illuminance 15 is the first polar remap's fourth argument; the second remap takes
             // only fixed arguments.
             PolarRemap(e, 1, 1, 4, 15, 0, 0, 0);
             PolarRemap(e, 0, 1, 0, 0, 0, 0, 0);
             ApplyColourOp(e, OpWord{0x8000011}, 85, 0);
             ApplyColourOp(e, OpWord{177}, 100, 0);
             ApplyColourOp(e, OpWord{94}, 100, 0);
             // Overlapping original 1 becomes the closing op's extra 1.
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 1);
         }},
    };
    for (const Case& c : cases) {
        // The trace names each failure with the effect and its description, which separates the
        // two cases of effect 32 and of effect 41.
        SCOPED_TRACE(std::to_string(c.effect) + " " + c.what);
        // The ASSERT ends the whole test at the first effect without a recipe, before anything is
        // recorded for it.
        ASSERT_NE(transparencyCategory().recipe(c.effect), nullptr);
        record(panel, engine, kTransparencyCategory, c.effect, c.values);
        // Compares the steps recorded into the engine with those the case's lambda writes by hand.
        expectSameRecording(engine, c.expected);
        // Only effects 45 and 46 may leave columnsFirst at 1; every other case must leave it at 0.
        EXPECT_EQ(engine.run.settings.columnsFirst, c.effect == 45 || c.effect == 46 ? 1 : 0);
    }
}

// Every object leaves the corners of the picture transparent and is opaque
// in its middle.
TEST_F(TransparencyBallRecipes, CutTheirObjectsOutOfThePicture) {
    // Builds a 64 × 48 opaque picture whose channels vary with position: red is x × 4 (up to 252),
    // green is y × 5 (up to 235) and blue is 90. Each value stays within its byte, and the loop
    // writes every pixel because the picture is created without a fill.
    DibPtr picture = createDib32(64, 48, kDibNoFill);
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x) picture->row(y)[x] = 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | 90u;
    // Effects 36 and 46 from the table above are not in this list.
    for (int32_t effect : {28, 29, 30, 31, 32, 33, 40, 41, 42, 45}) {
        SCOPED_TRACE(effect);
        // No values are set, so each effect records with the panel's current settings.
        record(panel, engine, kTransparencyCategory, effect, {});
        const DibPtr out = ExecuteSteps(engine, picture.get());
        ASSERT_NE(out, nullptr);
        // The top byte is alpha, and the top-left corner must be fully transparent.
        EXPECT_EQ(out->row(0)[0] >> 24, 0u);
        if (effect != 31) {  // the crystal ball's shadow falls there
            // Checks that the bottom-right corner (63, 47) is also fully transparent.
            EXPECT_EQ(out->row(47)[63] >> 24, 0u);
        }
        // Pixel (40, 24), eight columns right of the exact centre (32, 24), must be fully opaque.
        EXPECT_EQ(out->row(24)[40] >> 24, 255u);
    }
}

}  // namespace
}  // namespace kestrova
