// Recipes of the distortion effects' random lenses, divisions, extrusions, duplicates, radial synthesis and tiles: effects 113..125.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortDivisionRecipes{};

}  // namespace kestrova
