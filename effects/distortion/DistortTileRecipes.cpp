// Recipes of the distortion effects' polygon tilings and pattern tiles.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortTileRecipes{};

}  // namespace kestrova
