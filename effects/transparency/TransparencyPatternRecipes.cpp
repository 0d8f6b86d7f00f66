// Recipes of the transparency effects' inserted patterns, scattered and tinted dots.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyPatternRecipes{};

}  // namespace kestrova
