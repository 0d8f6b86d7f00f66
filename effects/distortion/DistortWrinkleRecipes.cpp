// Recipes of the distortion effects' wrinkles, streaks and frost crystals.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortWrinkleRecipes{};

}  // namespace kestrova
