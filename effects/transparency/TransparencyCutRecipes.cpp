// Recipes of the transparency effects that make parts of the picture
// transparent: effects 0..7.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyCutRecipes{};

}  // namespace kestrova
