// Recipes of the transparency effects' Voronoi cells, connecting spheres and inserted shapes.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyShapeRecipes{};

}  // namespace kestrova
