#include "effects/colour/ColourCategory.h"

namespace kestrova {

void ColourCategoryHandler(CAdjustCtrl& panel, ImageEngine&) {
    const int32_t effect = panel.category().selected;
    if (effect < 0 || effect >= kColourEffectCount) return;
    if (panel.mode == kSetupMode) {
        defineEffect(panel, colourSetup(effect));
        return;
    }
    // Run mode: the recipes are not built yet, so none of the effects is
    // offered as available and nothing is recorded.
}

bool colourEffectAvailable(int32_t) { return false; }

}  // namespace kestrova
