// Recipes of the transparency effects' inserted sparks and freezing.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyCrystalRecipes{};

}  // namespace kestrova
