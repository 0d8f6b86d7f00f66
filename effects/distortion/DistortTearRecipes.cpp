// Recipes of the distortion effects' missing glass, tears, burnt holes, page
// curl and shredder: effects 127 and 129..133.
//
// Each breaks the picture like a material: glass cracked from a blow, paper
// torn in two or into strips, burnt through, curled at a corner or shredded.
// What falls away is transparent, so these effects use alpha; the glass and
// the torn halves finish with the alpha edge bevelled from inside.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/primitives/tear/BurntHoles.h"
#include "engine/primitives/tear/MissingGlass.h"
#include "engine/primitives/tear/PageCurl.h"
#include "engine/primitives/tear/Shredder.h"
#include "engine/primitives/tear/TearStrips.h"
#include "engine/primitives/tear/TearUp.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

inline constexpr int32_t kTransparentBackground = -1;

void BevelEdges(ImageEngine& engine) { ReliefRecipe(engine, ReliefType::kInnerBevel, 2, 100, kNormal, 0, 0, 0); }

// The glass broken from the picked point (or the middle), "dose" percent of
// its shards fallen out.
/* 127 missing glass */ void MissingGlassEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    MissingGlass(engine, pv(L_division), pv(L_dose));
    BevelEdges(engine);
}

// The picture torn in two through the picked point: from top to bottom, or
// with "process horizontal" from side to side, which the tear takes from
// the step running by columns.
/* 129 tear up */ void TearUpEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    if (pv.ticked(L_processHorizontal)) SetColumnsFirst(engine);
    TearUp(engine, pv(L_interval));
    BevelEdges(engine);
}

// The picture torn into "division" strips, laid one by one on a transparent
// background.
/* 130 tear */ void Tear(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    UseAlpha(engine);
    SetBackground(engine, kTransparentBackground);
    SetSeed(engine, effectSeed(pv));
    const int32_t division = pv(L_division);
    for (int32_t i = 0; i < division; ++i) TearStrips(engine, division, i, pv(L_angle));
}

// Holes burnt through the picture with rims scorched in the chosen colour;
// with "depiction flames" a second pass sets the rims alight.
/* 131 burnt holes */ void BurntHolesEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetColumnsFirst(engine);
    KeepCopyA(engine);
    UseAlpha(engine);
    const uint32_t scorch = (uint32_t(pv(L_hue)) << 16) + (uint32_t(pv(L_saturation)) << 8) + uint32_t(pv(L_value)) +
                            0x1680000u;
    BurntHoles(engine, pv(L_size), pv(L_strengthDistortion), int32_t(scorch));
    if (pv.ticked(L_depictionFlames))
        BurntHoles(engine, pv(L_size), pv(L_strengthDistortion), int32_t(scorch | uint32_t(kBurntHoleFlames)));
}

/* 132 page curl */ void PageCurlEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    PageCurl(engine, pv(L_dose), pv(L_ratio));
}

// Four layers of strips, each cut with its own seed and laid under the ones
// before.
/* 133 shredder */ void ShredderEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetFixedOrientation(engine);
    SetBackground(engine, kTransparentBackground);
    for (int32_t layer = 1; layer <= 4; ++layer)
        Shredder(engine, pv(L_interval), pv(L_strengthDistortion), effectSeed(pv) + 113 * layer);
}

constexpr RecipeEntry kRecipes[] = {
    {127, MissingGlassEffect}, {129, TearUpEffect}, {130, Tear},
    {131, BurntHolesEffect},   {132, PageCurlEffect}, {133, ShredderEffect},
};

}  // namespace

const RecipeFamily kDistortTearRecipes{kRecipes};

}  // namespace kestrova
