// Recipes of the transparency effects' Voronoi cells, connecting spheres and
// inserted shapes: effects 17, 18, 47 and 71..75. The inserts draw their
// shapes on a layer of their own and blend it over the picture by the
// compositing list's item at "opacity".

#include <cstdint>

#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "effects/kit/Outlines.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/cells/VoronoiCells.h"
#include "engine/primitives/cells/VoronoiEdges.h"
#include "engine/primitives/pattern/RenderShapes.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// RenderShapes words.
inline constexpr int32_t kDustWord = int32_t(0x83020000u);     // transparent, haloed, scattered freely, sizes varied
inline constexpr int32_t kDefocusWord = int32_t(0x80020000u);  // transparent, sizes varied
inline constexpr int32_t kDanceWord = int32_t(0x8203000bu);    // symbols turned, scattered freely
inline constexpr int32_t kBubblesWord = int32_t(0x8002000eu);  // bubbles, sizes varied
inline constexpr int32_t kNetWord = 0x4520000;                 // a network screened on black
inline constexpr int32_t kInsertedNetWord = int32_t(0x84520000u);
inline constexpr int32_t kBlackGroundLights = 0x4100000;       // "draw background color": screened on black
inline constexpr int32_t kGlint = 0x200000;                    // four rays across every shape
inline constexpr int32_t kOpaqueStrengths = 0xfe00ff;
inline constexpr int32_t kHalfToFullStrengths = 0x8000ff;
inline constexpr int32_t kStrongStrengths = 0xff0080;
inline constexpr int32_t kPaleNet = 0x1a40032;                 // hue 60 unsaturated: a light grey
inline constexpr int32_t kAnyHueMidGrey = 0x1676432;

// The start of the inserts: the source's alpha used, "random" seeding the
// shapes, and the alpha of the picture, read as grey, kept in copy A; the
// layer of shapes is drawn after it.
void InsertStart(const Panel& pv, ImageEngine& engine) {
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    IA(engine, kInputAlphaToGrey) = 1;
    CommitInputAdjustments(engine);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
}

// A net of light lines on black multiplied by the colour of "hue",
// "saturation" and "value" unless the hue is -1; the black stays black.
void TintNet(const Panel& pv, ImageEngine& engine) {
    if (pv(L_hue) >= 0)
        ApplyColourOp(engine, kMultiply | kOperandConstant, 100, panelColour(pv));
}

// The borders of "interval" x "interval" cells embroidered: drawn in black
// on white, the dark lines marked and stitched over in brush strokes of
// "brush size" in the picture's colours, their saturation by
// "concentration"; the cells clear.
/* 17 voronoi(embroidery) */ void VoronoiEmbroidery(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    VoronoiCells(engine, pv.list(VoronoiDistanceList), 65537 * pv(L_interval));
    VoronoiEdges(engine, kVoronoiBordersOnly, 1, kBlack, 0);
    SetTagging(engine, kTagDarkerThan, 0, 224);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kFullSaturation | kOperandSource | kExchangeLines, pv(L_concentration), 0);
    ApplyColourOp(engine, kLumaOutputRange | kDestinationCopyA, 64, 192);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100, kBlack);
    ApplyColourOp(engine, kBitMerge | kOperandSaved, 100, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kSatinStitch,
                           .direction = StrokeDirectionCode::kAllAtRandom,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, BrushChances{.probability = 1000},
                 BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    ApplyColourOp(engine, kAlphaRamp, 100, 0);
    ReliefRecipe(engine, ReliefType::kDropShadow, 10, 100, kNormal, 0, 0, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A lattice of metal: the borders of "mother score" cells, "thickness"
// wide, drawn on white, inverted and multiplied by the saturated picture
// kept in copy A, carved and lit as metal; the cells clear. The picture's
// light parts, thresholded and grown, go to the MarkPlane first.
/* 18 voronoi(metal) */ void VoronoiMetal(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    TentBlur(engine, pv(L_smoothness), 0, 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 192);
    ApplyColourOp(engine, kFullSaturation | kDestinationCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    RunPostStages(engine, 1);  // no stage word is set: only a fresh step
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kThreshold, 64, 0);
    MaximumFilter(engine, 8, 100);
    ApplyColourOp(engine, kNormal, 95, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    VoronoiCells(engine, pv.list(VoronoiDistanceList), pv(L_motherScore));
    VoronoiEdges(engine, kVoronoiBordersOnly, pv(L_thickness), kBlack, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kExponentContrastSecond, 200, 0);
    ReliefRecipe(engine, ReliefType::kCloudCarving, 8, 50, kNormal, 0, 0, 0);
    ApplyColourOp(engine, kExponentContrastSecond, 200, 0);
    ApplyColourOp(engine, kAlphaRamp, 100, 0);
    ReliefRecipe(engine, ReliefType::kDropShadow, 10, 100, kNormal, 0, 0, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A ball "size" across at the centre, covered in points "interval" apart
// joined by glowing lines, "thickness" the points' size; the far side
// darker. Tinted by the panel's colour unless the hue is -1.
/* 47 connecting sphere */ void ConnectingSphere(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderShapes(engine, kNetWord, kStrongStrengths, pv(L_thickness), pv(L_interval), kPaleNet, pv(L_size), 0,
                 kNoShapeLimit);
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    TintNet(pv, engine);
    RunPostStages(engine, 0);
    Glow(engine, {4, 8, 16}, 100);
    ApplyColourOp(engine, kAlphaIsMax, 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// Glittering dust of the chosen shape, "size" across and twice as far apart,
// strewn freely with a halo (and crossed by rays under "cross filter"); in
// random hues under "rainbow color", else mapped from black through the
// panel's hue to white; "saturation" below 100 pales it.
/* 71 insert(magic dust) */ void InsertMagicDust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    IA(engine, kInputAlphaToGrey) = 1;
    CommitInputAdjustments(engine);
    TentBlur(engine, 32, 0, 0);
    SP(engine, stageWord(kRedBlock, kAddend)) = -255;
    SP(engine, stageWord(kGreenBlock, kAddend)) = -255;
    SP(engine, stageWord(kBlueBlock, kContrastCurve)) = 100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kRandomThresholdGrey, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderShapes(engine, pv.list(NoiseShapeList) + kDustWord + (pv.ticked(L_crossFilter) ? kGlint : 0),
                 kOpaqueStrengths, size, 2 * size, kAnyHueMidGrey, kShapesOverThePicture, 0, kNoShapeLimit);
    if (pv(L_saturation) < 100) ApplyColourOp(engine, kSaturation, pv(L_saturation) - 100, 0);
    WindowMean(engine, 1, -50, kWindowPerChannel, 0);
    if (!pv.ticked(L_rainbowColor)) {
        GradientThrough(engine, colour(pv(L_hue), 100, pv(L_value)));
        RunPostStages(engine, 0);
    }
    RenderClouds(engine, kCloudsColour | 3, 0, 100, kAnyHueMidGrey, 0, 0, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    Glow(engine, {4, 8, 16}, 100);
    closeInsert(panel, engine);
}

// The panel's colour packed as the shapes take it: hue -1 gives each shape
// a random hue.
int32_t shapeColour(const Panel& pv) { return panelColour(pv); }

// Out-of-focus lights of the chosen shape, "size" across and as far apart,
// screened on black under "draw background color"; "inversion" turns them
// dark.
/* 72 insert(defocus) */ void InsertDefocus(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    InsertStart(pv, engine);
    RenderShapes(engine,
                 (pv.ticked(L_drawBackgroundColor) ? kBlackGroundLights : 0) + pv.list(NoiseShapeList) + kDefocusWord,
                 kHalfToFullStrengths, size, size, shapeColour(pv), kShapesOverThePicture, 0, kNoShapeLimit);
    if (pv.ticked(L_inversion)) ApplyColourOp(engine, kInvert, 100, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 50, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLighten, 100, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLighten, 100, 0);
    closeInsert(panel, engine);
}

// Symbols dancing: stars, hearts, crescents, rhombi, triangles and circles
// "size" across, turned every way and strewn freely.
/* 73 insert(symbolic dance) */ void InsertSymbolicDance(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    InsertStart(pv, engine);
    RenderShapes(engine, (pv.ticked(L_drawBackgroundColor) ? kBlackGroundLights : 0) + kDanceWord,
                 kHalfToFullStrengths, size, size * 125 / 100, shapeColour(pv), kShapesOverThePicture, 0, kNoShapeLimit);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLighten, 100, 0);
    closeInsert(panel, engine);
}

// Soap bubbles up to "size" across, twice as far apart, tinted in random
// hues of "saturation".
/* 74 insert(soap bubbles) */ void InsertSoapBubbles(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    InsertStart(pv, engine);
    RenderShapes(engine, kBubblesWord, kHalfToFullStrengths, size, 2 * size, (pv(L_saturation) << 8) + 0x1670032,
                 kShapesOverThePicture, 0, kNoShapeLimit);
    closeInsert(panel, engine);
}

// A flat net over the whole picture: points "interval" apart, "thickness"
// their size, joined by glowing lines (a ball far larger than the picture).
/* 75 insert(connecting line) */ void InsertConnectingLine(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t flatBall = 10000;
    InsertStart(pv, engine);
    RenderShapes(engine, kInsertedNetWord, kHalfToFullStrengths, pv(L_thickness), pv(L_interval), kPaleNet, flatBall,
                 0, kNoShapeLimit);
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    TintNet(pv, engine);
    RunPostStages(engine, 0);
    Glow(engine, {4, 8, 16}, 100);
    closeInsert(panel, engine);
}

constexpr RecipeEntry kRecipes[] = {
    {17, VoronoiEmbroidery}, {18, VoronoiMetal},        {47, ConnectingSphere},    {71, InsertMagicDust},
    {72, InsertDefocus},     {73, InsertSymbolicDance}, {74, InsertSoapBubbles}, {75, InsertConnectingLine},
};

}  // namespace

const RecipeFamily kTransparencyShapeRecipes{kRecipes};

}  // namespace kestrova
