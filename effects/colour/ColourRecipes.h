#pragma once

// The run-mode recipes of the colour adjustment effects: one small function
// per effect, named after it, that reads the panel's values and records the
// effect's steps on the engine.

#include <array>
#include <cstdint>

#include "effects/kit/RecipeKit.h"

namespace kestrova {

// Effects 0..45 (adjustments, tones, channels, vignettes) and 46..73 (sketches
// and photographic looks); null where a recipe is not built yet.
extern const std::array<Recipe, 46> kAdjustmentRecipes;
extern const std::array<Recipe, 28> kLookRecipes;

// The recipe of effect 0..73, or null.
Recipe colourRecipe(int32_t effect);

}  // namespace kestrova
