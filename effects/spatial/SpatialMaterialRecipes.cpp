// Recipes of the spatial material renderings on the picture's outlines:
// cracks, holes, lava, corrosion, rust, chandelier, ink stains, paving and
// black thread; effects 90, 93..96 and 116..119.
//
// Most measure a zone along the outlines (the distance from the cut Sobel
// lines), roughen its border with noise, keep it in the MarkPlane and show a
// material inside it over the picture outside. Only the cracking filter
// defines a compositing list; the others end with their own blend.

#include <algorithm>
#include <cstdint>

#include "effects/kit/Outlines.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/binary/DistanceTransform.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// Brush kinds of the paving styles, in the order of PavingStyleList: tape,
// gummy, tile, paper, cone, pearl, aqua, button, pipe, tube.
constexpr BrushKind kPavingKinds[] = {
    BrushKind::kTape,    BrushKind::kGummy,     BrushKind::kTile,   BrushKind::kPaper, BrushKind::kTriangle,
    BrushKind::kSoftDot, BrushKind::kDiffusion, BrushKind::kButton, BrushKind::kPipe,  BrushKind::kTube};

// The working picture restarted from an operand: a blend at dose 0 keeps its
// lower line.
void StartFrom(ImageEngine& engine, OpWord operand, int32_t colourWord = 0) {
    ApplyColourOp(engine, kNormal | operand, 0, colourWord);
}

// The distance from the picture's outlines as grey: black on the outlines
// (Sobel lines of `strength` cut at mid grey), rising to white about `reach`
// pixels away.
void OutlineDistance(ImageEngine& engine, int32_t strength, int32_t reach) {
    GreyOutlines(engine, 3, 1, strength, false);
    ApplyColourOp(engine, kThreshold, 128, 0);
    DistanceTransform(engine, std::max(reach / 4, 1), 0);
    ApplyColourOp(engine, kChannelInputRange, 128, 255);
}

// Edge marking of BrushStrokes: candidates where the Sobel sum of the
// source's lumas at distance 1 reaches `threshold` (0: every pixel).
BrushEdges EdgeCandidates(int32_t threshold) { return {.threshold = threshold, .distance = 1}; }

// The Sobel sum an outline of `strength` percent reaches: 40 at 100, 340 at
// 0 (a step from black to white sums to 1,020).
int32_t EdgeThreshold(int32_t strength) { return 40 + 3 * (100 - strength); }

// ---------------------------------------------------------------------------

// Cracks along the outlines: the darkest of the outlines cut thin, and
// with "contour only" off a network of cell borders ("octave",
// "frequency") within reach of them; "smudge effect" darkens the cracks'
// sides; the cracks are lit as a relief and multiplied into the picture.
/* 90 contour(cracking) */ void ContourCracking(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t reach = 64, crackWidth = 32;
    KeepCopyA(engine);
    if (!pv.ticked(L_contourOnly)) {
        OutlineDistance(engine, 2 * pv(L_outlineStrength), reach);
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
        RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, pv(L_octave), 4 * pv(L_frequency));
        ApplyColourOp(engine, kChannelInputRange, 0, crackWidth);
        ApplyColourOp(engine, kLighten | kOperandCopyA, 100, 0);
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
        StartFrom(engine, kOperandSource);
    }
    GreyOutlines(engine, 2, 1, 4 * pv(L_outlineStrength), false);
    ApplyColourOp(engine, kChannelInputRange, 0, 80);
    if (!pv.ticked(L_contourOnly)) ApplyColourOp(engine, kDarken | kOperandCopyA, 100, 0);
    if (pv.ticked(L_smudgeEffect)) {
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
        BoxBlur(engine, 3, kPlainMean, 0, 0, 0);
        ApplyColourOp(engine, kChannelOutputRange, 96, 255);
        ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    }
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ShadeRelief(engine, kReliefLumaDifference, 1, 150, 135, 1275);
    ApplyColourOp(engine, kHardLight | kOperandSource, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    composeByList(panel, engine, 100, 0x40000000);
}

// Holes eaten into the picture along its outlines: round cells of cell noise
// ("frequency") near the outlines ("outline radius", "outline strength")
// open onto the first material, rimmed by the second, their edges lit as a
// relief.
/* 93 contour(gullet hole) */ void ContourGulletHole(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t holeLevel = 140, rimLevel = 80;
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, 93);
    RenderCellNoise(engine, kCellEuclideanSquared, kCellOneMinusF1, 1, pv(L_frequency));
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandSource);
    OutlineDistance(engine, 2 * pv(L_outlineStrength), 2 * pv(L_outlineRadius));
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kThreshold, holeLevel, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    RenderTexture(engine, pv.list(BackgroundTextureList, 0), 0, 0, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderTexture(engine, pv.list(BackgroundTextureList, 1), 0, 0, 0);
    ApplyColourOp(engine, kNoOperation | kOperandCopyA | kPostMarkMix | kExchangeLines, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandCopyB);
    ApplyColourOp(engine, kThreshold, rimLevel, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    StartFrom(engine, kOperandSource);
    ApplyColourOp(engine, kNoOperation | kOperandCopyA | kPostMarkMix | kExchangeLines, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandCopyB);
    ApplyColourOp(engine, kChannelInputRange, rimLevel - 20, holeLevel + 20);
    ShadeRelief(engine, kReliefLumaDifference, 1, 120, 315, 1275);
    ApplyColourOp(engine, kHardLight | kOperandCopyA, 100, 0);
}

// Molten rock: the picture under a crust of dark plates (cell noise of
// "frequency", placed by "random") shown through by "opacity", lava glowing
// red to yellow in the cracks between the plates and along the outlines.
/* 94 contour(lava) */ void ContourLava(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    OutlineDistance(engine, 100, 24);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 1, pv(L_frequency));
    ApplyColourOp(engine, kChannelInputRange, 0, 64);
    ApplyColourOp(engine, kDarken | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    SP(engine, stageWord(kRedBlock, kInputLevels)) = 96 << 16;
    SP(engine, stageWord(kGreenBlock, kInputLevels)) = 255 << 16 | 96;
    SP(engine, stageWord(kBlueBlock, kInputLevels)) = 255 << 16 | 200;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandCopyB);
    ApplyColourOp(engine, kInvert, 100, 0);
    ShadeRelief(engine, kReliefLumaDifference, 2, 200, 135, 1275);
    ApplyColourOp(engine, kChannelOutputRange, 0, 120);
    ApplyColourOp(engine, kNormal | kOperandSource | kExchangeLines, pv(L_opacity), 0);
    ApplyColourOp(engine, kScreen | kOperandCopyA, 100, 0);
}

// Corrosion eating in from the outlines: value noise ("random") joined with
// the outline zone ("outline radius", "outline strength"), smoothed
// ("smoothness") and cut by "density" into pitted patches of verdigris,
// turned round the colour wheel by "phase" and coloured by "saturation".
/* 95 contour(corrosion) */ void ContourCorrosion(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t verdigris = 170;
    const int32_t hue = (verdigris + pv(L_phase) + 360) % 360;
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    RenderNoiseLayer(engine, 7, 0, 1);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandSource);
    OutlineDistance(engine, 2 * pv(L_outlineStrength), 4 * pv(L_outlineRadius));
    ApplyColourOp(engine, kNormal | kOperandCopyA | kExchangeLines, 50, 0);
    BoxBlur(engine, pv(L_smoothness), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kThreshold, 64 + pv(L_density), 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    StartFrom(engine, kOperandCopyA);
    ShadeRelief(engine, kReliefLumaDifference, 1, 300, 135, 1275);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandSource);
    ApplyColourOp(engine, kTint, 100, colour(hue, std::clamp(45 + pv(L_saturation) / 2, 0, 100), 50));
    ApplyColourOp(engine, kOverlay | kOperandCopyA | kExchangeLines, 100, 0);
    ApplyColourOp(engine, kNoOperation | kOperandSource | kPostMarkMix, 100, 0);
    ApplyColourOp(engine, kHardLight | kOperandCopyA | kExchangeLines, 60, 0);
}

// Red rust spreading from the outlines ("outline radius", "outline
// strength"): blotchy value noise, finer as "frequency" rises, lit as a
// relief in rust browns, thickest on the outlines and thinning away from
// them.
/* 96 contour(red rust) */ void ContourRedRust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    SetSeed(engine, 96);
    RenderNoiseLayer(engine, 8 - pv(L_frequency) / 200, 0, 1);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandSource);
    OutlineDistance(engine, 5 * pv(L_outlineStrength), 4 * pv(L_outlineRadius));
    ApplyColourOp(engine, kNormal | kOperandCopyA | kExchangeLines, 40, 0);
    ApplyColourOp(engine, kChannelInputRange, 80, 176);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    StartFrom(engine, kOperandCopyA);
    ShadeRelief(engine, kReliefLumaDifference, 1, 300, 135, 1275);
    ApplyColourOp(engine, kTwoColourGradientMap, colour(10, 90, 15), colour(25, 95, 75));
    ApplyColourOp(engine, kMultiply | kOperandSource | kExchangeLines, 30, 0);
    ApplyColourOp(engine, kNoOperation | kOperandSource | kPostMarkMix, 100, 0);
}

// Crystal lights: star sprites of "brush size" stamped along the outlines
// ("outline strength"; "brush concentration" their share), in the picture's
// colours brought near white, with a glow, over the picture blurred by
// "BG blur" and desaturated by "saturation".
/* 116 contour(chandelier) */ void ContourChandelier(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_brushSize);
    const int32_t threshold = EdgeThreshold(pv(L_outlineStrength));
    KeepCopyA(engine);
    KeepCopyB(engine);
    BoxBlur(engine, pv(L_bgBlur) / 2, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation), 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    StartFrom(engine, kOperandConstant, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kStar,
                           .colour = ColourSource::kSingle,
                           .sizesNotOrientations = true,
                           .sample = BrushSample::kSource},
                 BrushSizes{.min = size / 2, .max = size}, BrushWeights{},
                 BrushChances{.probability = pv(L_brushConcentration) * 2}, BrushGrid{.step = 2}, 116,
                 EdgeCandidates(threshold));
    ApplyColourOp(engine, kChannelGain, 2, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BoxBlur(engine, size / 2, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
}

// Ink blots of "brush size" spreading from the outlines ("outline
// strength"; "frequency occurrence" how many): dark ink of the picture's
// colours, varied by "color fade", laid at "opacity", placed by "random".
/* 117 contour(ink stains) */ void ContourInkStains(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_brushSize);
    const int32_t threshold = EdgeThreshold(pv(L_outlineStrength));
    KeepCopyA(engine);
    ApplyColourOp(engine, kChannelOutputRange, 0, 70);
    ApplyColourOp(engine, kSaturation, 60, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandSource);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kBlotSplatter,
                           .colour = ColourSource::kSingle,
                           .direction = StrokeDirectionCode::kAllAtRandom,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = size, .max = size},
                 BrushWeights{.spread = pv(L_colorFade), .opacity = 50 + pv(L_opacity) / 2},
                 BrushChances{.probability = pv(L_frequencyOccurrence) * 3}, BrushGrid{.step = 4},
                 117 + effectSeed(pv), EdgeCandidates(threshold));
}

// The zone along the outlines ("outline strength") or, with "select
// background", the areas away from them paved with sprites of "brush size"
// in the chosen style, each in a colour of the material, set in dark grout
// and lit as a relief; "frequency occurrence" is how densely they lie.
/* 118 contour(pattern paving) */ void ContourPatternPaving(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_brushSize), spread = 24;
    const int32_t grout = 0x313131;  // blue bit 0 set: every pixel may take a sprite
    const BrushKind kind = kPavingKinds[std::clamp(pv.list(PavingStyleList), 0, 9)];
    KeepCopyA(engine);
    OutlineDistance(engine, 2 * pv(L_outlineStrength), size);
    ApplyColourOp(engine, kThreshold, 128, 0);
    if (!pv.ticked(L_selectBackground)) ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    RenderTexture(engine, pv.list(BackgroundTextureList), 0, 0, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandConstant, grout);
    BrushStrokes(
        engine,
        BrushMode{
            .kind = kind, .colour = ColourSource::kSingle, .sizesNotOrientations = true, .sample = BrushSample::kCopyA},
        BrushSizes{.min = size / 2, .max = size}, BrushWeights{.spread = spread},
        BrushChances{.probability = pv(L_frequencyOccurrence) * 100}, BrushGrid{.step = size / 4}, 118,
        EdgeCandidates(0));
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ShadeRelief(engine, kReliefLumaDifference, 2, 150, 135, 1275);
    ApplyColourOp(engine, kHardLight | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kNoOperation | kOperandSource | kPostMarkMix, 100, 0);
}

// Black threads sewn along the outlines: the outlines of the picture
// blurred by "outline radius" and cut at "outline strength", wavering by
// "strength distortion", twisted by light diagonal stripes, casting the dark
// side of their relief, "shadow size" wide and blurred, as a shadow onto the
// picture lightened or darkened by "BG lightness"
// ("coloring" keeps its colours).
/* 119 contour(black thread) */ void ContourBlackThread(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t shadow = pv(L_shadowSize), twist = 2;
    KeepCopyA(engine);
    KeepCopyB(engine);
    GreyOutlines(engine, pv(L_outlineRadius) / 2, 1, 8 * pv(L_outlineStrength), false);
    ApplyColourOp(engine, kThreshold, 96, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    NoiseDisplace(engine, int32_t(kNoiseFromCopyB), pv(L_strengthDistortion) / 4);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kDiagonalStripes, 35, twist);
    ApplyColourOp(engine, kLighten | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ShadeRelief(engine, kReliefDarkHalf, (shadow + 1) / 2, 200, 135, 1275);
    ApplyColourOp(engine, kChannelInputRange, 0, 128);
    BoxBlur(engine, shadow / 2, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kChannelOutputRange, 64, 255);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StartFrom(engine, kOperandSource);
    if (!pv.ticked(L_coloring)) ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kTintThenContrast, 2 * (pv(L_bgLightness) - 50), 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {90, ContourCracking},      {93, ContourGulletHole},     {94, ContourLava},
    {95, ContourCorrosion},     {96, ContourRedRust},        {116, ContourChandelier},
    {117, ContourInkStains},    {118, ContourPatternPaving}, {119, ContourBlackThread},
};

}  // namespace

const RecipeFamily kSpatialMaterialRecipes{kRecipes};

}  // namespace kestrova
