// Recipes of the distortion effects' trigonometric iterations, lattices, rough stone, synthesis, kaleidoscope, missing blocks and torn pieces.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortLatticeRecipes{};

}  // namespace kestrova
