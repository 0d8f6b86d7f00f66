// Recipes of the transparency effects' balls, spheres, mirrors, jewels, coins, discs, planets and the loupe.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyBallRecipes{};

}  // namespace kestrova
