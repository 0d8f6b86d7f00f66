/*
 * Maps a spatial effect number to the function that records its steps, and blends a finished
 * result by the panel's compositing choice. spatialRecipe merges the nine recipe families into one
 * table indexed by effect number. composeSpatialResult passes the panel's compositing choice on to
 * composeResult.
 */
#include "effects/spatial/SpatialRecipes.h"

#include <array>

#include "effects/spatial/SpatialCategory.h"
#include "labels/CompositingList.h"

namespace kestrova {

// The table is a function-local static, so it is built once, on the first call. Each family entry
// is written to the slot of its effect number; a later family overwrites an earlier one that uses
// the same number, and numbers that no family lists keep a value-initialised Recipe. For example,
// 86 yields ImageStabilization from kSpatialNoiseRecipes.
Recipe spatialRecipe(int32_t effect) {
    static const std::array<Recipe, kSpatialEffectCount> table = [] {
        std::array<Recipe, kSpatialEffectCount> recipes{};
        for (auto family : {kSpatialBlurRecipes, kSpatialEdgeRecipes, kSpatialAlgorithmRecipes, kSpatialContourRecipes,
                            kSpatialNoiseRecipes, kSpatialDamageRecipes, kSpatialLightRecipes,
                            kSpatialMaterialRecipes, kSpatialPenRecipes})
            for (const SpatialRecipe& entry : family) recipes[size_t(entry.effect)] = entry.recipe;
        return recipes;
    }();
    // kSpatialEffectCount is 139, as the setup table's static_assert requires, so -1 or 139
    // returns nullptr here before any indexing.
    if (effect < 0 || effect >= kSpatialEffectCount) return nullptr;
    return table[size_t(effect)];
}

// amount and bits pass through unchanged. Only the mode comes from the panel, as the index of the
// item selected in CompositingList.
void composeSpatialResult(CAdjustCtrl& panel, ImageEngine& engine, int32_t amount, int32_t bits) {
    composeResult(engine, Panel{panel}.list(CompositingList), amount, bits);
}

}  // namespace kestrova
