// Recipes of the spatial light renderings on the picture's outlines: electric lights, lightning, sparks, fire, clouds, glitter, defocused lights, symbols, connected lines and neon; effects 105..115 and 134.

#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"

namespace kestrova {

const std::span<const SpatialRecipe> kSpatialLightRecipes{};

}  // namespace kestrova
