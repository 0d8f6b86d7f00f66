// Recipes of the transparency effects' weaves, threads, frames, masking tape and the large format photo.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyFrameRecipes{};

}  // namespace kestrova
