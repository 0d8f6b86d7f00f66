// Recipes of the distortion effects' Droste map, iterations and declinations: effects 93..97, 106..108.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortIterateRecipes{};

}  // namespace kestrova
