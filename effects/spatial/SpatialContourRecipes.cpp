// Recipes of the spatial contour renderings: the picture's outlines drawn
// as glowing, chalked, sanded, rusted, printed or sprayed lines, its relief
// as metal and gel, a ghost, painted and brushed looks and tile and stone
// mosaics; effects 75, 77, 91, 92, 97..104, 120, 125..128, 131 and 132.
//
// Most start from the outlines of the greyed picture (Sobel, dark lines on
// white) and end with their own blend over the source picture; these
// filters define no compositing list.

#include <algorithm>
#include <cstdint>

#include "effects/kit/Outlines.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/sharpen/ShockFilter.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/SnnFilter.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

constexpr int32_t kWoodGrain = 7;  // the background texture of the wood block

// The outlines of the picture blurred by "outline radius" / 4, cut at
// "outline threshold" into black lines on white and kept in copy A; the
// step then starts again from the source picture (the start of the mosaics).
void CutOutlinesIntoCopyA(const Panel& pv, ImageEngine& engine) {
    KeepCopyA(engine);
    GreyOutlines(engine, pv(L_outlineRadius) / 4, 1, 2 * pv(L_outlineStrength), false);
    ApplyColourOp(engine, kThreshold, pv(L_outlineThreshold), 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
}

// ---------------------------------------------------------------------------

// Light outlines whose strength is the dose, a glow of "radius" screened
// round them, tinted by "hue", screened over the picture.
/* 75 contour fulgore */ void ContourFulgore(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GreyOutlines(engine, 2, 2, 2 * pv(L_dose), false);
    ApplyColourOp(engine, kInvert, 100, 0);
    BoxBlur(engine, pv(L_radius), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kScreen, 100, 0);
    if (pv(L_hue) >= 0) ApplyColourOp(engine, kTint, 100, colour(pv(L_hue), 100, 50));
    ApplyColourOp(engine, kScreen | kOperandSource, 100, 0);
}

// A faint copy of the picture moved "horizontal" pixels to the right, mixed
// over it by "opacity".
/* 77 noise(ghost) */ void NoiseGhost(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    PixelShift(engine, pv(L_horizontal), 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

// A grey emboss of the outlines at "radius", brightened by a blurred
// reflection ("reflectance"), cool-tinted and hard-lit over the picture.
/* 91 contour(metal plate) */ void ContourMetalPlate(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    IA(engine, kInputSaturation) = -100;
    CommitInputAdjustments(engine);
    EdgeDetect(engine, 0, pv(L_radius), 4 * pv(L_outlineStrength));
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kScreen, pv(L_reflectance), 0);
    ApplyColourOp(engine, kTint, 100, colour(210, 15, 50));
    ApplyColourOp(engine, kHardLight | kOperandSource, 100, 0);
}

// A smooth relief of the picture (blur "radius", depth "dose") tinted by the
// gel's colour and hard-lit over the picture.
/* 92 contour(golden gel) */ void ContourGoldenGel(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t r = pv(L_radius);
    TentBlur(engine, r, 0, 0);
    IA(engine, kInputChannelMode) = 6;
    CommitInputAdjustments(engine);
    ShadeRelief(engine, kReliefLumaDifference, 2, 20 * pv(L_dose) * r / 4, 135, 1275);
    TintByPanel(pv, engine);
    ApplyColourOp(engine, kHardLight | kOperandSource, 100, 0);
}

// The outlines drawn out upwards into blades, tinted grass green and
// multiplied over the picture.
/* 97 contour(lawn) */ void ContourLawn(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    GreyOutlines(engine, 2, 2, 4 * pv(L_outlineStrength), true);
    StreakBlur(engine, 3 * t, -100, 0, 0);
    TintByPanel(pv, engine);
    ApplyColourOp(engine, kMultiply | kOperandSource, 100, 0);
}

// The outlines cut at "threshold" into chalk lines, white on a dark green
// board.
/* 98 contour(blackboard) */ void ContourBlackboard(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    GreyOutlines(engine, t / 2, 1, 10 * t, false);
    ApplyColourOp(engine, kThreshold, pv(L_threshold), 0);
    ApplyColourOp(engine, kTwoColourGradientMap, colour(150, 5, 95), colour(150, 60, 25));
}

// Grainy outlines on sand of the panel's colour.
/* 99 contour(sand painting) */ void ContourSandPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    GreyOutlines(engine, t - 2, t / 2, 4 * pv(L_outlineStrength), true);
    TintByPanel(pv, engine);
}

// Black grains of iron gathered along the outlines on grey.
/* 100 contour(iron sand) */ void ContourIronSand(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    GreyOutlines(engine, t - 2, t / 2, 4 * pv(L_outlineStrength), true);
    MinimumFilter(engine, 1, 100);
    ApplyColourOp(engine, kChannelOutputRange, 0, 200);
}

// Black and white outlines cut at "threshold", printed on wood grain; the
// picture's colours multiplied in by "opacity".
/* 101 contour(wood block) */ void ContourWoodBlock(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    KeepCopyA(engine);
    GreyOutlines(engine, t - 2, t / 2, 5 * t, false);
    ApplyColourOp(engine, kThreshold, pv(L_threshold), 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderTexture(engine, kWoodGrain, 0, 0, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandSource | kExchangeLines, pv(L_opacity), 0);
}

// Rough outlines tinted rust-red and multiplied over the picture.
/* 102 contour(rust) */ void ContourRust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GreyOutlines(engine, 2, pv(L_outlineThickness), 4 * pv(L_outlineStrength), true);
    TintByPanel(pv, engine);
    ApplyColourOp(engine, kMultiply | kOperandSource, 100, 0);
}

// White outlines on blueprint paper; "interval" spaces the two sides of
// each line.
/* 103 contour(blue print) */ void ContourBluePrint(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GreyOutlines(engine, 2, pv(L_interval) / 16, 4 * pv(L_outlineStrength), false);
    ApplyColourOp(engine, kTwoColourGradientMap, colour(pv(L_hue), pv(L_saturation), 95),
                  colour(pv(L_hue), pv(L_saturation), 30));
}

// Light outlines sprayed wide by "outline radius", coloured and screened
// over the picture.
/* 104 contour(spray) */ void ContourSpray(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GreyOutlines(engine, 2, 1, 4 * pv(L_outlineStrength), true);
    ApplyColourOp(engine, kInvert, 100, 0);
    BoxBlur(engine, pv(L_outlineRadius) / 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kChannelInputRange, 0, 160);
    ApplyColourOp(engine, kTint, 100, panelColour(pv));
    ApplyColourOp(engine, kScreen | kOperandSource, 100, 0);
}

// The outlines' emboss as quicksilver: a grey relief whose bright side is
// screened by "reflectance".
/* 120 contour(mercury) */ void ContourMercury(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TentBlur(engine, 2, 0, 0);
    IA(engine, kInputSaturation) = -100;
    CommitInputAdjustments(engine);
    EdgeDetect(engine, 0, 2, 6 * pv(L_outlineStrength));
    ApplyColourOp(engine, kSContrastTone, 60, 0);
    ApplyColourOp(engine, kScreen, pv(L_reflectance), 0);
}

// Watercolour: the picture washed flat by Kuwahara's filter over "outline
// radius" / 16, its edges pooled by shock steps ("sharpness"), the cut
// outlines kept in copy A multiplied over it as pencil lines.
/* 125 contour(water color brush) */ void ContourWaterColorBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    GreyOutlines(engine, 2, 1, 2 * pv(L_outlineStrength), false);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    KuwaharaFilter(engine, 1 + pv(L_outlineRadius) / 16);
    ShockFilter(engine, 1 + pv(L_sharpness) / 25);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
}

// Flat strokes of paint: Kuwahara's calmest quadrant at a radius growing
// with "brush size", still wet, mixed over the picture by "opacity".
/* 126 contour(wet brush) */ void ContourWetBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KuwaharaFilter(engine, pv(L_brushSize) / 8);
    TentBlur(engine, 1, 0, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

// Kuwahara strokes dragged dry: sharpened along a slant into streaks as
// long as a quarter of "brush size", mixed over the picture by "opacity".
/* 127 contour(dry brush) */ void ContourDryBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_brushSize);
    KuwaharaFilter(engine, size / 8);
    StreakBlur(engine, size / 4, 300, 45, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

// Paint laid flat by symmetric nearest neighbours over "outline radius" / 8
// and its edges steepened by shock steps ("sharpness"), mixed over the
// picture by "opacity".
/* 128 contour(paint) */ void ContourPaint(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SnnFilter(engine, pv(L_outlineRadius) / 8);
    ShockFilter(engine, 2 + pv(L_sharpness) / 10);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

// Square tiles of twice "size" flattened to their colours, light grout
// between them, the cut outlines multiplied over them.
/* 131 contour(tile) */ void ContourTile(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t tile = 2 * pv(L_size);
    const int32_t lightGrout = 0x00C8C8C8;
    CutOutlinesIntoCopyA(pv, engine);
    LevelMosaic(engine, tile, 0, 0);
    MosaicEdges(engine, tile, lightGrout, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
}

// Cells of "size" joined into flat stones of six levels, each stone
// outlined in black, the cut outlines multiplied over them.
/* 132 contour(stone grains) */ void ContourStoneGrains(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t levels = 6;
    CutOutlinesIntoCopyA(pv, engine);
    LevelMosaic(engine, pv(L_size), levels, 1);
    MosaicEdges(engine, 1, -1, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {77, NoiseGhost},          {125, ContourWaterColorBrush},
    {126, ContourWetBrush},    {127, ContourDryBrush},
    {128, ContourPaint},       {131, ContourTile},
    {132, ContourStoneGrains}, {75, ContourFulgore},
    {91, ContourMetalPlate},   {92, ContourGoldenGel},
    {97, ContourLawn},         {98, ContourBlackboard},
    {99, ContourSandPainting}, {100, ContourIronSand},
    {101, ContourWoodBlock},   {102, ContourRust},
    {103, ContourBluePrint},   {104, ContourSpray},
    {120, ContourMercury},
};

}  // namespace

const RecipeFamily kSpatialContourRecipes{kRecipes};

}  // namespace kestrova
