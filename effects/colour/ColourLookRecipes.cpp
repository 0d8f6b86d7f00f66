// Recipes of colour adjustment effects 46..73: sketches and photographic looks.

#include "effects/colour/ColourRecipes.h"

namespace kestrova {

const std::array<ColourRecipe, 28> kLookRecipes{};

}  // namespace kestrova
