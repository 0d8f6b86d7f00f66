#pragma once

// The run-mode recipes of the colour adjustment effects: one small function
// per effect, named after it, that reads the panel's values and records the
// effect's steps on the engine.

#include "effects/kit/EffectCategory.h"

namespace kestrova {

// The built recipes by family: effects 0..45 (adjustments, tones, channels,
// vignettes) and 46..73 (sketches and photographic looks).
extern const RecipeFamily kColourAdjustmentRecipes;
extern const RecipeFamily kColourLookRecipes;

}  // namespace kestrova
