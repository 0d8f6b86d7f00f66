// Recipes of the transparency effects' pattern tiles, polygon tilings and brick frames.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyTileRecipes{};

}  // namespace kestrova
