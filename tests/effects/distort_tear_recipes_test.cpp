// The distortion effects that break the picture like a material (missing
// glass, tears, burnt holes, page curl, shredder): each recipe's recording at
// non-default parameters, against the same steps and run settings recorded
// by hand from the effects' descriptions, packed words written out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/primitives/tear/BurntHoles.h"
#include "engine/primitives/tear/MissingGlass.h"
#include "engine/primitives/tear/PageCurl.h"
#include "engine/primitives/tear/Shredder.h"
#include "engine/primitives/tear/TearStrips.h"
#include "engine/primitives/tear/TearUp.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using testing::V;
using testing::Value;

// One distortion recipe check. The category is fixed to the distortion one for every case.
struct Case {
    int32_t effect;
    const char* what;
    std::vector<Value> values;
    std::function<void(ImageEngine&)> expected;
    // Only the missing-glass case sets picked. It is passed to the recording as its last argument,
    // and the other cases record with it false.
    bool picked = false;
};

class DistortTearRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    // Besides matching the hand recording, each case must leave no pending input or stage settings
    // behind after recording.
    void check(const Case& c) {
        SCOPED_TRACE(std::to_string(c.effect) + " (" + c.what + ")");
        testing::record(panel, engine, kDistortCategory, c.effect, c.values, c.picked);
        testing::expectSameRecording(engine, c.expected);
        testing::expectNothingPending(engine);
    }
};

TEST_F(DistortTearRecipes, EachRecordsItsStepsWithItsWordsAndSettings) {
    const Case cases[] = {
        {127, "glass broken from the picked point, then its edges bevelled",
         {V(L_division, 7), V(L_dose, 35), V(L_random, 3)},
         [](ImageEngine& e) {
             UseAlpha(e);
             KeepCopyA(e);
             // Random 3 gives seed 339. Division 7 and dose 35 go to MissingGlass unchanged.
             SetSeed(e, 339);
             MissingGlass(e, 7, 35);
             ReliefRecipe(e, ReliefType::kInnerBevel, 2, 100, 1, 0, 0, 0);
         },
         true},
        {129, "torn from top to bottom",
         {V(L_interval, 40), V(L_random, 2)},
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 226);
             TearUp(e, 40);
             ReliefRecipe(e, ReliefType::kInnerBevel, 2, 100, 1, 0, 0, 0);
         }},
        {129, "torn from side to side: the tear runs over columns first",
         {V(L_interval, 100), V(L_random, 0), V(L_processHorizontal, 1)},
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 0);
             // Processing horizontally adds column-first order before the tear. Interval 100 goes
             // in as given.
             SetColumnsFirst(e);
             TearUp(e, 100);
             ReliefRecipe(e, ReliefType::kInnerBevel, 2, 100, 1, 0, 0, 0);
         }},
        {130, "one step per strip over a transparent background",
         {V(L_division, 3), V(L_angle, 45), V(L_random, 1)},
         [](ImageEngine& e) {
             // The strips keep copy A before choosing alpha, the reverse of the other recipes, and
             // that order is compared too.
             KeepCopyA(e);
             UseAlpha(e);
             SetBackground(e, -1);
             SetSeed(e, 113);
             // Division 3 gives one call for each strip index 0, 1 and 2. All share the angle 45.
             TearStrips(e, 3, 0, 45);
             TearStrips(e, 3, 1, 45);
             TearStrips(e, 3, 2, 45);
         }},
        {131, "hue -1 wraps into the packed colour",
         {V(L_size, 80), V(L_strengthDistortion, 30), V(L_hue, -1), V(L_saturation, 20), V(L_value, 70)},
         [](ImageEngine& e) {
             SetColumnsFirst(e);
             KeepCopyA(e);
             UseAlpha(e);
             // (-1 << 16) + (20 << 8) + 70 + 0x1680000
             BurntHoles(e, 80, 30, 0x1671446);
         }},
        {131, "flames: a second pass over the same holes",
         {V(L_size, 200), V(L_strengthDistortion, 0), V(L_hue, 210), V(L_saturation, 50), V(L_value, 100),
          V(L_depictionFlames, 1)},
         [](ImageEngine& e) {
             SetColumnsFirst(e);
             KeepCopyA(e);
             UseAlpha(e);
             // (210 << 16) + (50 << 8) + 100 + 0x1680000
             BurntHoles(e, 200, 0, 0x23A3264);
             // The flames pass repeats the same size, strength and colour with kBurntHoleFlames
             // ORed into the colour word.
             BurntHoles(e, 200, 0, 0x23A3264 | kBurntHoleFlames);
         }},
        {132, "dose and ratio passed as they stand",
         {V(L_dose, 70), V(L_ratio, 30)},
         [](ImageEngine& e) {
             UseAlpha(e);
             PageCurl(e, 70, 30);
         }},
        {133, "four layers seeded 113 apart above 113 x random, rows only",
         {V(L_interval, 5), V(L_strengthDistortion, 60), V(L_random, 4)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // The fixed orientation keeps the shredding to rows, and the background -1 is set
             // before the layers.
             SetFixedOrientation(e);
             SetBackground(e, -1);
             // Random 4 gives 113 x 4 = 452. The layers then take 452 + 113 = 565, 678, 791 and
             // 904.
             Shredder(e, 5, 60, 565);
             Shredder(e, 5, 60, 678);
             Shredder(e, 5, 60, 791);
             Shredder(e, 5, 60, 904);
         }},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace kestrova
