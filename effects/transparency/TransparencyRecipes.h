#pragma once

// The run-mode recipes of the transparency effects: one small function per
// effect, named after it, that reads the panel's values and records the
// effect's steps and its closing blend on the engine.

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

// The built recipes by family: the picture made transparent (by colour,
// calculation, gradation, scan lines, edges); erased by strokes, clouds,
// splashes, peeling and contours; cut into objects, frames and materials;
// transparent areas filled with inserted material.
extern const RecipeFamily kTransparencyCutRecipes;
extern const RecipeFamily kTransparencyEraseRecipes;
extern const RecipeFamily kTransparencyObjectRecipes;
extern const RecipeFamily kTransparencyInsertRecipes;
extern const RecipeFamily kTransparencyCrystalRecipes;
extern const RecipeFamily kTransparencyShapeRecipes;
extern const RecipeFamily kTransparencyTileRecipes;
extern const RecipeFamily kTransparencyFrameRecipes;
extern const RecipeFamily kTransparencyBallRecipes;
extern const RecipeFamily kTransparencySceneRecipes;
extern const RecipeFamily kTransparencyPatternRecipes;
extern const RecipeFamily kTransparencyNatureRecipes;
extern const RecipeFamily kTransparencyWeaveRecipes;

// The closing blend of the cut-out objects and frames: the result laid over
// the picture by "opacity" (or `dose`) with alpha compositing; `opWord`
// chooses whether the source picture is the operand; "overlapping original"
// is passed on.
void closeCutOut(CAdjustCtrl& panel, ImageEngine& engine, int32_t opWord, int32_t dose);

// The closing steps of the inserted materials: the result blended with the
// source by the compositing list's item at "opacity", then made opaque.
void closeInsert(CAdjustCtrl& panel, ImageEngine& engine);

}  // namespace kestrova
