// Recipes of the transparency effects' curtains, fences, pipes, blinds, go board, candle light, bubbles, stains, webs, plants and trees.
// Each renders its object with alpha where it leaves the picture open and
// lays the result over the picture at "opacity", "overlapping original"
// passed on.

#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/scene/Curtain.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// The closing blend: the rendered scene over the working picture with
// alpha compositing.
constexpr OpWord kOverPicture = kNormal | kPostAlphaComposite;

// Stage curtains of "division" folds in the packed colour, opened by
// "ratio(open close)" from the picked crossing, their hems swung by the two
// distortions, the folds made uneven by "random".
/* 34 curtain */ void Curtains(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, pv(L_random));
    Curtain(engine, pv(L_division), pv(L_ratioOpenClose), pv(L_distortionLeft), pv(L_distortionRight),
            colour(pv(L_hue), pv(L_saturation), pv(L_value)), pv(L_random));
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

constexpr TransparencyRecipe kRecipes[] = {
    {34, Curtains},
};

}  // namespace

const std::span<const TransparencyRecipe> kTransparencySceneRecipes{kRecipes};

}  // namespace kestrova
