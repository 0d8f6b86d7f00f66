// Recipes of the spatial pen and brush renderings: coloured pencils, water based pen, crayon, rainbow brush, brush strokes and adaptive mosaic, and XDoG; effects 69, 121..124, 129 and 130.

#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"

namespace kestrova {

const std::span<const SpatialRecipe> kSpatialPenRecipes{};

}  // namespace kestrova
