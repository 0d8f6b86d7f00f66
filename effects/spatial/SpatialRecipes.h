#pragma once

// The run-mode recipes of the spatial filters: one small function per
// effect, named after it, that reads the panel's values and records the
// filter's steps and its final compositing on the engine.

#include <cstdint>
#include <span>

#include "effects/kit/RecipeKit.h"

namespace kestrova {

// A recipe and the effect number it realises.
struct SpatialRecipe {
    int32_t effect;
    Recipe recipe;
};

// The built recipes by family: blurs, smoothing and order filters; edges,
// morphology, contours and glows; the filters built on an algorithm of their
// own (diffusion, non-local means, Fourier, tracing); the contour, noise,
// line and material renderings; the noise and motion renderings; the
// damage and repair filters; the lights, materials and pens drawn on the
// outlines.
extern const std::span<const SpatialRecipe> kSpatialBlurRecipes;
extern const std::span<const SpatialRecipe> kSpatialEdgeRecipes;
extern const std::span<const SpatialRecipe> kSpatialAlgorithmRecipes;
extern const std::span<const SpatialRecipe> kSpatialContourRecipes;
extern const std::span<const SpatialRecipe> kSpatialNoiseRecipes;
extern const std::span<const SpatialRecipe> kSpatialDamageRecipes;
extern const std::span<const SpatialRecipe> kSpatialLightRecipes;
extern const std::span<const SpatialRecipe> kSpatialMaterialRecipes;
extern const std::span<const SpatialRecipe> kSpatialPenRecipes;

// The recipe of effect 0..138, or null while it is not built.
Recipe spatialRecipe(int32_t effect);

// The shared last step of most filters: the result blended with the source
// picture by the compositing list's item at `amount` percent.
void composeSpatialResult(CAdjustCtrl& panel, ImageEngine& engine, int32_t amount, int32_t bits);

}  // namespace kestrova
