// Recipes of colour adjustment effects 0..45.

#include "effects/colour/ColourRecipes.h"

namespace kestrova {

const std::array<ColourRecipe, 46> kAdjustmentRecipes{};

}  // namespace kestrova
