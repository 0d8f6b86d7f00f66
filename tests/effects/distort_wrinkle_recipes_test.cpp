// The wrinkles, films, stone grains and frost of the distortion category and
// the sparks and frost the transparency category inserts: each recipe's
// recording at parameters away from its defaults, against the steps written
// out by hand with the words the effects' descriptions give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyCategory.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/pattern/FrostCrystals.h"
#include "engine/primitives/pattern/StreakPattern.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/warp/DiagonalWrinkles.h"
#include "engine/primitives/warp/WrinkleFold.h"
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

using testing::V;
using testing::Value;

// Each case holds the category and effect numbers that select the recipe, the non-default values
// to set, and byHand, which writes the expected steps onto an engine.
struct Case {
    int32_t category;
    int32_t effect;
    const char* what;
    std::vector<Value> values;
    std::function<void(ImageEngine&)> byHand;
};

// A StageParams or InputAdjustments word by its number.
void sp(ImageEngine& e, int32_t word, int32_t value) { e.run.pendingStageParams[size_t(word)] = value; }
// Both helpers only fill the engine's pending arrays. Each case follows them with RunPostStages or
// CommitInputAdjustments, and the test then checks that nothing is left pending.
void ia(ImageEngine& e, int32_t word, int32_t value) { e.run.pendingInputAdjustments[size_t(word)] = value; }

// A frost layer of the freezing: drawn, cut at 128 and inverted.
void frostLayer(ImageEngine& e, int32_t size) {
    // The size is the third argument. Both stage words must be in place before RunPostStages(e,
    // 0), which applies them to this layer alone.
    FrostCrystals(e, 0, 8, size, 0, 0);
    sp(e, 113, 128);
    sp(e, 119, 255);
    RunPostStages(e, 0);
}

// The three frost layers both freezing effects lay down, screened together,
// thickened, cut at 100 and inverted.
void frozenLayers(ImageEngine& e) {
    // The layers shrink from size 15 to 10 to 5. Op 180 comes before each later layer, and op
    // 0x10000011 mixes that layer in at 66 and then 33.
    frostLayer(e, 15);
    ApplyColourOp(e, OpWord{180}, 100, 0);
    frostLayer(e, 10);
    ApplyColourOp(e, OpWord{0x10000011}, 66, 0);
    ApplyColourOp(e, OpWord{180}, 100, 0);
    frostLayer(e, 5);
    ApplyColourOp(e, OpWord{0x10000011}, 33, 0);
    MaximumFilter(e, 0, 100);
    ApplyColourOp(e, OpWord{153}, 100, 0);
    ApplyColourOp(e, OpWord{156}, 100, 0);
}

// A function builds the case list so that ValuesIn can copy a vector of cases that hold
// std::function members.
std::vector<Case> cases() {
    return {
        {2, 58, "wrinkles: a quarter of the dose, truncated, negated",
         {V(L_division, 7), V(L_dose, 70), V(L_random, 3)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // Across these cases the seed is 113 times the random slider: 2 gives 226, 3 gives
             // 339 and 9 gives 1017.
             SetSeed(e, 339);
             // A dose of 70 gives a quarter of 17.5. That is truncated to 17 and negated to -17.
             WrinkleFold(e, 7, -17, 0);
         }},
        {2, 59, "diagonal wrinkles rise from the lower left",
         {V(L_division, 20), V(L_dose, 60), V(L_contrast, 80), V(L_random, 4)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 452);
             // Division, dose and contrast pass through in slider order, followed by a fixed 1.
             DiagonalWrinkles(e, 20, 60, 80, 1);
         }},
        {2, 62, "film: the list index added to the streak word, the sliders in place",
         {V(L_size, 150), V(L_ratio, 40), V(L_interval, 24), V(L_range, 90), V(L_strengthDistortion, 7),
          V(L_opacity, 60), V(L_random, 2), V(StreakLayoutList, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 226);
             // StreakLayoutList item 3 added to 0x28000000 gives 0x28000003. Size 150, ratio 40,
             // interval 24 and range 90 follow in slider order.
             StreakPattern(e, 0x28000003, 150, 40, 24, 0x800080, 90, 0);
             WindowMean(e, 2, -100, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{35}, 200, 0);
             WindowMean(e, 4, -100, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{35}, 200, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             LensGrid(e, int32_t(0x80000001u), 0, 4, 10, 0);
             ReliefRecipe(e, ReliefType::kShade315, 8, 20, 8, 0, 0, 0);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             // Strength 7 and opacity 60 reach the smear unscaled.
             ReliefRecipe(e, ReliefType::kSmear, 4, 7, 8, 60, 0, 1);
         }},
        {2, 68, "stone grains: frost of the size, speckled, overlaid on the saved line",
         {V(L_size, 60), V(L_strengthDistortion, 3), V(L_opacity, 70), V(L_random, 9)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 1017);
             // The size slider of 60 sets the frost crystal size.
             FrostCrystals(e, 0, 8, 60, 0, 0);
             MinimumFilter(e, 4, 100);
             ApplyColourOp(e, OpWord{182}, 100, 0);
             // Three stage words are set to 100 and applied together by the one RunPostStages call
             // that follows.
             sp(e, 170, 100);
             sp(e, 171, 100);
             sp(e, 172, 100);
             RunPostStages(e, 0);
             ApplyColourOp(e, OpWord{0x4000012}, 50, 0);
             ReliefRecipe(e, ReliefType::kShade315, 8, 100, 167, 0, 0, 0);
             // Strength 3 and opacity 70 go to the final smear.
             ReliefRecipe(e, ReliefType::kSmear, 4, 3, 19, 70, 0, 1);
         }},
        {2, 77, "freezing: three frost layers screened, copy B smeared, the light by concentration",
         {V(L_blur, 30), V(L_strengthDistortion, 40), V(L_concentration, 70), V(L_random, 5)},
         [](ImageEngine& e) {
             // Here the seed is recorded before UseSourceAlpha, and the comparison is of the
             // recorded steps, so this order must be kept.
             SetSeed(e, 565);
             UseSourceAlpha(e);
             KeepCopyA(e);
             KeepCopyB(e);
             // The blur slider of 30 becomes the tent radius.
             TentBlur(e, 30, 2, 0);
             ApplyColourOp(e, OpWord{181}, 100, 0);
             frozenLayers(e);
             ApplyColourOp(e, OpWord{45}, 64, 128);
             TentBlur(e, 2, 0, 0);
             SetNeighbourhood(e, 1, 1, 100, 38, 0, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             ApplyColourOp(e, OpWord{1}, 0, 0);
             BoxBlur(e, 2, -99, 0, 0, 0);
             // The strength slider of 40 becomes the smudge amount.
             SmudgeDisplace(e, 40, 0x40000000);
             // The concentration slider of 70 sets the final light op.
             ApplyColourOp(e, OpWord{0x22000016}, 70, 0);
         }},
        {2, 105, "random iteration: the whole dose",
         {V(L_division, 3), V(L_dose, 90), V(L_random, 6)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 678);
             // Unlike effect 58, the whole dose of 90 passes without being quartered or negated.
             WrinkleFold(e, 3, 90, 0);
         }},
        {3, 66, "sparks: the colour word of hue -1 is 359 high, the blend by the list",
         {V(L_range, 8), V(L_size, 180), V(L_scattering, 20), V(L_interval, 24), V(L_illuminance, 40), V(L_hue, -1),
          V(L_saturation, 30), V(L_value, 60), V(L_opacity, 70), V(L_random, 3), V(CompositingList, 5)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             SetSeed(e, 339);
             UseAlpha(e);
             // The input adjustment word is set and committed before any blur, so the blur works
             // on the adjusted input.
             ia(e, 1, 1);
             CommitInputAdjustments(e);
             TentBlur(e, 8, 0, 0);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             // Size 180, scattering 20 and interval 24 fill the streak arguments. The pattern is
             // drawn twice with the same word.
             StreakPattern(e, 0x28000000, 180, 20, 24, 0xc000ff, 0, 0);
             WindowMean(e, 1, -75, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             StreakPattern(e, 0x28000000, 180, 20, 24, 0xc000ff, 0, 0);
             WindowMean(e, 1, -75, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{0x1000000c}, 100, 0);
             BoxBlur(e, 8, -100, 0, 0, 0);
             // The illuminance slider of 40 sets both of these ops.
             ApplyColourOp(e, OpWord{17}, 40, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{17}, 40, 0);
             sp(e, 146, 0x1676400);
             // Hue -1 wraps to 359 (0x167) in the top bits. Saturation 30 (0x1E) and value 60
             // (0x3C) fill the two lower bytes, which gives 0x1671E3C.
             sp(e, 147, 0x1671E3C);
             sp(e, 148, 0x1676464);
             sp(e, 154, 12);
             sp(e, 103, 200);
             RunPostStages(e, 0);
             // CompositingList item 5 picks the blend, and the opacity slider of 70 is its amount.
             composeResult(e, 5, 70, 0x40000000);
             ApplyColourOp(e, OpWord{177}, 100, 0);
         }},
        {3, 77, "inserted frost: the mask's edge screened on, the light by opacity",
         {V(L_strengthDistortion, 30), V(L_opacity, 50), V(L_random, 2)},
         [](ImageEngine& e) {
             // Random 2 gives seed 226, the same rule as in the distortion cases.
             SetSeed(e, 226);
             UseAlpha(e);
             KeepCopyA(e);
             KeepCopyB(e);
             CopyInputToOutput(e, {});
             ApplyColourOp(e, OpWord{177}, 100, 0);
             ApplyColourOp(e, OpWord{181}, 100, 0);
             frozenLayers(e);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             ApplyColourOp(e, OpWord{0x40100001}, 0, 0);
             ia(e, 1, 1);
             CommitInputAdjustments(e);
             WindowMean(e, 1, -75, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{156}, 100, 0);
             ApplyColourOp(e, OpWord{0x10000011}, 100, 0);
             ApplyColourOp(e, OpWord{45}, 64, 128);
             TentBlur(e, 2, 0, 0);
             SetNeighbourhood(e, 1, 1, 100, 38, 0, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             ApplyColourOp(e, OpWord{1}, 0, 0);
             BoxBlur(e, 2, -99, 0, 0, 0);
             // The strength slider of 30 becomes the smudge amount, as blur strength does in the
             // freezing above.
             SmudgeDisplace(e, 30, 0x40000000);
             // Here the light comes from the opacity slider of 50, where the freezing used its
             // concentration.
             ApplyColourOp(e, OpWord{0x22000016}, 50, 0);
             ApplyColourOp(e, OpWord{177}, 100, 0);
         }},
    };
}

class WrinkleRecipes : public ::testing::TestWithParam<Case> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(WrinkleRecipes, RecordTheStepsOfTheirDescription) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.what);
    testing::record(panel, engine, c.category, c.effect, c.values);
    testing::expectSameRecording(engine, c.byHand);
    // This check catches a recipe that sets stage or input words without a later call that applies
    // them.
    testing::expectNothingPending(engine);
}

// Effect 77 exists in both category 2 and category 3, so the generated name needs the category
// number to stay unique.
INSTANTIATE_TEST_SUITE_P(Effects, WrinkleRecipes, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "category" + std::to_string(info.param.category) + "_effect" +
                                    std::to_string(info.param.effect);
                         });

}  // namespace
}  // namespace kestrova
