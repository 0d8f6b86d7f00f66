/*
 * Builds the colour category once, on first call, from its setup rows and both recipe families.
 */
#include "effects/colour/ColourCategory.h"

#include "effects/colour/ColourRecipes.h"

namespace kestrova {

const EffectCategory& colourCategory() {
    static const EffectCategory category{"colour", kColourSetups, {kColourAdjustmentRecipes, kColourLookRecipes}};
    return category;
}

}  // namespace kestrova
