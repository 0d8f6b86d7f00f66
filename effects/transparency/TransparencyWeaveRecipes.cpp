// Recipes of the transparency effects' plain weave, black thread and masking tape.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyWeaveRecipes{};

}  // namespace kestrova
