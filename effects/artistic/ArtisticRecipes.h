#pragma once

// The run-mode recipes of the artistic filters: one small function per
// effect, named after it, that reads the panel's values and records the
// filter's steps, most of them ending with the colour finish (ArtisticKit.h).

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

// The built recipes by family: the dithers and stamps that end with the
// compositing list; the drawings; the brushes; the stone painting, prints,
// carvings, embroidery and high-pass colourings; the HDR looks and the
// illustrations built on smoothing; the illustrations drawn over flat tones;
// the posters, pens, markers, pastels and crayons; the watercolours and the
// oil painting; the oil colours, grunge looks, gothic and tempera; the
// painting movements from cubism to expressionism.
extern const RecipeFamily kArtisticDitherRecipes;
extern const RecipeFamily kArtisticDrawingRecipes;
extern const RecipeFamily kArtisticBrushRecipes;
extern const RecipeFamily kArtisticPrintRecipes;
extern const RecipeFamily kArtisticHdrRecipes;
extern const RecipeFamily kArtisticIllustRecipes;
extern const RecipeFamily kArtisticPosterRecipes;
extern const RecipeFamily kArtisticPaintingRecipes;
extern const RecipeFamily kArtisticOilRecipes;
extern const RecipeFamily kArtisticModernRecipes;

}  // namespace kestrova
