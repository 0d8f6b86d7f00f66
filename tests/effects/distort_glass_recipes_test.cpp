// The distortion effects' films, blobs, crumples, cracks and glasses: each
// recipe recorded at non-default parameters against the same calls made by
// hand with the numbers of the effect's description (the relief finishes
// record several steps of their own), the steps that vary with a control,
// the screens of the glass pressed with a screen, and a look at the result:
// none gives the picture back unchanged.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/kit/RecipeKit.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/primitives/pattern/ApplyScreenPattern.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/texture/FractureNoise.h"
#include "engine/primitives/texture/PerlinNoise2.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/stages/PostStages.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// A pending word written by its number.
int32_t& sp(ImageEngine& e, int32_t word) { return SP(e, StageWord(word)); }
// The same for an input-adjustment word; the hand recipes set these words and then call
// CommitInputAdjustments.
int32_t& ia(ImageEngine& e, int32_t word) { return IA(e, InputAdjustmentWord(word)); }

// One recorded effect: its number, a label for the trace, the slider and list values set before
// recording, and the calls that must give the same recording.
struct Case {
    int32_t effect;
    const char* what;
    std::vector<Value> values;
    std::function<void(ImageEngine&)> byHand;
};

// The steps of 78 "frozen" for the values given.
void FrozenByHand(ImageEngine& e, int32_t seed, int32_t smoothness, int32_t clouds, int32_t colour, int32_t strength,
                  int32_t opacity) {
    UseSourceAlpha(e);
    KeepCopyA(e);
    KeepCopyB(e);
    SetSeed(e, seed);
    // The cell noise frequency is 500 whatever the values.
    RenderCellNoise(e, 0, 3, 3, 500);
    ApplyColourOp(e, OpWord{45}, 128, 255);
    // clouds is the derived strength: reflectance × (smoothness + 24) / 64, capped at the
    // reflectance; 150 × 40 / 64 = 93.75 gives 93, while smoothness 60 with 130 gives 130 × 84 /
    // 64, over the cap, so 130.
    ReliefRecipe(e, ReliefType::kCloudsSmear, smoothness, clouds, 1, 100, 0, 0);
    ApplyColourOp(e, OpWord{179}, 100, 0);
    ApplyColourOp(e, OpWord{0x8000001}, 0, 0);
    // The same smoothness sets this box blur's size.
    BoxBlur(e, smoothness, -75, 0, 0, 0);
    ApplyColourOp(e, OpWord{0x22020013}, 100, 0);
    ApplyColourOp(e, OpWord{0x400000c}, 100, 0);
    // Word 146 takes the packed colour, hue << 16 plus saturation << 8 plus value plus 0x1680000,
    // for the post-stage run that follows; hue -1 makes the high part negative.
    sp(e, 146) = colour;
    RunPostStages(e, 0);
    // Strength and opacity reach the final smear unchanged.
    ReliefRecipe(e, ReliefType::kSmear, 2, strength, 1, opacity, 0, 0);
}

// The steps of 81 "glass(tonal lines)"; with noise, the levels are cut on a
// fresh step whose input is speckled.
void TonalLinesByHand(ImageEngine& e, int32_t smoothness, int32_t division, int32_t strength, bool noise) {
    UseSourceAlpha(e);
    // Smoothness is the only value this first blur takes.
    TentBlur(e, smoothness, 0, 0);
    if (noise) {
        // Input-adjustment words 12, 13 and 14 take 20, 5 and 100, committed before the first
        // level cut.
        ia(e, 12) = 20;
        ia(e, 13) = 5;
        ia(e, 14) = 100;
        CommitInputAdjustments(e);
    }
    // Division goes to word 112 for the first cut; the second cut below resets 112 to 2 and sets
    // 114 to -128.
    sp(e, 112) = division;
    RunPostStages(e, noise ? 1 : 0);
    // The neighbourhood is set before the second post-stage run, which takes 1 with or without
    // noise.
    SetNeighbourhood(e, 15, 1, 8000, 39, 0, 0, 0);
    sp(e, 112) = 2;
    sp(e, 114) = -128;
    RunPostStages(e, 1);
    TentBlur(e, 4, 0, 0);
    ReliefRecipe(e, ReliefType::kCloudRipples, 4, 200, 1, 0, 0, 0);
    BoxBlur(e, 16, -100, 0, 0, 0);
    ApplyColourOp(e, OpWord{159}, 100, 0);
    // Strength reaches the smear eightfold: 30 gives 240.
    ReliefRecipe(e, ReliefType::kSmear, 8, 8 * strength, 19, 100, 2, 1);
}

// What 89 "glass(cell)" derives from its values.
struct GlassCellValues {
    // Values already derived, so each row states its arithmetic in its own numbers.
    int32_t seed, smoothness, low, high, colour, strength, blend;
};
void GlassCellByHand(ImageEngine& e, const GlassCellValues& v) {
    UseSourceAlpha(e);
    SetSeed(e, v.seed);
    KeepCopyA(e);
    ia(e, 12) = 100;
    ia(e, 13) = 100;
    CommitInputAdjustments(e);
    TentBlur(e, v.smoothness, 0, 0);
    // low and high come from the row: 85..170 for smoothness 48, and 0..255 for 16.
    ApplyColourOp(e, OpWord{48}, v.low, v.high);
    // A quarter of the smoothness, truncated: 48 gives 12, 16 gives 4.
    BoxBlur(e, v.smoothness * 25 / 100, -100, 0, 0, 0);
    ApplyColourOp(e, OpWord{0x2006b}, 1, 0);
    ApplyColourOp(e, OpWord{0x24000005}, 100, 0);
    ApplyColourOp(e, OpWord{180}, 100, 0);
    StretchLinear(e, 100, 50, 1);
    // The packed colour, made as in the frozen recipe, for the post-stage run that follows.
    sp(e, 146) = v.colour;
    RunPostStages(e, 0);
    BoxBlur(e, 32, -100, 0, 0, 0);
    ApplyColourOp(e, OpWord{136}, 100, 0);
    ApplyColourOp(e, OpWord{18}, 100, 0);
    // Strength goes in tenfold (30 gives 300); blend is the compositing index plus one, 17 giving
    // 18.
    ReliefRecipe(e, ReliefType::kSmear, 8, 10 * v.strength, v.blend, 100, 2, 1);
}

// Fixture shared by the glass tests: a panel with the catalog loaded before each test, and the
// engine the recordings land in.
class DistortGlassRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    // Records the effect and compares every record, the run settings and
    // the pending words with the calls made by hand.
    void check(const Case& c) {
        // Failures inside are traced with the effect number and the case's label.
        SCOPED_TRACE(std::to_string(c.effect) + " (" + c.what + ")");
        // Sets the case's values and records the effect into engine; the by-hand calls must then
        // give an equal recording.
        record(panel, engine, kDistortCategory, c.effect, c.values);
        testing::expectSameRecording(engine, c.byHand);
        // Every pending word set while recording must have been used by its steps.
        testing::expectNothingPending(engine);
    }
};

TEST_F(DistortGlassRecipes, WrinklesAndFilmsLayTheirTexturesAndSmearThePictureAlongThem) {
    const Case cases[] = {
        {60,
         "three layers, each one finer grained, joined by their differences; the ridges overlaid by \"overlay\"",
         {V(L_repetition, 3), V(L_denselyPacked, 40), V(L_strengthDistortion, 30), V(L_overlay, 60), V(L_random, 7)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseSourceAlpha(e);
             // Seed 113 × random: 7 gives 791.
             SetSeed(e, 791);
             // denselyPacked 40 sets the first layer; each later layer passes one less, 39 then
             // 38, for repetition 3.
             TextureOverlay(e, 40, 0, 255);
             TentBlur(e, 4, 0, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             TextureOverlay(e, 39, 0, 255);
             TentBlur(e, 4, 0, 0);
             // Only layers after the first add word 0x1000001d before the save with 180; the
             // one-layer row has no such step.
             ApplyColourOp(e, OpWord{0x1000001d}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             TextureOverlay(e, 38, 0, 255);
             TentBlur(e, 4, 0, 0);
             ApplyColourOp(e, OpWord{0x1000001d}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             SetNeighbourhood(e, 5, 1, 240, 38, -100, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{147}, -100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             StretchLinear(e, 50, 50, 1);
             // Overlay 60 becomes the smear's opacity; the one-layer row's default overlay arrives
             // as 100.
             ReliefRecipe(e, ReliefType::kSmear, 4, 5, 18, 60, 0, 1);
         }},
        {60,
         "one layer: no difference to join",
         {V(L_repetition, 1), V(L_denselyPacked, 16)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseSourceAlpha(e);
             // 5650 is 113 × 50, with random at its default.
             SetSeed(e, 5650);
             TextureOverlay(e, 16, 0, 255);
             TentBlur(e, 4, 0, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             SetNeighbourhood(e, 5, 1, 800, 38, -100, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{147}, -100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             StretchLinear(e, 50, 50, 1);
             ReliefRecipe(e, ReliefType::kSmear, 4, 5, 18, 100, 0, 1);
         }},
        {61,
         "wandering lines walked backwards",
         {V(L_density, 70), V(L_strengthDistortion, 3), V(L_random, 2)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseSourceAlpha(e);
             SetSeed(e, 226);
             // Density and random both pass to FractureNoise; 113 × 2 gives the seed 226.
             FractureNoise(e, 70, 2);
             ReliefRecipe(e, ReliefType::kCloudsSmear, 16, 400, 1, 100, 0, 0);
             // Strength 3 reaches the final smear unchanged.
             ReliefRecipe(e, ReliefType::kSmear, 4, 3, 19, 100, 0, 1);
         }},
        {63,
         "the seed is \"random\" itself; bands as wide as \"smoothness\"",
         {V(L_smoothness, 20), V(L_strengthDistortion, 80), V(L_random, 9)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseSourceAlpha(e);
             SetSeed(e, 9);
             // Smoothness 20 is ScatterPattern's second argument.
             ScatterPattern(e, 0, 20, 100, 0, 360, 100, 100, 0, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             LiquidFlow(e, 50, 0);
             ReliefRecipe(e, ReliefType::kCloudsSmear, 8, 100, 1, 100, 0, 0);
             // Strength 80 reaches the last smear unchanged.
             ReliefRecipe(e, ReliefType::kSmear, 8, 80, 22, 100, 0, 1);
         }},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(DistortGlassRecipes, BlobsAndTheMosaicRockShapeCellNoiseOfTenfoldTheirDensity) {
    const Case cases[] = {
        {64,
         "four times the strength, the wider highlight",
         {V(L_density, 30), V(L_strengthDistortion, 25), V(L_random, 4)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 452);
             // Density 30 gives frequency 300; seed 113 × 4 = 452.
             RenderCellNoise(e, 0, 2, 3, 300);
             ApplyColourOp(e, OpWord{45}, 64, 192);
             // Strength 25 reaches the smear as 100, four times.
             ReliefRecipe(e, ReliefType::kSmear, 8, 100, 19, 100, 0, 2);
             ReliefRecipe(e, ReliefType::kCloudsSmear, 16, 400, 19, 75, 0, 1);
         }},
        {65,
         "lenses over copy A, then the periodic bands",
         {V(L_density, 40), V(L_strengthDistortion, 70), V(L_random, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             KeepCopyB(e);
             SetSeed(e, 339);
             // Density 40 gives frequency 400; seed 113 × 3 = 339.
             RenderCellNoise(e, 0, 2, 1, 400);
             ApplyColourOp(e, OpWord{45}, 0, 128);
             ApplyColourOp(e, OpWord{36}, -400, 0);
             // Strength 70 passes unchanged.
             ReliefRecipe(e, ReliefType::kSmear, 8, 70, 19, 100, 0, 1);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // The lens grid's arguments are fixed, whatever the values.
             LensGrid(e, int32_t(0x80000001u), 0, 4, 20, 0);
             ReliefRecipe(e, ReliefType::kCloudRipples, 4, 100, 1, 0, 0, 0);
         }},
        {66,
         "speckles on a fresh step first, the 16-bit height shaded, the cracks outlined on a fresh step",
         {V(L_strengthDistortion, 8), V(L_density, 150), V(L_hardlight, 30), V(L_random, 1)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             SetSeed(e, 113);
             // Random 1 gives seed 113; words 170 to 172 run on a post stage before any noise is
             // rendered.
             sp(e, 170) = 100;
             sp(e, 171) = 10;
             sp(e, 172) = 100;
             RunPostStages(e, 0);
             ApplyColourOp(e, OpWord{45}, 64, 192);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // Word 3 set to 5 and committed before the blur, whose second argument is 3.
             ia(e, 3) = 5;
             CommitInputAdjustments(e);
             TentBlur(e, 4, 3, 0);
             ShadeRelief(e, 0, 1, 200, 315, 1275);
             ApplyColourOp(e, OpWord{0x10000012}, 100, 0);
             ApplyColourOp(e, OpWord{0x40100001}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // Density 150 tenfold is 1500; the neighbourhood below takes 1600.
             RenderCellNoise(e, 0, 2, 1, 1500);
             ApplyColourOp(e, OpWord{47}, 0, 64);
             ApplyColourOp(e, OpWord{45}, 0, 128);
             SetNeighbourhood(e, 5, 1, 1600, 38, 0, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{0x20000013}, 100, 0);
             // Hardlight 30 is the final opacity; strength 8 passes unchanged.
             ReliefRecipe(e, ReliefType::kSmearCopyA, 8, 8, 19, 30, 0, 0);
         }},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(DistortGlassRecipes, CrumplesAndPeelingSmearByOpacityAndShadeFromTheTopLeft) {
    const Case cases[] = {
        {67,
         "F1 - F2 over three octaves, shaded twice as strongly and overlaid",
         {V(L_density, 80), V(L_strengthDistortion, 2), V(L_opacity, 90), V(L_random, 5)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseSourceAlpha(e);
             SetSeed(e, 565);
             // Density 80 gives 800; seed 113 × 5 = 565.
             RenderCellNoise(e, 0, 4, 3, 800);
             // Strength 2 and opacity 90 pass unchanged; the shade after them takes 200.
             ReliefRecipe(e, ReliefType::kSmear, 4, 2, 19, 90, 0, 1);
             ReliefRecipe(e, ReliefType::kShade315, 4, 200, 18, 0, 0, 0);
         }},
        {69,
         "two and four octaves overlaid through copy A",
         {V(L_density, 60), V(L_strengthDistortion, 9), V(L_opacity, 10), V(L_random, 6)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             KeepCopyB(e);
             SetSeed(e, 678);
             // The two renders differ only in octaves, 2 then 4; the first is saved with 180
             // before the second is combined by 0x10000012.
             RenderCellNoise(e, 0, 2, 2, 600);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             RenderCellNoise(e, 0, 2, 4, 600);
             ApplyColourOp(e, OpWord{0x10000012}, 100, 0);
             // Strength 9 and opacity 10 unchanged; seed 113 × 6 = 678.
             ReliefRecipe(e, ReliefType::kSmear, 4, 9, 19, 10, 0, 1);
             ReliefRecipe(e, ReliefType::kShade315, 2, 100, 167, 0, 0, 0);
         }},
        {71,
         "gradient noise of \"magnification\" pixels",
         {V(L_magnification, 80), V(L_strengthDistortion, 1), V(L_opacity, 70), V(L_random, 8)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 904);
             // Magnification 80 is the noise size; seed 113 × 8 = 904.
             PerlinNoise2(e, 80, 0);
             ReliefRecipe(e, ReliefType::kSmear, 4, 1, 19, 70, 0, 1);
             ReliefRecipe(e, ReliefType::kShade315, 4, 50, 167, 0, 0, 0);
         }},
        {72,
         "manhattan cells tinted, folded and made grey",
         {V(L_density, 90), V(L_strengthDistortion, 7), V(L_opacity, 20), V(L_random, 10)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 1130);
             // Density 90 gives 900; seed 113 × 10 = 1130.
             RenderCellNoise(e, 1, 1, 2, 900);
             ApplyColourOp(e, OpWord{49}, 100, 0x1862832);
             ApplyColourOp(e, OpWord{158}, 8, 0);
             ApplyColourOp(e, OpWord{147}, -100, 0);
             ReliefRecipe(e, ReliefType::kSmear, 4, 7, 19, 20, 0, 1);
             // Strength 7 and opacity 20 reach the smear; the shade is fixed at 50.
             ReliefRecipe(e, ReliefType::kShade315, 4, 50, 167, 0, 0, 0);
         }},
        {73,
         "the outlines of the cells on a fresh step, inverted and spread",
         {V(L_density, 20), V(L_opacity, 40), V(L_random, 11)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseSourceAlpha(e);
             SetSeed(e, 1243);
             // Density 20 gives frequency 200; the neighbourhood below takes twice that, 400. Seed
             // 113 × 11 = 1243.
             RenderCellNoise(e, 0, 2, 3, 200);
             ApplyColourOp(e, OpWord{36}, -300, 0);
             SetNeighbourhood(e, 5, 1, 400, 1, 0, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{156}, 100, 0);
             MinimumFilter(e, 0, 100);
             // Opacity 40 passes unchanged; with no strength given, the smear's strength is 5.
             ReliefRecipe(e, ReliefType::kSmear, 1, 5, 19, 40, 0, 0);
         }},
    };
    for (const Case& c : cases) check(c);
}

// Seeds run 113 × 12 = 1356 and 113 × 13 = 1469; 76 sets no seed, and the second 78 row's seed 0,
// strength 50 and opacity 60 come from leaving random, strength and opacity unset.
TEST_F(DistortGlassRecipes, CracksDissolutionAndFrostMoveThePictureAlongTheirHeights) {
    const Case cases[] = {
        {74,
         "the lists pass their indices; neither alpha setting",
         {V(L_octave, 3), V(L_frequency, 400), V(L_strengthDistortion, 60), V(L_random, 12), V(CellDistanceList, 2),
          V(CellFeatureList, 5)},
         [](ImageEngine& e) {
             // No alpha call at all, unlike its neighbours.
             KeepCopyA(e);
             SetSeed(e, 1356);
             // The distance index 2 and feature index 5 lead, then octave 3 and frequency 400
             // unchanged.
             RenderCellNoise(e, 2, 5, 3, 400);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             LensGrid(e, int32_t(0x80000001u), 0, 4, 10, 0);
             ReliefRecipe(e, ReliefType::kShade315, 2, 10, 1, 0, 0, 0);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             ApplyColourOp(e, OpWord{0x40100001}, 0, 0);
             // Strength 60 passes unchanged; the fifth argument, the opacity in other rows, is 70
             // with no opacity value given.
             ReliefRecipe(e, ReliefType::kSmearByMark, 32, 60, 1, 70, 0, 0);
         }},
        {75,
         "the luma block's level words, then the grained shade and the closing gamma",
         {V(L_density, 40), V(L_strengthDistortion, 6), V(L_opacity, 30), V(L_random, 13)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 1469);
             RenderCellNoise(e, 0, 2, 2, 400);
             // Level words 82 and 83 are pending for one post-stage run.
             sp(e, 82) = 0x400000;
             sp(e, 83) = 0x800000;
             RunPostStages(e, 0);
             // Strength 6 and opacity 30 unchanged.
             ReliefRecipe(e, ReliefType::kSmear, 4, 6, 19, 30, 0, 1);
             ReliefRecipe(e, ReliefType::kShadeGrain, 2, 100, 167, 0, 0, 0);
             ApplyColourOp(e, OpWord{0x110004e}, 50, 100);
         }},
        {76,
         "no seed; the noise blurred as a 16-bit height, smeared ten times the strength",
         {V(L_strengthDistortion, 70), V(L_smoothness, 50)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             // No SetSeed: this recipe records none.
             RenderNoiseLayer(e, 6, 0, 0);
             ia(e, 3) = 5;
             CommitInputAdjustments(e);
             // Smoothness 50 is the blur size, after word 3 is committed at 5 as in 66.
             TentBlur(e, 50, 3, 0);
             // Strength 70 × 10 = 700.
             SmudgeDisplace(e, 700, 0x10000001);
         }},
        {78,
         "the clouds' strength is \"reflectance\" times (smoothness + 24) / 64, at most the reflectance; the colour"
         " packed from hue, saturation and value",
         {V(L_smoothness, 16), V(L_reflectance, 150), V(L_strengthDistortion, 20), V(L_hue, 120), V(L_saturation, 60),
          V(L_value, 70), V(L_opacity, 35), V(L_random, 14)},
         [](ImageEngine& e) { FrozenByHand(e, 1582, 16, 93, (120 << 16) + (60 << 8) + 70 + 0x1680000, 20, 35); }},
        {78,
         "a blur of 40 or more gives the clouds the whole reflectance; grey (hue -1)",
         {V(L_smoothness, 60), V(L_reflectance, 130), V(L_hue, -1), V(L_saturation, 0), V(L_value, 100)},
         [](ImageEngine& e) { FrozenByHand(e, 0, 60, 130, (-1 << 16) + (0 << 8) + 100 + 0x1680000, 50, 60); }},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(DistortGlassRecipes, GlassesOfNoiseAndFacetsRefractThePictureThroughTheirHeights) {
    const Case cases[] = {
        {79,
         "the lists pass their indices",
         {V(L_octave, 4), V(L_frequency, 300), V(L_strengthDistortion, 40), V(L_random, 15), V(CellDistanceList, 1),
          V(CellFeatureList, 6)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             SetSeed(e, 1695);
             // Distance index 1 and feature index 6 lead, then octave 4 and frequency 300; seed
             // 113 × 15 = 1695.
             RenderCellNoise(e, 1, 6, 4, 300);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             LensGrid(e, int32_t(0x80000001u), 0, 4, 10, 0);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             ApplyColourOp(e, OpWord{0x40100001}, 0, 0);
             // Strength 40 passes unchanged.
             ReliefRecipe(e, ReliefType::kSmearByMark, 32, 40, 1, 100, 0, 0);
         }},
        {80,
         "\"frequency\" passed as it stands, then scattered and the alpha kept",
         {V(L_frequency, 700), V(L_strengthDistortion, 3), V(L_opacity, 80), V(L_random, 16)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 1808);
             // Frequency 700 unchanged; seed 113 × 16 = 1808.
             RenderCellNoise(e, 0, 2, 2, 700);
             ReliefRecipe(e, ReliefType::kShade315, 4, 200, 18, 0, 0, 0);
             ReliefRecipe(e, ReliefType::kCloudRipples, 1, 100, 1, 0, 0, 0);
             // Strength 3 and opacity 80 reach the smear before the scatter.
             ReliefRecipe(e, ReliefType::kSmear, 4, 3, 19, 80, 0, 1);
             ScatterSmooth(e, 0, 400, 0, 64);
             ApplyColourOp(e, OpWord{0x100001}, 100, 0);
         }},
        {82,
         "eight times the strength",
         {V(L_magnification, 70), V(L_strengthDistortion, 10), V(L_random, 17)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             KeepCopyB(e);
             SetSeed(e, 1921);
             // Magnification 70 is the noise size; seed 113 × 17 = 1921.
             PerlinNoise2(e, 70, 0);
             ApplyColourOp(e, OpWord{36}, -200, 0);
             ReliefRecipe(e, ReliefType::kCloudsVivid, 4, 200, 1, 0, 0, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 0);
             // Strength 10 reaches the smear eightfold, 80.
             ReliefRecipe(e, ReliefType::kSmear, 8, 80, 19, 100, 2, 1);
         }},
        {83,
         "the prism's facets shaded and banded",
         {V(L_density, 40), V(L_strengthDistortion, 90), V(L_opacity, 15), V(L_random, 18)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 2034);
             // Density 40 gives 400; seed 113 × 18 = 2034.
             RenderCellNoise(e, 1, 1, 2, 400);
             ApplyColourOp(e, OpWord{49}, 100, 0x1862832);
             ApplyColourOp(e, OpWord{158}, 8, 0);
             ApplyColourOp(e, OpWord{147}, -100, 0);
             ReliefRecipe(e, ReliefType::kShade315, 4, 200, 18, 0, 0, 0);
             ReliefRecipe(e, ReliefType::kCloudRipples, 1, 100, 1, 0, 0, 0);
             // Strength 90 and opacity 15 unchanged.
             ReliefRecipe(e, ReliefType::kSmear, 4, 90, 19, 15, 0, 1);
         }},
        {88,
         "the list's index is the band shape; ten times the strength",
         {V(L_magnification, 20), V(L_strengthDistortion, 50), V(L_opacity, 60), V(L_random, 19), V(LinearNoiseList, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             SetSeed(e, 2147);
             // LinearNoiseList index 3 leads as the band shape, then magnification 20; the same 20
             // blurs the bands below. Seed 113 × 19 = 2147.
             ScatterPattern(e, 3, 20, 100, 0, 360, 0, 100, 0, 100, 1);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             TentBlur(e, 20, 0, 0);
             ApplyColourOp(e, OpWord{0x10000088}, 200, 1);
             // Strength 50 × 10 = 500, opacity 60.
             ReliefRecipe(e, ReliefType::kSmear, 4, 500, 19, 60, 2, 1);
         }},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(DistortGlassRecipes, GlassesOfThePicturesOwnTonesAndOfScreens) {
    const Case cases[] = {
        {81,
         "the levels cut on the blur's own step",
         {V(L_smoothness, 40), V(L_division, 5), V(L_strengthDistortion, 30)},
         [](ImageEngine& e) { TonalLinesByHand(e, 40, 5, 30, false); }},
        {81,
         "noise addition: a fresh step reads the blur with a fifth of its pixels nudged towards grey noise, then"
         " cuts the levels",
         {V(L_smoothness, 40), V(L_division, 5), V(L_strengthDistortion, 30), V(L_noiseAddition, 1)},
         [](ImageEngine& e) { TonalLinesByHand(e, 40, 5, 30, true); }},
        {89,
         "the noise words committed on the blur; the tones of a 48-pixel blur stretched from 85..170; the blend is"
         " the list's index plus one",
         {V(L_smoothness, 48), V(L_strengthDistortion, 30), V(L_hue, 200), V(L_saturation, 80), V(L_value, 40),
          V(L_random, 20), V(CompositingList, 17)},
         [](ImageEngine& e) { GlassCellByHand(e, {2260, 48, 85, 170, (200 << 16) + (80 << 8) + 40 + 0x1680000, 30, 18}); }},
        {89,
         "the narrowest blur stretches the widest band, 0..255",
         {V(L_smoothness, 16)},
         [](ImageEngine& e) { GlassCellByHand(e, {5650, 16, 0, 255, (-1 << 16) + (50 << 8) + 50 + 0x1680000, 100, 21}); }},
        {91,
         "\"sloping tiles\" presses the tilt block, magnified four times",
         {V(L_strengthDistortion, 40), V(L_opacity, 70), V(GlassScreenList, 6)},
         [](ImageEngine& e) {
             // GlassScreenList index 6 arrives below as pattern 13, magnified 4.
             UseSourceAlpha(e);
             TentBlur(e, 8, 2, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // Word 104 at -100 for one post-stage run before the screen is applied.
             sp(e, 104) = -100;
             RunPostStages(e, 0);
             ApplyScreenPattern(e, 13, 4, 100);
             TentBlur(e, 4, 0, 0);
             // Strength 40 and opacity 70 reach the copy-A smear unchanged.
             ReliefRecipe(e, ReliefType::kSmearCopyA, 4, 40, 19, 70, 0, 0);
         }},
    };
    for (const Case& c : cases) check(c);
}

// Each screen a glass can be pressed with is the screen pattern of the same
// look: 7 tack, 8 quilt, 9 grid, 10 triangle wave, 11 net, 12 horizontal
// block, 13 tilt block (the last of the fourteen).
TEST(DistortGlassScreens, EachItemPressesTheScreenPatternOfItsName) {
    // The list's seven entries in order, with the pattern number each must carry.
    const struct {
        const char* item;
        int32_t pattern;
    } screens[] = {{"lattice", 9},  {"cotton cloth", 8}, {"tack", 7},           {"triangle wave", 10},
                   {"net", 11},     {"horizontal tiles", 12}, {"sloping tiles", 13}};
    // The list must hold exactly these seven, so an added or dropped entry fails here before any
    // item is compared.
    ASSERT_EQ(countLabels(GlassScreenList), int32_t(std::size(screens)));
    for (size_t i = 0; i < std::size(screens); ++i) {
        EXPECT_STREQ(GlassScreenList[i].english, screens[i].item);
        EXPECT_EQ(GlassScreenList[i].value, screens[i].pattern) << screens[i].item;
        // Every pattern number must also fall below kScreenPatterns.
        EXPECT_LT(GlassScreenList[i].value, kScreenPatterns) << screens[i].item;
    }
}

// Every effect of the family, at its defaults on a small varied picture,
// changes the picture: none is a silent copy.
TEST_F(DistortGlassRecipes, EveryEffectChangesThePicture) {
    // 64 by 48, red rising with x, green with y and blue from the low byte of x × y, so no region
    // is flat.
    DibPtr picture = createDib32(64, 48, kDibNoFill);
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x)
            picture->row(y)[x] = 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | uint32_t((x * y) & 0xFF);
    // Every effect number the recipe tests cover; each must be available in the category before it
    // is recorded at its defaults.
    for (int32_t effect : {60, 61, 63, 64, 65, 66, 67, 69, 71, 72, 73, 74, 75, 76, 78, 79, 80, 81, 82, 83, 88, 89, 91}) {
        ASSERT_TRUE(distortCategory().available(effect)) << effect;
        record(panel, engine, kDistortCategory, effect, {});
        // Runs the recorded steps on the picture; a null result stops the test at that effect.
        const DibPtr out = ExecuteSteps(engine, picture.get());
        ASSERT_NE(out, nullptr) << effect;
        int32_t changed = 0;
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 64; ++x) changed += out->row(y)[x] != picture->row(y)[x];
        // More than a quarter of the pixels, over 768 of 3072, must differ from the input.
        EXPECT_GT(changed, 64 * 48 / 4) << effect << ": most of the picture should move";
    }
}

}  // namespace
}  // namespace kestrova
