/*
 * Maps a distortion effect number to its recipe through a table that is filled once, on first
 * call, from the thirteen recipe families. Numbers outside 0..kDistortEffectCount-1 give nullptr.
 */
#include "effects/distortion/DistortRecipes.h"

#include <array>

#include "effects/distortion/DistortCategory.h"

namespace kestrova {

Recipe distortRecipe(int32_t effect) {
    static const std::array<Recipe, kDistortEffectCount> table = [] {
        // Value-initialised, so any number that no family lists stays nullptr. A number listed
        // twice keeps the later family's recipe.
        std::array<Recipe, kDistortEffectCount> recipes{};
        for (auto family : {kDistortMapRecipes, kDistortLensRecipes, kDistortTangleRecipes, kDistortWaveRecipes,
                            kDistortSectionRecipes, kDistortGlassRecipes, kDistortLatticeRecipes,
                            kDistortWrinkleRecipes, kDistortShapeRecipes, kDistortTileRecipes, kDistortIterateRecipes,
                            kDistortDivisionRecipes, kDistortTearRecipes})
            for (const DistortRecipe& entry : family) recipes[size_t(entry.effect)] = entry.recipe;
        return recipes;
    }();
    if (effect < 0 || effect >= kDistortEffectCount) return nullptr;
    return table[size_t(effect)];
}

}  // namespace kestrova
