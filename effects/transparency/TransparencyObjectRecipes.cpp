// Recipes of the transparency effects: the picture cut into contours, tilings, stamps, frames, balls and other objects;
// effects 13..58.

#include "effects/transparency/TransparencyRecipes.h"

namespace kestrova {

const std::span<const TransparencyRecipe> kTransparencyObjectRecipes{};

}  // namespace kestrova
