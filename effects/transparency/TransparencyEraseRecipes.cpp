// Recipes of the transparency effects: the picture erased by brush strokes, clouds, splashes, peeling and contours;
// effects 8..12.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyEraseRecipes{};

}  // namespace kestrova
