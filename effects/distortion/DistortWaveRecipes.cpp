// Recipes of the distortion effects' waves and folds: effect 55.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"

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

constexpr DistortRecipe kRecipes[] = {
    {55, Waveform},
};

}  // namespace

const std::span<const DistortRecipe> kDistortWaveRecipes{kRecipes};

}  // namespace kestrova
