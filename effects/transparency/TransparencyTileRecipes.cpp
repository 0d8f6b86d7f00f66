// Recipes of the transparency effects' pattern tiles, polygon tilings and
// brick frames: effects 19, 20, 21, 27, 60 and 61.
//
// The wires, lattices and frames keep only their pattern opaque (the rest
// turns transparent) and are laid over the picture at "opacity"; the
// inserted mosaics fill the picture's transparent areas with tiles of its
// own colours and make them opaque.

#include <cstdint>

#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/pattern/PolygonTiling.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// The line as it is, taking the alpha of the operand (copy A, copy B, the
// saved line) or of the step's input.
constexpr OpWord kKeepAlphaOf = kNormal | kPostLowerAlpha;

// Glass wires along the outlines of an adaptive mosaic: the coloured lines
// thickened and softened, their brightness made the alpha, clouded, and
// bevelled as glass.
/* 19 Suitable glass wire */ void SuitableGlassWire(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    UseAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    PatternTiles(engine, int32_t(kTileColourJoints | kTileAdaptiveRectangleAndTriangle), size, size, 100, 0, 0, 0);
    MaximumFilter(engine, 2, 100);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    ApplyColourOp(engine, kAlphaRamp, 100, 0);
    ReliefRecipe(engine, ReliefType::kCloudsVivid, 4, 100, kNormal, 0, 0, 0);
    ApplyColourOp(engine, kKeepAlphaOf | kOperandCopyB, 100, 0);
    ReliefRecipe(engine, ReliefType::kDropShadow, 10, 100, kNormal, 0, 0, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The picture printed on pieces of corrugated board (its colours faded
// towards card by "color fade"), kept in copy A and crumpled along a noise
// by "strength distortion", then bevelled.
/* 20 corrugated box packing */ void CorrugatedBoxPacking(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    KeepCopyA(engine);
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    PatternTiles(engine, kTileCorrugated, size, size, 100, 0, 0, 4 * pv(L_colorFade));
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kSaveToCopyA | kExchangeLines, 100, 0);  // the board, before the noise, into copy A
    ReliefRecipe(engine, ReliefType::kSmearCopyA, 16, 2 * pv(L_strengthDistortion), kNormal, 0, 0, 0);
    ApplyColourOp(engine, kLumaOutputRange | kOperandOutput | kPostLowerAlpha, 64, 192);
    ReliefRecipe(engine, ReliefType::kDropShadow, 10, 400, kNormal, 0, 0, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A lattice of polygons in "hue", "saturation" and "value" over the
// picture: the tiling's joints, thickened by "thickness", opaque, its faces
// tinted by their shade.
/* 21 Polygonal tiling */ void PolygonalTiling(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetBackground(engine, -1);
    PolygonTiling(engine, pv(L_division), pv.list(GlassPavingList), kTilingShades);
    MaximumFilter(engine, pv(L_thickness) - 1, 100);
    ApplyColourOp(engine, kAlphaRamp | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100,
                  panelColour(pv));
    ApplyColourOp(engine, kKeepAlphaOf | kOperandSaved, 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A frame of bricks of "horizontal" x "vertical" in the colour of "hue",
// "saturation" and "value", one course wide: roughened, grained, edged and
// bevelled, its clear middle showing the picture.
/* 27 frame(brick) */ void FrameBrick(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t runningBond = 1;
    KeepCopyA(engine);
    UseAlpha(engine);
    SetBackground(engine, panelColour(pv));
    PatternTiles(engine, kTileBrickFrame, pv(L_horizontal), pv(L_vertical), 100, runningBond, 0, 0);
    MaximumFilter(engine, 2, 100);
    ApplyColourOp(engine, kSaveToCopyA | kExchangeLines, 100, 0);  // the frame, alpha and all, into copy A
    ScatterSmooth(engine, 1, 0, 0, 64);
    RankFilter(engine, 1, 50);
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    SetNeighbourhood(engine, kOutlineTowardsTopLeft, 3, 200, kSecondAddOutline);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kKeepAlphaOf | kOperandCopyA, 100, 0);
    TentBlur(engine, 1, kTentAlpha, 0);
    ReliefRecipe(engine, ReliefType::kInnerBevel, 8, 100, kNormal, 0, 0, 0);
    WindowMean(engine, 2, 200, kWindowPerChannel, 0);
    ApplyColourOp(engine, kKeepAlphaOf, 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The transparent areas filled with a mosaic of the picture's colours in
// the chosen style, tiles of "horizontal" x "vertical" at "opacity", rows
// shifted by half a tile with "shift position"; "diffusion range" moves
// where a tile takes its colour and "frequency occurrence" how many tiles
// are laid.
/* 60 insert(mosaic) */ void InsertMosaic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const uint32_t word = kTileInsert | kTileFillHoles | kTileMosaicStyle | uint32_t(pv.list(MosaicStyleList));
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    PatternTiles(engine, int32_t(word), pv(L_horizontal), pv(L_vertical), pv(L_opacity), pv(L_shiftPosition), 0,
                 pv(L_diffusionRange) + (pv(L_frequencyOccurrence) << 16));
}

// The transparent areas filled with an adaptive mosaic of the picture,
// split as the list says (its item's value is the tile kind), at "opacity".
/* 61 insert(adaptive mosaic) */ void InsertAdaptiveMosaic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const uint32_t word = kTileInsert | kTileFillHoles | uint32_t(TileSplitList[pv.list(TileSplitList)].value);
    const int32_t size = pv(L_size);
    UseAlpha(engine);
    PatternTiles(engine, int32_t(word), size, size, pv(L_opacity), 0, 0, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {19, SuitableGlassWire}, {20, CorrugatedBoxPacking}, {21, PolygonalTiling},
    {27, FrameBrick},        {60, InsertMosaic},         {61, InsertAdaptiveMosaic},
};

}  // namespace

const RecipeFamily kTransparencyTileRecipes{kRecipes};

}  // namespace kestrova
