// Recipes of the transparency effects' candle light, soap bubbles, stains, spider web, plants and trees.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyNatureRecipes{};

}  // namespace kestrova
