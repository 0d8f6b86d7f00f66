// Recipes of the spatial light renderings on the picture's outlines: electric
// lights, lightning, sparks, fire, clouds, glitter, defocused lights, symbols,
// connected lines and neon; effects 105..115 and 134.
//
// Most find the outlines of the greyed picture (dark lines on white), keep
// them in copy A and the picture the lights go on in copy B (with the
// outlines multiplied in when "show contour" is ticked), draw the lights
// from the outlines on black, let them glow and screen them onto copy B.

#include <cstdint>
#include <initializer_list>

#include "effects/kit/Outlines.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/light/OutlineBolts.h"
#include "engine/primitives/light/OutlineStamps.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

constexpr int32_t kBlackGround = -1;     // the colour value of black

// The outlines of the greyed picture at "outline strength" x strengthFactor
// into the output and copy A; copy B takes the picture scaled to `top`
// (255: as it is) with the outlines multiplied in when "show contour" is
// ticked. The output ends as the outlines, ready for the lights.
void OutlinesAndBackground(const Panel& pv, ImageEngine& engine, int32_t strengthFactor, int32_t top) {
    KeepCopyA(engine);
    KeepCopyB(engine);
    GreyOutlines(engine, 1, 1, strengthFactor * pv(L_outlineStrength), false);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    if (top < 255) ApplyColourOp(engine, kChannelOutputRange, 0, top);
    if (pv.ticked(L_showContour)) ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
}

// The grey light mapped from black through colour to white (the hot middle).
void TintLight(ImageEngine& engine, int32_t tint) {
    GradientThrough(engine, tint);
    RunPostStages(engine, 0);
}

// The colour of the panel's "hue", "saturation" and "value"; hue -1 takes
// the picture's own colours.
int32_t PanelColourOrPicture(const Panel& pv) {
    return pv(L_hue) >= 0 ? panelColour(pv) : kFromSourcePicture;
}

// Where a picture of the panel's outline strength counts as an outline.
constexpr int32_t kOutlineThreshold = 48;

// ---------------------------------------------------------------------------

// A string of coloured bulbs hung along the outlines every "size" / 2
// pixels over the darkened picture, their brightness by "illuminance", their
// glow spreading over "color fade" pixels.
/* 105 contour(electric lights) */ void ContourElectricLights(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size), fade = pv(L_colorFade), light = pv(L_illuminance);
    OutlinesAndBackground(pv, engine, 2, 110);
    OutlineStamps(engine, kStampBulb, size / 8, size / 2, kOutlineThreshold, kRainbowColours, kBlackGround, 0, 0);
    ApplyColourOp(engine, kChannelOutputRange, 0, 55 + 2 * light);
    if (fade > 0) Glow(engine, {fade / 2, fade}, light);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Blue-white electric arcs jumping between outline points "interval" apart,
// reaching "size" percent of the interval, as jagged as "scattering"; a glow
// of "color fade" pixels.
/* 106 contour(electric) */ void ContourElectric(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t interval = pv(L_interval), fade = pv(L_colorFade);
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 180);
    OutlineBolts(engine, kBoltArcs, interval, kOutlineThreshold, interval * pv(L_size) / 100, pv(L_scattering), 10,
                 colour(200, 100, 60), 0);
    if (fade > 0) Glow(engine, {fade / 2, fade}, 100);
    Glow(engine, {3}, 100);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Forked lightning from the outlines over the darkened picture: bolts forking
// "octave" times, as jagged as "frequency", in the panel's colour.
/* 107 contour(lightning) */ void ContourLightning(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 120);
    OutlineBolts(engine, kBoltBranching, 64, kOutlineThreshold, 96, pv(L_frequency) / 10, 12,
                 pv(L_hue) >= 0 ? kWhite : kFromSourcePicture, pv(L_octave));
    if (pv(L_hue) >= 0) TintLight(engine, panelColour(pv));
    Glow(engine, {4, 12}, 100);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Sparks of many thin rays, "size" percent of 12 pixels, every "interval"
// pixels along the outlines and scattered by "scattering" / 3 pixels, mapped
// from black through the panel's colour to white and glowing by
// "illuminance" (hue -1: each spark of the picture's colour).
/* 108 contour(spark) */ void ContourSpark(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool ownColours = pv(L_hue) < 0;
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 255);
    OutlineStamps(engine, kStampSpark, 12 * pv(L_size) / 100, pv(L_interval), kOutlineThreshold,
                  ownColours ? kFromSourcePicture : kWhite, kBlackGround, pv(L_scattering) / 3, kStampVarySize);
    if (!ownColours) TintLight(engine, panelColour(pv));
    Glow(engine, {8, 16}, pv(L_illuminance));
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Scorch marks burnt in along the outlines: the lines thickened, spread and
// grained at random, mapped from charred black through the panel's colour to
// the unburnt white and multiplied over the picture (its lightness by "BG
// lightness").
/* 109 contour(scorched earth) */ void ContourScorchedEarth(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 55 + 2 * pv(L_bgLightness));
    MinimumFilter(engine, 2, 100);
    IA(engine, kInputNoiseProbability) = 100;
    IA(engine, kInputNoiseStrength) = 10;
    IA(engine, kInputNoiseGreyness) = 100;
    CommitInputAdjustments(engine);
    BoxBlur(engine, 5, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kChannelInputRange, 80, 255);
    TintLight(engine, panelColour(pv));
    ApplyColourOp(engine, kMultiply | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Flames rising from the outlines: light lines drawn up into tongues,
// flickering by a random warp, mapped from black through the panel's colour
// to a white core and screened over the picture (its lightness by "BG
// lightness").
/* 110 contour(flame) */ void ContourFlame(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 55 + 2 * pv(L_bgLightness));
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kChannelInputRange, 100, 255);
    MaximumFilter(engine, 1, 100);
    StreakBlur(engine, 16, -100, 0, 0);
    ApplyColourOp(engine, kChannelInputRange, 0, 150);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    NoiseDisplace(engine, int32_t(kNoiseFromCopyA), 8);
    TintLight(engine, panelColour(pv));
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Clouds gathering along the outlines: cloud texture of "repetition" cells
// (colour clouds with "rainbow color"), kept where the outlines blurred by
// "smoothness" reach, screened over the picture.
/* 111 contour(cloud pattern) */ void ContourCloudPattern(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool rainbow = pv.ticked(L_rainbowColor);
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 190);
    ApplyColourOp(engine, kInvert, 100, 0);
    BoxBlur(engine, pv(L_smoothness) / 2, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kChannelInputRange, 0, 80);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderClouds(engine, 2 * pv(L_repetition) | kCloudsColour, 0, 0, kWhite, 0, 0, 0);
    if (!rainbow) ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kChannelInputRange, 100, 200);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Glitter: stars "size" across (dots of a fifth of it, which shine wider)
// of the chosen shape, strewn along the outlines in random hues ("rainbow
// color"), the panel's colour or the picture's own, glowing.
/* 112 contour(glitter) */ void ContourGlitter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size), shape = pv.list(GlitterShapeList);
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 255);
    OutlineStamps(engine, shape, shape >= kStampCircle ? size / 5 : size / 2, size * 3 / 4, kOutlineThreshold,
                  pv.ticked(L_rainbowColor) ? kRainbowColours : PanelColourOrPicture(pv), kBlackGround, size / 4,
                  kStampVarySize);
    Glow(engine, {4, 8}, 100);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Defocused lights: bokeh of the chosen shape, up to "size" across, in the
// picture's colours along its outlines, screened over the picture blurred
// out of focus.
/* 113 contour(defocus) */ void ContourDefocus(CAdjustCtrl& panel, ImageEngine& engine) {
    static constexpr int32_t kBokehShapes[] = {kStampCircle,  kStampSquare, kStampRhombus, kStampHexagon,
                                               kStampOctagon, kStampHeart,  kStampGem};
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 255);
    OutlineStamps(engine, kBokehShapes[pv.list(DefocusShapeList) % 7], size / 2, size, kOutlineThreshold,
                  kFromSourcePicture, kBlackGround, size / 2, kStampBokeh | kStampVarySize);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyB, 0, 0);
    TentBlur(engine, size / 4, 0, 0);
    ApplyColourOp(engine, kChannelOutputRange, 0, 200);
    ApplyColourOp(engine, kScreen | kOperandCopyA, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Small symbols (stars, hearts, moons, diamonds, triangles, dots) laid along
// the outlines, "size" across: in the picture's colours on a background of
// the panel's colour, or in random hues on the picture.
/* 114 contour(symbol) */ void ContourSymbol(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    const bool ground = pv.ticked(L_drawBackgroundColor);
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 255);
    OutlineStamps(engine, kStampSymbols, size / 2, size, kOutlineThreshold,
                  ground ? kFromSourcePicture : kRainbowColours,
                  ground ? panelColour(pv) : kFromSourcePicture, size / 4,
                  kStampCover | kStampVarySize);
    if (pv.ticked(L_showContour)) ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// A web of lines "thickness" / 10 pixels wide joining outline points
// "interval" apart, in the panel's colour or the picture's, glowing over
// the picture; "random" moves the points.
/* 115 contour(connect lines) */ void ContourConnectLines(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t interval = pv(L_interval);
    SetSeed(engine, effectSeed(pv));
    OutlinesAndBackground(pv, engine, 2, 160);
    OutlineBolts(engine, kBoltLines, interval, kOutlineThreshold, interval * 3 / 2, 0, pv(L_thickness),
                 PanelColourOrPicture(pv), 0);
    Glow(engine, {4, 8}, 100);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// Neon tubes along the outlines: light lines "outline thickness" wide in the
// picture's hues (pure at "saturation" 100, white at 0), glowing by
// "illuminance" over the picture dimmed as a wall at night.
/* 134 shine(neon tube) */ void ShineNeonTube(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    KeepCopyA(engine);
    KeepCopyB(engine);
    BoxBlur(engine, 6, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kPureHue, 100, 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation) - 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    ApplyColourOp(engine, kChannelOutputRange, 0, 70);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    GreyOutlines(engine, t - 1, 1, 3 * pv(L_outlineStrength), false);
    ApplyColourOp(engine, kThreshold, 160, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    MaximumFilter(engine, t / 3, 100);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    Glow(engine, {4, 12}, pv(L_illuminance));
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

constexpr RecipeEntry kRecipes[] = {
    {105, ContourElectricLights}, {106, ContourElectric}, {107, ContourLightning},  {108, ContourSpark},
    {109, ContourScorchedEarth},  {110, ContourFlame},    {111, ContourCloudPattern}, {112, ContourGlitter},
    {113, ContourDefocus},        {114, ContourSymbol},   {115, ContourConnectLines}, {134, ShineNeonTube},
};

}  // namespace

const RecipeFamily kSpatialLightRecipes{kRecipes};

}  // namespace kestrova
