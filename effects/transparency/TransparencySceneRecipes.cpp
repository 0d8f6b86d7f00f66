// Recipes of the transparency effects' curtains, fences, pipes, blinds, go board, candle light, bubbles, stains, webs, plants and trees.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencySceneRecipes{};

}  // namespace kestrova
