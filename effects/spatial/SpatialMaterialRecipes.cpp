// Recipes of the spatial material renderings on the picture's outlines: cracks, holes, lava, corrosion, rust, chandelier, ink stains, paving and black thread; effects 90, 93..96 and 116..119.

#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"

namespace kestrova {

const std::span<const SpatialRecipe> kSpatialMaterialRecipes{};

}  // namespace kestrova
