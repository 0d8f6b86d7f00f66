#pragma once

// The run-mode recipes of the distortion effects: one small function per
// effect, named after it, that reads the panel's values and records the
// effect's steps on the engine. No distortion effect ends with a final
// compositing step.

#include <cstdint>
#include <span>

#include "effects/kit/RecipeKit.h"

namespace kestrova {

// A recipe and the effect number it realises.
struct DistortRecipe {
    int32_t effect;
    Recipe recipe;
};

// The built recipes by family: moves, rotations, perspective and polar
// mappings; lenses and twists; noise tangles and liquids; waves and folds;
// divisions, sections, wind and sways.
extern const std::span<const DistortRecipe> kDistortMapRecipes;
extern const std::span<const DistortRecipe> kDistortLensRecipes;
extern const std::span<const DistortRecipe> kDistortTangleRecipes;
extern const std::span<const DistortRecipe> kDistortWaveRecipes;
extern const std::span<const DistortRecipe> kDistortSectionRecipes;
extern const std::span<const DistortRecipe> kDistortGlassRecipes;
extern const std::span<const DistortRecipe> kDistortLatticeRecipes;
extern const std::span<const DistortRecipe> kDistortWrinkleRecipes;
extern const std::span<const DistortRecipe> kDistortShapeRecipes;
extern const std::span<const DistortRecipe> kDistortTileRecipes;
extern const std::span<const DistortRecipe> kDistortIterateRecipes;
extern const std::span<const DistortRecipe> kDistortDivisionRecipes;
extern const std::span<const DistortRecipe> kDistortTearRecipes;

// The recipe of effect 0..133, or null while it is not built.
Recipe distortRecipe(int32_t effect);

}  // namespace kestrova
