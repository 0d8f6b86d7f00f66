#pragma once

// The run-mode recipes of the spatial filters: one small function per
// effect, named after it, that reads the panel's values and records the
// filter's steps and its final compositing on the engine.

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

// The built recipes by family: blurs, smoothing and order filters; edges,
// morphology, contours and glows; the filters built on an algorithm of their
// own (diffusion, non-local means, Fourier, tracing); the contour, noise,
// line and material renderings; the noise and motion renderings; the
// damage and repair filters; the lights, materials and pens drawn on the
// outlines.
extern const RecipeFamily kSpatialBlurRecipes;
extern const RecipeFamily kSpatialEdgeRecipes;
extern const RecipeFamily kSpatialAlgorithmRecipes;
extern const RecipeFamily kSpatialContourRecipes;
extern const RecipeFamily kSpatialNoiseRecipes;
extern const RecipeFamily kSpatialDamageRecipes;
extern const RecipeFamily kSpatialLightRecipes;
extern const RecipeFamily kSpatialMaterialRecipes;
extern const RecipeFamily kSpatialPenRecipes;

}  // namespace kestrova
