// Recipes of the transparency effects that insert material into the
// picture's transparent areas: blur, distortion and red rust; of effects
// 59..79, those whose primitives are built. The alpha of the picture, read
// as grey, marks where the material goes.

#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/SmoothingFilter.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/ZoneBlur.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The lines read with their alpha as grey, so the transparent areas are
// black and the steps that follow work on the mask.
void ReadAlphaAsGrey(ImageEngine& engine) {
    IA(engine, kInputAlphaToGrey) = 1;
    CommitInputAdjustments(engine);
}

// The transparent areas blurred: the mask's soft "border" goes into the
// MarkPlane and a zone blur of "radius" fills the areas.
/* 59 insert(blur) */ void InsertBlur(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t byMarkPlane = 3;
    UseAlpha(engine);
    ReadAlphaAsGrey(engine);
    TentBlur(engine, pv(L_border), 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    ZoneBlur(engine, pv(L_radius), 100, 50, 0, byMarkPlane);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// The transparent areas filled with the picture displaced by a wave of
// "strength distortion".
/* 63 insert(distortion) */ void InsertDistortion(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t alphaMask = 0x1000000;  // the displacement acts where the alpha is clear
    UseAlpha(engine);
    SetSeed(engine, 113 * pv(L_random));
    TentBlur(engine, 32, 1, 0);
    NoiseDisplace(engine, pv.list(WaveFormList) + alphaMask, pv(L_strengthDistortion));
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// The transparent areas rusted in "hue", "saturation" and "value": a grainy
// texture along the mask's border, closed, mapped through the rust colours
// and soft-lit over the picture.
/* 78 insert(red rust) */ void InsertRedRust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t rust = colour(pv(L_hue), pv(L_saturation), pv(L_value)), grey = colour(-1, 100, 50);
    UseAlpha(engine);
    SetSeed(engine, pv(L_random));
    ReadAlphaAsGrey(engine);
    TentBlur(engine, 32, 0, 0);
    TextureOverlay(engine, 80, 0, 255);
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = 10;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kMultiply, 100, 0);
    SmoothingFilter(engine, 16, 16, 0);
    SetNeighbourhood(engine, 15, 1, 100, 1, 0, 0, 0);
    RunPostStages(engine, 1);
    BoxBlur(engine, 2, -99, 0, 0, 0);
    SP(engine, gradientColour(0)) = grey;
    SP(engine, gradientColour(1)) = rust;
    SP(engine, gradientColour(2)) = grey;
    SP(engine, gradientColour(3)) = rust;
    SP(engine, gradientColour(4)) = grey;
    SP(engine, kGradientType) = 14;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSoftLight | kOperandSource | kDestinationSaved, pv(L_opacity), 0);
    ApplyColourOp(engine, kChannelsBrg | kOperandSaved, pv(L_opacity), 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

constexpr TransparencyRecipe kRecipes[] = {
    {59, InsertBlur},
    {63, InsertDistortion},
    {78, InsertRedRust},
};

}  // namespace

const std::span<const TransparencyRecipe> kTransparencyInsertRecipes{kRecipes};

}  // namespace kestrova
