// Recipes of the distortion effects' shears, waves and folds: effects 53..57.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/warp/FlagWave.h"
#include "engine/primitives/warp/MountainFold.h"
#include "engine/primitives/warp/Ripples.h"
#include "engine/primitives/warp/ShearStrips.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"

namespace kestrova {
namespace {

// Waves along x move the pixels vertically by up to "vertical apply"
// percent, waves along y horizontally by "horizontal apply"; "shrink within
// range" fades the waves out towards the edges so the picture keeps them.
/* 55 waveform */ void Waveform(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    WaveformShift(engine, pv.list(WaveFormList), pv(L_verticalWaveform), pv(L_verticalApply), pv(L_horizontalWaveform),
                  pv(L_horizontalApply), pv(L_shrinkWithinRange), 0);
}

/* 53 shear */ void Shear(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    ShearStrips(engine, pv(L_division), pv(L_dose), pv.ticked(L_processVertical));
}

/* 54 ripples */ void RipplesEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    Ripples(engine, pv(L_division), pv(L_angle), pv(L_dose));
}

// A flag held at one side (1), waving, its wrinkles lit.
/* 56 flag */ void Flag(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    FlagWave(engine, 1, pv(L_strengthDistortion), pv(L_wrinkleStrength), pv(L_wrinkleDensity), pv(L_wrinkleDirection),
             pv(L_brightness));
}

// The picture folded like paper along "division" creases at "angle" (or
// towards the picked direction), lit on one side of each fold.
/* 57 mountain fold */ void MountainFoldEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    MountainFold(engine, pv(L_division), pv(L_dose), pv(L_angle), pv(L_positionHorizontal));
}

constexpr RecipeEntry kRecipes[] = {
    {53, Shear},
    {54, RipplesEffect},
    {55, Waveform},
    {56, Flag},
    {57, MountainFoldEffect},
};

}  // namespace

const RecipeFamily kDistortWaveRecipes{kRecipes};

}  // namespace kestrova
