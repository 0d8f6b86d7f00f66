// Recipes of the spatial noise and motion renderings: block noise and image
// stabilization; effects 80 and 86.
//
// These filters define no compositing list: each records its steps and
// nothing after them.

#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The picture broken into 8 x 8 blocks of their mean colour, runs of blocks
// along each line holding one colour like a damaged stream: "frequency
// occurrence" is how strongly the runs hold, "random" draws their lengths.
/* 80 noise(block) */ void NoiseBlock(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t block = 8, longestRunPercent = 10;
    SetSeed(engine, effectSeed(pv));
    LevelMosaic(engine, block, 0, 0);
    ApplyColourOp(engine, kRandomRuns, pv(L_frequencyOccurrence), longestRunPercent);
}

// Motion blur taken back out: the picture sharpened along "angle" (or
// towards the picked point) over "radius" pixels by "dose".
/* 86 image stabilization */ void ImageStabilization(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    StreakBlur(engine, pv(L_radius), pv(L_dose), pv(L_angle), 0);
}

constexpr RecipeEntry kRecipes[] = {
    {80, NoiseBlock},
    {86, ImageStabilization},
};

}  // namespace

const RecipeFamily kSpatialNoiseRecipes{kRecipes};

}  // namespace kestrova
