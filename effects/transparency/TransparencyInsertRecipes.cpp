// Recipes of the transparency effects: material inserted into the picture's transparent areas; effects 59..79.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyInsertRecipes{};

}  // namespace kestrova
