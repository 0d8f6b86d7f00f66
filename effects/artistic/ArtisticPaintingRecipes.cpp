// Recipes of the watercolours and the oil painting, effects 85..93, and the
// cubism, orphism and fauvism, 106, 108 and 112 (the
// unpainted 2, reduction and smooth watercolours, 87, 90 and 92, wait for
// tagging that takes the operand colour the same on every thread): washes
// of spray, diffusion and fan sprites over flattened colour, laid on a
// grained paper, with the water-colour look of the second stage.

#include <cstdint>

#include "effects/artistic/ArtisticKit.h"
#include "effects/artistic/ArtisticRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mosaic/Cubism.h"
#include "engine/primitives/pattern/ScatterSymbols.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/tone/ColourReduction.h"
#include "engine/primitives/tone/Fauvisme.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticLists.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

using enum BrushKind;
using enum StrokeDirectionCode;
constexpr BrushSample kSampleCopyA = BrushSample::kCopyA;
constexpr BrushGrid kEveryPixel{.step = 1};
constexpr int32_t kBrushSeed = 0;

// The watercolour paper: a noise layer in the MarkPlane, its contrast
// curve in the saved line, the layer's luma lifted to 16..255 and stretched,
// the painting masked through the paper, mixed in by `mix` percent.
void PaperGrain(ImageEngine& engine, int32_t mix) {
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kExponentContrastTone | kDestinationSaved | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kLumaOutputRange | kExchangeLines, 16, 255);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    ApplyColourOp(engine, kMarkPlaneMask | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kNormal, mix, 0);
}

// Spray washes over a pale guide, lightened and flattened by "radius
// flattening" (the mean's radius is the same), on grained paper; "white
// frame" keeps a wavy white border out of the washes and lays it last. The
// paper shows through by "color fade" in 64ths; the detail word's dose
// 4 x fade - 56 is carried into its limit as the sum the filter has always
// written.
/* 85 watercolor painting */ void WatercolorPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool frame = pv.ticked(L_whiteFrame);
    const int32_t radius = pv(L_radiusFlattening), fade = pv(L_colorFade);
    SmoothedGuide(engine, 500, 50);
    ApplyColourOp(engine, kLumaOutputRange, 0, 240);
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    if (frame) ApplyColourOp(engine, kWavyFrameMarked, 100, 1);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kSpray, .direction = kAllBestFit, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = 16, .opacity = -100},
                 BrushChances{.probability = 1000}, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    MinVarianceBlocks(engine, 1);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kLighten, 100, 0);
    WindowMean(engine, radius, -99, kWindowPerChannel, 0);
    ModeFilter(engine, radius);
    PaperGrain(engine, fade * 100 / 64);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(-56, 255, 31) + 4 * fade, 0);
    RankFilter(engine, 1, 50);
    SetSecondNeighbourhood(engine, kLookWaterColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
    if (frame) ApplyColourOp(engine, kWavyFrame, 100, 1);
}

// Flattened colour softly posterised to "tone" levels, the paper left
// unpainted where the mean's relief is strong, hard-lit and moded, on
// grained paper mixed in by "noise strength".
/* 86 watercolor(unpainted 1) */ void WatercolorUnpainted1(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t noise = pv(L_noiseStrength);
    KeepCopyA(engine);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    ModeFilter(engine, pv(L_radiusFlattening));
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    WindowMean(engine, pv(L_unpaintedRange), kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kReliefFromLumaDifference, 40 * pv(L_unpaintedStrength), pv(L_unpaintedThreshold));
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA | kExchangeLines, 100, 0);
    SetSecondNeighbourhood(engine, kSecondSoftPosterise, pv(L_tone), 200, 0);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kLumaOutputRange, 32, 224);
    ApplyColourOp(engine, kHardLight | kOperandSaved | kExchangeLines, 50, 0);
    ModeFilter(engine, 3);
    SetSecondNeighbourhood(engine, kLookWaterColour, 0, 0, 0);
    RunPostStages(engine, 0);
    PaperGrain(engine, noise);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(8 * noise, 0, 32), 0);
    Finish(engine, pv, pv(L_saturation));
}

// Wet on wet: diffusion sprites of the least contrasting colour stamped
// where the edges of the moded guide pass 1, as often as "frequency
// occurrence" says (in 1/5,000), shaded, then bled with the blurred relief
// and warmed. The mean's radius is "radius flattening".
/* 88 watercolor(wetonwet) */ void WatercolorWetOnWet(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radiusFlattening);
    SmoothedGuide(engine, 500, 50);
    WindowMean(engine, radius, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    ModeFilter(engine, radius);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(16, 240);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(
        engine,
        BrushMode{
            .kind = kDiffusion, .colour = ColourSource::kMinContrast, .direction = kAllBestFit, .sample = kSampleCopyA},
        BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
        BrushChances{.probability = 2 * pv(L_frequencyOccurrence), .grain = 10}, BrushGrid{.step = 6}, kBrushSeed,
        BrushEdges{.distance = 1});
    RankFilter(engine, 3, 50);
    BoxBlur(engine, 64, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 1);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SetSecondNeighbourhood(engine, kLookWaterColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
    WindowMean(engine, 2, 400, kWindowPerChannel, 0);
    ApplyColourOp(engine, kLimitedChange, 255, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 200, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    SP(engine, stageWord(kRedBlock, kContrastCurve)) = 25;
    SP(engine, stageWord(kGreenBlock, kContrastCurve)) = 12;
    SP(engine, stageWord(kBlueBlock, kContrastCurve)) = -12;
    RunPostStages(engine, 0);
}

// Soft dots of 8 up to "brush size" pixels on white paper, coloured from the
// guide, shaded and grained.
/* 89 watercolor(pointillism) */ void WatercolorPointillism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 500, 50);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RunPostStages(engine, 1);
    TentBlur(engine, 16, 0, 0);
    ApplyColourOp(engine, kExponentTone, -800, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    CopyInputToOutput(engine, {});
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100, kWhite);
    ApplyColourOp(engine, kBitMerge | kOperandCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kSoftDot, .sizesNotOrientations = true, .sample = kSampleCopyA},
                 BrushSizes{.min = 8, .max = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -50},
                 BrushChances{.probability = 1000, .grain = 25}, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SketchTexture(engine, 1);
    ScatterSmooth(engine, 0, 200, 0, 32);
    SetSecondNeighbourhood(engine, kLookWaterColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// A watercolour sketch: fan strokes along the luma's edges over flattened
// colour, grey, overlaid on the picture; then diffusion washes scattered at
// random, moded and multiplied over the source.
/* 91 watercolor(sketch) */ void WatercolorSketch(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyB(engine);
    FlattenedOnWhite(engine, pv(L_radiusFlattening), 400);
    BrushStrokes(engine, BrushMode{.kind = kFan, .direction = kAllByLuma, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = 16, .opacity = -100},
                 BrushChances{.probability = pv(L_frequencyOccurrence)}, kEveryPixel, kBrushSeed,
                 BrushEdges{.distance = 8});
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 50, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 1);
    ApplyColourOp(engine, kOverlay | kOperandCopyB | kExchangeLines, 50, 0);
    ApplyColourOp(engine, kExponentContrastTone, -pv(L_brushConcentration) + 100, 100);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    BrushStrokes(
        engine,
        BrushMode{
            .kind = kDiffusion, .colour = ColourSource::kMaximum, .direction = kAllAtRandom, .sample = kSampleCopyA},
        BrushSizes{.min = 64}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
        BrushChances{.probability = 2000}, BrushGrid{.step = 1, .scatter = 50}, kBrushSeed, BrushEdges{.distance = 1});
    ModeFilter(engine, 4);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    ApplyColourOp(engine, kMultiply | kExchangeLines | kOperandSource, 50, 0);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SetSecondNeighbourhood(engine, kLookWaterColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
    ApplyColourOp(engine, kLumaOutputRange, 64, 255);
    ApplyColourOp(engine, kMultiply | kOperandCopyB | kExchangeLines, 100, 0);
}

// Oil colour: flattened, softly posterised to "tone" levels, sharpened into
// relief, saturated and linear-lit, with a sketch texture and the
// oil-painting look, smoothed by "smoothness".
/* 93 oilcolor painting */ void OilcolorPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    ModeFilter(engine, pv(L_radiusFlattening));
    SetSecondNeighbourhood(engine, kSecondSoftPosterise, pv(L_tone), 200, 0);
    RunPostStages(engine, 0);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kReliefDifference, 10 * pv(L_sharpness), 0);
    ApplyColourOp(engine, kSaturation, 200, 0);
    ApplyColourOp(engine, kSaturation, -50, 0);
    ApplyColourOp(engine, kLinearLight, 100, 0);
    SketchTexture(engine, 1);
    RankFilter(engine, 1, 33);
    SetSecondNeighbourhood(engine, kLookOilPainting, 0, 0, 0);
    RunPostStages(engine, 0);
    RangeSmooth(engine, 8, 2 * pv(L_smoothness), 1);
    Finish(engine, pv, pv(L_saturation));
}

// Cubism: the smoothed picture broken into faceted planes (flattened by
// "rectangle noise"), their edges raised and mixed in by "rectangle
// opacity", then repainted in spray strokes and calmed.
/* 106 cubism */ void CubismEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    SmoothedGuide(engine, 100, 50);
    ApplyColourOp(engine, kLumaOutputRange, 32, 224);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    const int32_t facets = 0, noBorderLines = 0;
    Cubism(engine, facets, pv(L_rectangleSize), -pv(L_rectangleNoise), noBorderLines);
    BoxBlur(engine, 16, kPlainMean, 9, 50, 0);
    ApplyColourOp(engine, kReliefDifference, 3200, 1);
    ApplyColourOp(engine, kValueOfUpper | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kColourDistanceMix | kLowerOperand, pv(L_rectangleOpacity), 0);
    RepaintedInSpray(engine, pv);
    Finish(engine, pv, pv(L_saturation));
}

// Orphism: bright outline symbols strewn on black mark where the painting
// shows through; the flat colours beneath are reduced, repainted in line
// strokes and laid through a noise paper.
/* 108 orphism */ void Orphism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    ScatterSymbols(engine, pv.list(SymbolList), pv(L_numberOfLines), pv(L_size), pv(L_ratio), kBlack);
    ApplyColourOp(engine, kThreshold, 1, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    SmoothedGuide(engine, 1000, 50);
    SetSecondNeighbourhood(engine, kLookFlatColour, 0, 0, 0);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 192);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ColourReduction(engine, kReductionColourFade, 4 * pv(L_colorFade));
    BoxBlur(engine, 1, -75, 3, pv(L_opacity), -100);
    ModeFilter(engine, 3);
    TagSoftenedForStrokes(engine);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kThirdLines,
                           .colour = ColourSource::kSingle,
                           .direction = StrokeDirectionCode::kAllBestFit,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = 24}, BrushWeights{}, BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0,
                 kBrushTwoPasses);
    RankFilter(engine, 2, 50);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, 10, 0);
    ScatterSmooth(engine, 0, 10 * pv(L_sharpness), 0, 64);
    ShadeByRelief(engine, 64, 100);
    Finish(engine, pv, pv(L_saturation));
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kExponentContrastTone | kDestinationSaved | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kLumaOutputRange | kExchangeLines, 16, 255);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    ApplyColourOp(engine, kMarkPlaneMask | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kNormal, 50, 0);
    ApplyColourOp(engine, kGammaByExtra, 25, 50);
}

// Fauvism: flat areas pushed to strong, unnatural hues, twisted in lenses,
// posterised per channel to the "tone" levels, repainted in loose line
// strokes and shaded, with the oil-pastel look.
/* 112 fauvisme */ void Fauvism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t distortion = pv(L_strengthDistortion);
    const int32_t flatAreas = 1, chromaPush = 2;
    Fauvisme(engine, flatAreas, chromaPush, 3 * distortion);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    const int32_t twist = 1, circles = 0, cells = 4, evenStrength = 0;
    LensGrid(engine, kLensGridFromCopyA | twist, circles, cells, distortion, evenStrength);
    SmoothedGuide(engine, 1000, 50);
    SetNeighbourhood(engine, kOutlineNeighbourExcess, 8, (pv.ticked(L_showContour) ? 90 : 0) + 10, kSecondAddOutline,
                     0, 0, 0);
    RunPostStages(engine, 1);
    PosterisedTones(engine, pv, 50);
    ImpastoStrokes(engine, pv, 3);
    WindowMean(engine, 2, 100, kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookOilPastel, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation) * 150 / 100 + 50);
}

constexpr RecipeEntry kRecipes[] = {
    {85, WatercolorPainting},    {86, WatercolorUnpainted1}, {88, WatercolorWetOnWet},
    {89, WatercolorPointillism}, {91, WatercolorSketch},     {93, OilcolorPainting},
    {106, CubismEffect},         {108, Orphism},             {112, Fauvism},
};

}  // namespace

const RecipeFamily kArtisticPaintingRecipes{kRecipes};

}  // namespace kestrova
