#pragma once

// The run-mode recipes of the transparency effects: one small function per
// effect, named after it, that reads the panel's values and records the
// effect's steps and its closing blend on the engine.

#include <cstdint>
#include <span>

#include "effects/kit/RecipeKit.h"

namespace kestrova {

// A recipe and the effect number it realises.
struct TransparencyRecipe {
    int32_t effect;
    Recipe recipe;
};

// The built recipes by family: the picture made transparent (by colour,
// calculation, gradation, scan lines, edges); erased by strokes, clouds,
// splashes, peeling and contours; cut into objects, frames and materials;
// transparent areas filled with inserted material.
extern const std::span<const TransparencyRecipe> kTransparencyCutRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyEraseRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyObjectRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyInsertRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyCrystalRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyShapeRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyTileRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyFrameRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyBallRecipes;
extern const std::span<const TransparencyRecipe> kTransparencySceneRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyPatternRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyNatureRecipes;
extern const std::span<const TransparencyRecipe> kTransparencyWeaveRecipes;

// The recipe of effect 0..79, or null while it is not built.
Recipe transparencyRecipe(int32_t effect);

// The closing blend of the cut-out objects and frames: the result laid over
// the picture by "opacity" (or `dose`) with alpha compositing; `opWord`
// chooses whether the source picture is the operand; "overlapping original"
// is passed on.
void closeCutOut(CAdjustCtrl& panel, ImageEngine& engine, int32_t opWord, int32_t dose);

// The closing steps of the inserted materials: the result blended with the
// source by the compositing list's item at "opacity", then made opaque.
void closeInsert(CAdjustCtrl& panel, ImageEngine& engine);

}  // namespace kestrova
