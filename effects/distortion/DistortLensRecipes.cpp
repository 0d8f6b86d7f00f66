// Recipes of the distortion effects' lenses and twists.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortLensRecipes{};

}  // namespace kestrova
