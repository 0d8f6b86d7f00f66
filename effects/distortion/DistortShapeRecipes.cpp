// Recipes of the distortion effects' rendered shapes, Voronoi cells and glass templates.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortShapeRecipes{};

}  // namespace kestrova
