/*
 * Builds a category's table from effect number to recipe once, at construction, and sends the
 * panel's selected effect through it. The constructor fills one slot per setup row from the family
 * lists and throws std::logic_error on a bad claim. handle then either defines the effect's
 * parameters in setup mode, or runs the enable rule and the recipe.
 */
#include "effects/kit/EffectCategory.h"

#include <stdexcept>
#include <string>

namespace kestrova {

EffectCategory::EffectCategory(const char* name, std::span<const EffectSetup> setups,
                               std::initializer_list<RecipeFamily> families, EnableRule enableParameters)
    : setups_(setups), recipes_(setups.size(), nullptr), enableParameters_(enableParameters) {
    for (const RecipeFamily& family : families) {
        for (const RecipeEntry& entry : family) {
            const std::string effect = std::string(name) + " effect " + std::to_string(entry.effect);
            // The range check comes before the slot is indexed. With 10 setup rows, for example,
            // an entry for effect 10 throws instead of writing past the vector.
            if (entry.effect < 0 || entry.effect >= effectCount())
                throw std::logic_error(effect + " has a recipe but no setup row (the category has " +
                                       std::to_string(effectCount()) + " effects)");
            if (!entry.recipe) throw std::logic_error(effect + " is claimed by an empty recipe");
            Recipe& slot = recipes_[size_t(entry.effect)];
            if (slot) throw std::logic_error(effect + " is claimed by two recipes");
            slot = entry.recipe;
        }
    }
}

Recipe EffectCategory::recipe(int32_t effect) const {
    if (effect < 0 || effect >= effectCount()) return nullptr;
    return recipes_[size_t(effect)];
}

void EffectCategory::handle(CAdjustCtrl& panel, ImageEngine& engine) const {
    const int32_t effect = panel.category().selected;
    if (effect < 0 || effect >= effectCount()) return;
    if (panel.mode == kSetupMode) {
        defineEffect(panel, setup(effect));
        return;
    }
    if (enableParameters_) enableParameters_(panel, engine, effect);
    // The enable rule still runs for an effect with no recipe, but nothing is recorded for it.
    if (const Recipe run = recipe(effect)) run(panel, engine);
}

}  // namespace kestrova
