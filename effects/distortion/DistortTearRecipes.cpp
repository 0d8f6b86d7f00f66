// Recipes of the distortion effects' missing glass, tears, burnt holes, page curl and shredder: effects 127..133.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortTearRecipes{};

}  // namespace kestrova
