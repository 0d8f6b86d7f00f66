// Recipes of the distortion effects' films, blobs, crumples, cracks and glasses on rendered noise: effects 60..91.

#include "effects/distortion/DistortRecipes.h"

namespace kestrova {

const std::span<const DistortRecipe> kDistortGlassRecipes{};

}  // namespace kestrova
