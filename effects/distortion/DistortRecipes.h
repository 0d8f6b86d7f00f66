#pragma once

// The run-mode recipes of the distortion effects: one small function per
// effect, named after it, that reads the panel's values and records the
// effect's steps on the engine. No distortion effect ends with a final
// compositing step.

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

// The built recipes by family: moves, rotations, perspective and polar
// mappings; lenses and twists; noise tangles and liquids; waves and folds;
// divisions, sections, wind and sways.
extern const RecipeFamily kDistortMapRecipes;
extern const RecipeFamily kDistortLensRecipes;
extern const RecipeFamily kDistortTangleRecipes;
extern const RecipeFamily kDistortWaveRecipes;
extern const RecipeFamily kDistortSectionRecipes;
extern const RecipeFamily kDistortGlassRecipes;
extern const RecipeFamily kDistortLatticeRecipes;
extern const RecipeFamily kDistortWrinkleRecipes;
extern const RecipeFamily kDistortShapeRecipes;
extern const RecipeFamily kDistortTileRecipes;
extern const RecipeFamily kDistortIterateRecipes;
extern const RecipeFamily kDistortDivisionRecipes;
extern const RecipeFamily kDistortTearRecipes;

// The radial section's steps, shared by the effects built on it: the picture
// softened by "smoothness" and kept in copy A, drawn in towards the middle by
// "height" and lit as a relief of its heights, its gaps closed by medians and
// its alpha carried through them.
// Copies A and B must be kept.
void RadialSectionSteps(const Panel& pv, ImageEngine& engine);

}  // namespace kestrova
