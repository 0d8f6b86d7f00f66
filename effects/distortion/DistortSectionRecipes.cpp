// Recipes of the distortion effects that cut, fold or blow the picture about:
// thirteen divisions, warp, fractal trace, the longitudinal and radial
// sections, wind and fluctuation; effects 12, 13 and 20..24.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/geometry/Fluctuate.h"
#include "engine/primitives/geometry/FractalTrace.h"
#include "engine/primitives/geometry/LongitudinalSection.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "engine/primitives/geometry/ThirteenDivisions.h"
#include "engine/primitives/geometry/WarpGrid.h"
#include "engine/primitives/geometry/WindSmear.h"
#include "engine/primitives/rank/RankFilter.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

/* 12 13 divisions */ void ThirteenDivisionsEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    ThirteenDivisions(engine, Panel{panel}(L_division));
}

// A grid of waves 150 pixels long, half deep, by "strength distortion".
/* 13 warp */ void Warp(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    WarpGrid(engine, 150, 50, Panel{panel}(L_strengthDistortion), 0);
}

/* 20 fractal trace */ void FractalTraceEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    FractalTrace(engine, pv(L_sideLeft), pv(L_sideRight), pv(L_sideTop), pv(L_sideBottom), pv(L_depth));
}

// The picture's brightness lifted into ground seen from the front, its
// heights smoothed down the columns first.
/* 21 longitudinal section */ void LongitudinalSectionEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetColumnsFirst(engine);
    TentBlur(engine, pv(L_smoothness), kTentColourAlpha, 0);
    LongitudinalSection(engine, pv(L_height));
}

// Bright parts drawn in towards the middle and lit as a relief; the gaps the
// section opens are closed by medians, its alpha carried through them.
/* 22 radial section */ void RadialSectionEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    KeepCopyB(engine);
    UseSourceAlpha(engine);
    RadialSectionSteps(pv, engine);
}

// The picture blown towards the listed side, its colours trailing downwind.
/* 23 wind */ void Wind(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    WindSmear(engine, pv(L_dose), pv.list(GradientDirectionList));
}

// Rows swaying sideways on a few waves, over a picture blurred down its
// columns.
/* 24 fluctuation */ void Fluctuation(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetColumnsFirst(engine);
    TentBlur(engine, pv(L_blurVertical), kOnePassTent | kTentRadiusPerMille | kTentColourAlpha, 0);
    Fluctuate(engine, pv(L_waveforms), pv(L_strengthShaking));
}

constexpr RecipeEntry kRecipes[] = {
    {12, ThirteenDivisionsEffect},
    {13, Warp},
    {20, FractalTraceEffect},
    {21, LongitudinalSectionEffect},
    {22, RadialSectionEffect},
    {23, Wind},
    {24, Fluctuation},
};

}  // namespace

void RadialSectionSteps(const Panel& pv, ImageEngine& engine) {
    TentBlur(engine, pv(L_smoothness), kTentColourAlpha, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RadialSection(engine, pv(L_height));
    RankFilter(engine, 3, 50);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kGreyFromAlphaPlain, 100, 0);
    RankFilter(engine, 3, 50);
    ApplyColourOp(engine, kLumaIntoAlpha, 100, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyB, 0, 0);
    ApplyColourOp(engine, kNormal | kOperandSaved | kPostLowerAlpha, 100, 0);
}

const RecipeFamily kDistortSectionRecipes{kRecipes};

}  // namespace kestrova
