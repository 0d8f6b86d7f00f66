// Recipes of the distortion effects' noise tangles and liquids.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortTangleRecipes{};

}  // namespace kestrova
