// The distortion effects' polygon tilings and pattern tiles: their recorded
// recipes at non-default parameters against the calls their descriptions
// give, and the tile list's values selecting the tiles they name.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/pattern/PolygonTiling.h"
#include "labels/DistortLists.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

class DistortTileRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

// Each case records one glass from the distortion category at the listed slider and list values,
// then compares that recording with the steps its lambda writes onto a fresh engine. The numbers
// in each lambda are the chosen values carried through.
TEST_F(DistortTileRecipes, GlassesRecordTheirTilesAndReliefFinishes) {
    struct Case {
        int32_t effect;
        const char* what;
        std::vector<Value> values;
        std::function<void(ImageEngine&)> expected;
    };
    const Case cases[] = {
        {86,
         "paving: the division and the list index to the tiling, 8 x strength to the smear",
         {V(L_division, 12), V(L_strengthDistortion, 30), V(L_opacity, 70), V(GlassPavingList, 6)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             SetBackground(e, -1);
             // The division of 12 and the list value of 6 reach the tiling unchanged and in that
             // order.
             PolygonTiling(e, 12, 6, 0);
             TentBlur(e, 4, 0, 0);
             ApplyColourOp(e, OpWord{156}, 100, 0);
             ApplyColourOp(e, OpWord{46}, 0, 127);
             ReliefRecipe(e, ReliefType::kCloudRipples, 4, 200, 1, 0, 0, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 0);
             // The smear's strength of 240 is 8 times the strength slider of 30. The opacity
             // slider of 70 arrives as the smear's fifth argument.
             ReliefRecipe(e, ReliefType::kSmear, 8, 240, 19, 70, 2, 1);
         }},
        {87,
         "adaptation line: the binary-line adaptive tiles of size x size, 10 x strength",
         {V(L_size, 40), V(L_strengthDistortion, 20), V(L_opacity, 60)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             // The size slider of 40 sets both tile dimensions.
             PatternTiles(e, 0x8000023, 40, 40, 100, 0, 0, 0);
             ApplyColourOp(e, OpWord{153}, 128, 0);
             TentBlur(e, 4, 0, 0);
             ApplyColourOp(e, OpWord{35}, -200, 0);
             ApplyColourOp(e, OpWord{46}, 0, 127);
             ReliefRecipe(e, ReliefType::kCloudRipples, 4, 200, 1, 0, 0, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 0);
             // Here the strength is scaled by 10 instead, so 20 becomes 200. Opacity 60 takes the
             // same place as in the paving.
             ReliefRecipe(e, ReliefType::kSmear, 4, 200, 19, 60, 2, 1);
         }},
        {90,
         "tile: the square pyramid's value as the tile word, grey background",
         {V(L_size, 36), V(L_strengthDistortion, 70), V(L_opacity, 40), V(GlassTileList, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetBackground(e, 0x808080);
             // List item 3 arrives as tile word 3. The next test pins that value as
             // kTileSquarePyramid.
             PatternTiles(e, 3, 36, 36, 100, 0, 0, 0);
             ReliefRecipe(e, ReliefType::kShade315, 2, 100, 18, 0, 0, 0);
             // Strength 70 and opacity 40 pass to the smear unscaled, unlike the two glasses
             // above.
             ReliefRecipe(e, ReliefType::kSmear, 4, 70, 19, 40, 0, 1);
         }},
        {90,
         "tile: the concave square",
         {V(GlassTileList, 1)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetBackground(e, 0x808080);
             // Only the list item is set, so the 48 tile size and the 50s in the smear come from
             // the effect's default sliders.
             PatternTiles(e, 1, 48, 48, 100, 0, 0, 0);
             ReliefRecipe(e, ReliefType::kShade315, 2, 100, 18, 0, 0, 0);
             ReliefRecipe(e, ReliefType::kSmear, 4, 50, 19, 50, 0, 1);
         }},
    };
    for (const Case& c : cases) {
        // The trace labels any mismatch with the effect number and description, because effect 90
        // appears twice.
        SCOPED_TRACE(std::to_string(c.effect) + " " + c.what);
        record(panel, engine, kDistortCategory, c.effect, c.values);
        expectSameRecording(engine, c.expected);
    }
}

// Each item of the glass tile list passes the tile word of the shape it
// names, and the four shapes give four different glasses.
TEST_F(DistortTileRecipes, TheTileListSelectsTheTilesItNames) {
    // These checks pin each list position to the named tile constant it carries.
    EXPECT_EQ(GlassTileList[0].value, kTileConcaveCircle);
    EXPECT_EQ(GlassTileList[1].value, kTileConcaveSquare);
    EXPECT_EQ(GlassTileList[2].value, kTileConcaveRhombus);
    EXPECT_EQ(GlassTileList[3].value, kTileSquarePyramid);
    const DibPtr picture = testing::variedPicture(64, 48);
    std::set<std::vector<uint32_t>> results;
    // Every item is recorded with size 32 and run on the same 64 by 48 picture. The set's insert
    // reports false when an item's pixels equal those of an earlier item.
    for (int32_t item = 0; item < 4; ++item) {
        record(panel, engine, kDistortCategory, 90, {V(GlassTileList, item), V(L_size, 32)});
        const DibPtr out = ExecuteSteps(engine, picture.get());
        // ASSERT stops the test here so that a null result is never dereferenced in pixelsOf.
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(results.insert(testing::pixelsOf(*out)).second) << "item " << item;
    }
}

}  // namespace
}  // namespace kestrova
