// Recipes of the transparency effects' inserted patterns: cut pieces,
// paving and neon strokes laid on a cell pattern, scattered and tinted dots:
// effects 64, 65, 68, 69 and 70.
//
// The picture's alpha, read as grey, marks the transparent areas (black);
// the dots fall there on a black ground, are coloured and lit, and the layer
// is blended with the source by the compositing list's item at "opacity".

#include <cstdint>

#include "effects/transparency/TransparencyRecipes.h"
#include "effects/kit/Outlines.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/mask/MaskDiffusedGlass.h"
#include "engine/primitives/pattern/InsertPattern.h"
#include "engine/primitives/pattern/ScatterDots.h"
#include "engine/primitives/pattern/TintDots.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// ScatterDots' shapes of the blast and the glitter, and its ground that
// keeps the shapes to the dark (transparent) areas.
inline constexpr int32_t kSpark = 11;
inline constexpr int32_t kOnBlackWhereDark = 1;
// Every shape at full brightness.
inline constexpr int32_t kFullStrength = 0xff00ff;
inline constexpr int32_t kRandomHue = -1;

// A fine grid of 4 pixel cells cut from the picture everywhere in the
// transparent areas: the cells' edges tag where strokes start.
void LayFineGrid(ImageEngine& engine) { InsertPattern(engine, kInsertPictureColour, 4, 4, 1000); }

// Tags the strong edges of the cell grid as stroke candidates.
void TagCellEdges(ImageEngine& engine) {
    SetTagging(engine, TagByStrength{.op = kOutlineNone, .strong = kTagStrongBlue}, 1, 100);
    RunPostStages(engine, 0);
}

// The alpha read as grey on the first step, copied to the output, so that
// the dots see the transparent areas as black.
void ReadAlphaIntoOutput(ImageEngine& engine) {
    IA(engine, kInputAlphaToGrey) = 1;
    CommitInputAdjustments(engine);
    CopyInputToOutput(engine, {});
}

// The tone stage's ramp from black through `middle` to white, contrast `contrast`.
void RampThrough(ImageEngine& engine, int32_t middle, int32_t contrast) {
    GradientThrough(engine, middle);
    if (contrast != 0) SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = contrast;
    RunPostStages(engine, 0);
}

// Sparks of up to "size" pixels thrown into the transparent areas in random
// hues, grained by noise and ramped through "hue", "saturation" and "value".
/* 68 insert(blast) */ void InsertBlast(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    ReadAlphaIntoOutput(engine);
    ScatterDots(engine, kSpark, kFullStrength, kOnBlackWhereDark, pv(L_size), 100, 1);
    TintDots(engine, 100, kRandomHue, 100, 0);
    RenderNoiseLayer(engine, 5, 0, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    RampThrough(engine, panelColour(pv), 200);
    closeInsert(panel, engine);
}

// Glitter of the chosen shape, up to "size" pixels, in the transparent
// areas: in random hues with "rainbow color", else in "hue"; "saturation"
// sets how colourful the shapes are. Ramped, clouded and glowing.
/* 70 insert(glitter) */ void InsertGlitter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool rainbow = pv.ticked(L_rainbowColor);
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    ReadAlphaIntoOutput(engine);
    ScatterDots(engine, pv.list(GlitterShapeList), kFullStrength, kOnBlackWhereDark, pv(L_size), 100, 32);
    TintDots(engine, 100, rainbow ? kRandomHue : pv(L_hue), pv(L_saturation), 0);
    RampThrough(engine, colour(pv(L_hue), 100, pv(L_value)), 0);
    RenderClouds(engine, int32_t(0x80000003u), 0, 100, colour(-1, 100, 50), 0, 0, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    Glow(engine, {4, 8, 16}, 100);
    closeInsert(panel, engine);
}


// Pieces of the picture, "size" to half of it, cut and laid at "frequency
// occurrence" per mille of the places of the transparent areas, then
// scrambled behind octagonal diffusing glass and laid over the picture.
/* 64 insert(cutting) */ void InsertCutting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    KeepCopyA(engine);
    UseAlpha(engine);
    InsertPattern(engine, kInsertPictureColour, pv(L_size) * 50 / 100, pv(L_size), pv(L_frequencyOccurrence));
    MaskDiffusedGlass(engine, pv(L_size), kGlassOctagon);
    ApplyColourOp(engine, kAlphaInvert, 100, 0);
    ApplyColourOp(engine, kNoOperation | kOperandSource | kPostUpperAlpha, 100, 0);
}

// The paving's brush mode: the material's sprite, coloured from its centre,
// laid in every direction by best fit; a dense paving ("frequency
// occurrence" from 50) lays long strokes.
BrushMode PavingMode(int32_t frequency, int32_t material) {
    return {.kind = BrushKind(material),
            .colour = ColourSource::kSingle,
            .direction = StrokeDirectionCode::kAllBestFit,
            .longStrokes = frequency >= 50};
}

// The transparent areas paved with the chosen material in the picture's
// colours, "brush size" pixels, started from the cell grid's edges at
// "frequency occurrence" in 10,000.
/* 65 insert(patterned paving) */ void InsertPatternedPaving(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    LayFineGrid(engine);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    TagCellEdges(engine);
    BrushStrokes(engine, PavingMode(pv(L_frequencyOccurrence), PavingMaterialList[pv.list(PavingMaterialList)].value),
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{},
                 BrushChances{.probability = pv(L_frequencyOccurrence)}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// Neon tubes: strokes in the source's colours on black, started from the
// cell grid's edges at "frequency occurrence" tenths of a percent, glowing
// three times, made more colourful and composed over the picture.
/* 69 insert(neon circuit) */ void InsertNeonCircuit(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool background = pv.ticked(L_drawBackgroundColor);
    UseAlpha(engine);
    LayFineGrid(engine);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100, 0);
    TagCellEdges(engine);
    // The weights are 0xFFFFFF00 + 256 with the background, a sum that wraps
    // to 0: strokes at full strength in the sampled colour. Without it they
    // are 256: full strength, the colour spread as far as it goes (255).
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kCircuitTrace,
                           .colour = ColourSource::kSingle,
                           .direction = StrokeDirectionCode::kAllAtRandom,
                           .sizesNotOrientations = true,
                           .fillEvery = true,
                           .sample = BrushSample::kSource},
                 BrushSizes{.min = pv(L_brushSize) / 2, .max = pv(L_brushSize)},
                 BrushWeights{.spread = background ? 0 : 256},
                 BrushChances{.probability = pv(L_frequencyOccurrence) * 10}, BrushGrid{.step = 1}, effectSeed(pv),
                 kBrushTwoPasses);
    Glow(engine, {4, 8, 16}, 100);
    ApplyColourOp(engine, kSaturation, 100, 0);
    closeInsert(panel, engine);
}

constexpr RecipeEntry kRecipes[] = {
    {64, InsertCutting},
    {65, InsertPatternedPaving},
    {68, InsertBlast},
    {69, InsertNeonCircuit},
    {70, InsertGlitter},
};

}  // namespace

const RecipeFamily kTransparencyPatternRecipes{kRecipes};

}  // namespace kestrova
