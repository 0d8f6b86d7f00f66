// Recipes of the distortion effects' waves and folds.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortWaveRecipes{};

}  // namespace kestrova
