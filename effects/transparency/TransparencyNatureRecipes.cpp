// Recipes of the transparency effects' candle light, soap bubbles, stains,
// spider web, plants and trees: each draws its object around the picked
// centre as a layer with alpha and lays it over the picture at "opacity",
// "overlapping original" passed on.

#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/geometry/Fluctuate.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/scene/CandleLight.h"
#include "engine/primitives/scene/SelfSimilarTrees.h"
#include "engine/primitives/scene/SoapBubbles.h"
#include "engine/primitives/scene/SpiderWeb.h"
#include "engine/primitives/scene/Stain.h"
#include "engine/primitives/scene/VascularPlants.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// The candle's flame and glow in "hue 1"..."value 1" with its root in "hue
// 2"..."value 2", contrasted, saturated, softened sideways and set
// flickering by "strength distortion".
/* 48 candle light */ void CandleLightEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t sidewaysWithAlpha = kOnePassTent | kTentColourAlpha;
    UseAlpha(engine);
    KeepCopyA(engine);
    CandleLight(engine, pv(L_size), pv(L_ratio), colour(pv(L_hue1), pv(L_saturation1), pv(L_value1)),
                colour(pv(L_hue2), pv(L_saturation2), pv(L_value2)));
    ApplyColourOp(engine, kExponentContrastTone, 0, 100);
    ApplyColourOp(engine, kSaturation, 25, 0);
    TentBlur(engine, 16, sidewaysWithAlpha, 0);
    Fluctuate(engine, 4, pv(L_strengthDistortion));
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// Iridescent bubbles of "size", their film lightened by "brightness" and
// drawn towards "hue".
/* 49 soap bubbles */ void SoapBubblesEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SoapBubbles(engine, pv(L_size), pv(L_brightness), pv(L_hue));
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

// A dried spill of "size" in the packed colour, its outline wobbling by
// "strength distortion".
/* 52 stain */ void StainEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    Stain(engine, pv(L_size), pv(L_strengthDistortion), panelColour(pv));
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// An orb web of "number of lines" spokes and "division" rounds: the threads
// made to glow by three soft screens, kept in copy A and bent by small lenses
// of "strength distortion", then white threads with their brightness as
// alpha.
/* 54 spider web */ void SpiderWebEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t softenWeights = int32_t(0x80000000u);
    const int32_t lensesFromCopyA = kLensGridFromCopyA | 1, lensCells = 4;
    const int32_t white = 0xffffff;
    UseAlpha(engine);
    KeepCopyA(engine);
    SetBackground(engine, -1);
    SpiderWeb(engine, pv(L_size), pv(L_division), pv(L_numberOfLines));
    for (int glow = 0; glow < 3; ++glow) {
        WindowMean(engine, 1, -50, softenWeights, 0);
        ApplyColourOp(engine, kScreen, 100, 0);
    }
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    LensGrid(engine, lensesFromCopyA, 0, lensCells, pv(L_strengthDistortion), 0);
    ApplyColourOp(engine, kLumaIntoAlpha, 100, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100, white);
    ApplyColourOp(engine, kNormal | kOperandSaved | kPostLowerAlpha, 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The growths share their closing: opaque, then their brightness as alpha,
// so the black around them turns clear.
void CloseGrowth(CAdjustCtrl& panel, ImageEngine& engine) {
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kAlphaByMax, 100, 0);
    closeCutOut(panel, engine, kOverSource, Panel{panel}(L_opacity));
}

// Fern fronds of "size", tilted by "angle", in the packed colour.
/* 55 vascular plants */ void VascularPlantsEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetBackground(engine, -1);
    SetSeed(engine, effectSeed(pv));
    VascularPlants(engine, pv(L_size), pv(L_angle), panelColour(pv));
    CloseGrowth(panel, engine);
}

// Branching trees of "size", leaning by "angle", in the packed colour.
/* 56 self similar trees */ void SelfSimilarTreesEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetBackground(engine, -1);
    SetSeed(engine, effectSeed(pv));
    SelfSimilarTrees(engine, pv(L_size), pv(L_angle), panelColour(pv));
    CloseGrowth(panel, engine);
}

const RecipeEntry kRecipes[] = {
    {48, CandleLightEffect},      {49, SoapBubblesEffect},    {52, StainEffect},
    {54, SpiderWebEffect},        {55, VascularPlantsEffect}, {56, SelfSimilarTreesEffect},
};

}  // namespace

const RecipeFamily kTransparencyNatureRecipes{kRecipes};

}  // namespace kestrova
