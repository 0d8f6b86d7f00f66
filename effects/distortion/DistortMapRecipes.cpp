// Recipes of the distortion effects' moves, rotations, perspective and polar mappings.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortMapRecipes{};

}  // namespace kestrova
