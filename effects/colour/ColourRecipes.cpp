/*
 * Finds a colour effect's recipe: numbers past the adjustment recipes index the look recipes from
 * zero, and any others give null.
 */
#include "effects/colour/ColourRecipes.h"

namespace kestrova {

Recipe colourRecipe(int32_t effect) {
    if (effect >= 0 && effect < int32_t(kAdjustmentRecipes.size())) return kAdjustmentRecipes[effect];
    effect -= int32_t(kAdjustmentRecipes.size());
    if (effect >= 0 && effect < int32_t(kLookRecipes.size())) return kLookRecipes[effect];
    return nullptr;
}

}  // namespace kestrova
