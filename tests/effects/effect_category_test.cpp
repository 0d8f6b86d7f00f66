// The one shape of every category: setup rows and (effect, recipe) entries
// make a category; an effect claimed twice or beyond the rows is refused by
// name; every built effect of the catalog is claimed exactly once.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "effects/EffectCatalog.h"
#include "effects/colour/ColourCategory.h"
#include "effects/colour/ColourRecipes.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/distortion/DistortRecipes.h"
#include "effects/spatial/SpatialCategory.h"
#include "effects/spatial/SpatialRecipes.h"
#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"
#include "labels/ParameterLabels.h"

namespace kestrova {
namespace {

// A test category of two effects: one slider each, a recipe for the first.
constexpr EffectSetup kTestSetups[] = {{.sliders = {S(L_radius, 1, 9, 3, 1)}},
                                       {.sliders = {S(L_dose, 0, 100, 50, 10)}}};

// The recipe's only output besides its steps is this global, which the test reads after
// activation.
int32_t recordedRadius = 0;
void TestRecipe(CAdjustCtrl& panel, ImageEngine& engine) {
    // The recipe reads the radius slider through Panel at activation time, so it sees the value
    // set just before.
    recordedRadius = Panel{panel}(L_radius);
    // This records exactly one step, which the test's step count relies on.
    CopyInputToOutput(engine, {});
}
// Each entry pairs an effect index with its recipe. The two arrays below are invalid on purpose:
// one claims effect 0 a second time, the other claims effect 2 when kTestSetups has only rows 0
// and 1.
constexpr RecipeEntry kTestRecipes[] = {{0, TestRecipe}};
constexpr RecipeEntry kClaimsTheFirstAgain[] = {{0, TestRecipe}};
constexpr RecipeEntry kClaimsBeyondTheRows[] = {{2, TestRecipe}};

const EffectCategory& testCategory() {
    // The function-local static builds the category once. Its constructor checks the entries, as
    // the refusal test below shows.
    static const EffectCategory category{"test", kTestSetups, {kTestRecipes}};
    return category;
}

TEST(EffectCategory, OneSetupRowAndOneRecipeEntryMakeAnEffect) {
    // The catalog is copied and only slot 4's handler and availability are replaced, so the test
    // category is reached as category 4.
    std::array<CategoryRecord, kCategories> catalog = effectCatalog();
    catalog[4].handler = HandleCategory<testCategory>;
    catalog[4].available = CategoryEffectAvailable<testCategory>;
    CAdjustCtrl panel;
    ImageEngine engine;
    panel.initCatalog(catalog);
    panel.selectCategory(4);
    EXPECT_TRUE(panel.effectAvailable(4, 0));
    EXPECT_FALSE(panel.effectAvailable(4, 1));  // a row without a recipe is not built

    panel.selectEffect(engine, 0);
    const ParamSlot& slider = panel.slotAt(0, kSlotLabel);
    ASSERT_TRUE(slider.defined);
    EXPECT_EQ(slider.label, &L_radius);
    EXPECT_EQ(slider.defaultValue, 3);
    // The default of 3 is replaced with 7 so that the read-back proves the current value was used
    // and not the default.
    panel.setParamValue(slider, 7);
    // Resetting the run first means the count below holds only this activation's steps: the single
    // copy from TestRecipe.
    engine.resetRun();
    panel.activateEffect(engine);
    EXPECT_EQ(recordedRadius, 7);
    EXPECT_EQ(engine.run.steps.count, 1);

    panel.selectEffect(engine, 1);
    engine.resetRun();
    panel.activateEffect(engine);
    // Effect 1 has a setup row but no recipe, so activating it records no step.
    EXPECT_EQ(engine.run.steps.count, 0);
}

TEST(EffectCategory, RefusesAnEffectClaimedTwiceOrBeyondItsRows) {
    struct Case {
        std::initializer_list<RecipeFamily> families;
        std::string message;
    };
    const Case cases[] = {
        {{kTestRecipes, kClaimsTheFirstAgain}, "test effect 0 is claimed by two recipes"},
        {{kTestRecipes, kClaimsBeyondTheRows},
         "test effect 2 has a recipe but no setup row (the category has 2 effects)"},
    };
    for (const Case& c : cases) {
        try {
            EffectCategory category{"test", kTestSetups, c.families};
            // Construction must throw. Reaching this line means the invalid families were
            // accepted.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::logic_error& refused) {
            // The whole message is compared, including the category name and the row count of 2.
            EXPECT_EQ(refused.what(), c.message);
        }
    }
}

TEST(EffectCategory, EveryBuiltEffectOfTheCatalogIsClaimedExactlyOnce) {
    // Building a category refuses a second claim, so counting the built
    // effects against the entries of its families finds any entry lost.
    struct Built {
        const EffectCategory& (*category)();
        std::initializer_list<RecipeFamily> families;
        int32_t effects;
    };
    const Built built[] = {
        {colourCategory, {kColourAdjustmentRecipes, kColourLookRecipes}, kColourEffectCount},
        {spatialCategory,
         {kSpatialBlurRecipes, kSpatialEdgeRecipes, kSpatialAlgorithmRecipes, kSpatialContourRecipes,
          kSpatialNoiseRecipes, kSpatialDamageRecipes, kSpatialLightRecipes, kSpatialMaterialRecipes,
          kSpatialPenRecipes},
         kSpatialEffectCount},
        {distortCategory,
         {kDistortMapRecipes, kDistortLensRecipes, kDistortTangleRecipes, kDistortWaveRecipes, kDistortSectionRecipes,
          kDistortGlassRecipes, kDistortLatticeRecipes, kDistortWrinkleRecipes, kDistortShapeRecipes,
          kDistortTileRecipes, kDistortIterateRecipes, kDistortDivisionRecipes, kDistortTearRecipes},
         kDistortEffectCount},
        {transparencyCategory,
         {kTransparencyCutRecipes, kTransparencyEraseRecipes, kTransparencyObjectRecipes, kTransparencyInsertRecipes,
          kTransparencyCrystalRecipes, kTransparencyShapeRecipes, kTransparencyTileRecipes, kTransparencyFrameRecipes,
          kTransparencyBallRecipes, kTransparencySceneRecipes, kTransparencyPatternRecipes, kTransparencyNatureRecipes,
          kTransparencyWeaveRecipes},
         kTransparencyEffectCount},
    };
    for (const Built& b : built) {
        const EffectCategory& category = b.category();
        EXPECT_EQ(category.effectCount(), b.effects);
        size_t entries = 0, available = 0;
        for (const RecipeFamily& family : b.families) entries += family.size();
        // available returns a bool, which is added as 0 or 1.
        for (int32_t effect = 0; effect < category.effectCount(); ++effect) available += category.available(effect);
        // Fewer available effects than entries shows an entry lost. A second claim would already
        // have failed at construction.
        EXPECT_EQ(available, entries) << b.effects;
    }
}

}  // namespace
}  // namespace kestrova
