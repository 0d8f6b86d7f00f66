#pragma once

// The shape every category of effects takes. A category supplies its setup
// rows (one per effect, in effect order), its recipes as lists of (effect,
// recipe) entries from its family files, and optionally a rule that greys out
// the parameters that do not act at the current settings; EffectCategory does
// the rest:
//
//   const EffectCategory& spatialCategory() {
//       static const EffectCategory category{"spatial", kSpatialSetups,
//                                            {kSpatialBlurRecipes, kSpatialEdgeRecipes, ...}, EnableParameters};
//       return category;
//   }
//
// An effect counts as built only when a recipe claims it, so a setup row
// without a recipe is shown dimmed rather than offered as a silent copy of
// the picture.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "effects/kit/RecipeKit.h"
#include "framework/EffectSetup.h"

namespace kestrova {

// A recipe and the effect number it realises.
struct RecipeEntry {
    int32_t effect;
    Recipe recipe;
};

// The entries of one family file.
using RecipeFamily = std::span<const RecipeEntry>;

// Greys out the parameters of `effect` that do not act at the current
// settings (run mode, before the recipe records).
using EnableRule = void (*)(CAdjustCtrl& panel, const ImageEngine& engine, int32_t effect);

class EffectCategory {
public:
    // Throws std::logic_error naming the category and the effect when a recipe
    // claims an effect outside the setup rows or one that another recipe
    // already claims.
    EffectCategory(const char* name, std::span<const EffectSetup> setups, std::initializer_list<RecipeFamily> families,
                   EnableRule enableParameters = nullptr);

    int32_t effectCount() const { return int32_t(setups_.size()); }
    const EffectSetup& setup(int32_t effect) const { return setups_[size_t(effect)]; }

    // The recipe of `effect`, or null while it is not built (or out of range).
    Recipe recipe(int32_t effect) const;
    bool available(int32_t effect) const { return recipe(effect) != nullptr; }

    // The category's handler: setup mode defines the selected effect's
    // parameters; run mode greys out what does not act and records the recipe.
    void handle(CAdjustCtrl& panel, ImageEngine& engine) const;

private:
    std::span<const EffectSetup> setups_;
    std::vector<Recipe> recipes_;
    EnableRule enableParameters_;
};

// The plain functions a CategoryRecord of the catalog holds, for the category
// `category()` returns.
template <const EffectCategory& (*category)()>
void HandleCategory(CAdjustCtrl& panel, ImageEngine& engine) {
    category().handle(panel, engine);
}
template <const EffectCategory& (*category)()>
bool CategoryEffectAvailable(int32_t effect) {
    return category().available(effect);
}

}  // namespace kestrova
