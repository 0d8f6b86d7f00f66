#include "effects/colour/ColourCategory.h"

#include "effects/colour/ColourRecipes.h"

namespace kestrova {

void ColourCategoryHandler(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t effect = panel.category().selected;
    if (effect < 0 || effect >= kColourEffectCount) return;
    if (panel.mode == kSetupMode) {
        defineEffect(panel, colourSetup(effect));
        return;
    }
    if (const Recipe recipe = colourRecipe(effect)) recipe(panel, engine);
}

bool colourEffectAvailable(int32_t effect) { return colourRecipe(effect) != nullptr; }

}  // namespace kestrova
