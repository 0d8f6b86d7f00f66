// Recipes of the distortion effects' polygon tilings and pattern tiles:
// effects 86, 87 and 90.
//
// Each glass lays a grey height over the picture — polygon tiles with white
// joints, the outlines of an adaptive mosaic, or dishes and pyramids pressed
// into square tiles — and smears the picture along the height's slopes
// (ReliefRecipe 15), so the picture looks seen through moulded glass.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/pattern/PolygonTiling.h"
#include "labels/DistortLists.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The picture paved with polygons of glass: the tiling's shades and white
// joints become grooves and steps that bend the picture.
/* 86 glass(paving) */ void GlassPaving(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetBackground(engine, -1);
    PolygonTiling(engine, pv(L_division), pv.list(GlassPavingList), kTilingShades);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kChannelOutputRange, 0, 127);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 4, 200, kNormal, 0, 0, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, 8 * pv(L_strengthDistortion), kHardLight, pv(L_opacity), 2, 1);
}

// Glass moulded along the white outlines of an adaptive mosaic of the
// picture: its lines follow the picture's detail.
/* 87 glass(adaptation line) */ void GlassAdaptationLine(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    UseSourceAlpha(engine);
    PatternTiles(engine, int32_t(kTileBlackJoints | kTileAdaptiveRectangleAndTriangle), size, size, 100, 0, 0, 0);
    ApplyColourOp(engine, kThreshold, 128, 0);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kExponentTone, -200, 0);
    ApplyColourOp(engine, kChannelOutputRange, 0, 127);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 4, 200, kNormal, 0, 0, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, 10 * pv(L_strengthDistortion), kHardLight, pv(L_opacity), 2, 1);
}

// Square glass tiles of "size", each pressed with the chosen dish or
// pyramid (the list item's value is the tile kind), shaded and overlaid,
// then the picture smeared along them.
/* 90 glass(tile) */ void GlassTile(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    UseSourceAlpha(engine);
    SetBackground(engine, 0x808080);
    PatternTiles(engine, int32_t(GlassTileList[pv.list(GlassTileList)].value), size, size, 100, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kShade315, 2, 100, kOverlay, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
}

constexpr RecipeEntry kRecipes[] = {
    {86, GlassPaving},
    {87, GlassAdaptationLine},
    {90, GlassTile},
};

}  // namespace

const RecipeFamily kDistortTileRecipes{kRecipes};

}  // namespace kestrova
