// Recipes of the spatial damage and repair filters: contour colour, jitter, glitch, DCT, rainbow, speckle, scratch and halftone noise, scan line removal and jaggy reduction; effects 76, 78, 79, 81..85, 87 and 88.

#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"

namespace kestrova {

const std::span<const SpatialRecipe> kSpatialDamageRecipes{};

}  // namespace kestrova
