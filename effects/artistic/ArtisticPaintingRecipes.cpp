// Recipes of the watercolours and the oil painting, effects 85..93: washes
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
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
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

// Washes laid at random by rows and columns over a pale guide, the strong
// edges (by "unpainted") left unwashed in the colour of the line before;
// spread by the minimum, shaded, smoothed, saturated by "concentration" and
// "saturation", then drawn over with their outlines on paper (by "outline
// strength"), multiplied with the washes and lightened.
/* 87 watercolor(unpainted 2) */ void WatercolorUnpainted2(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetColumnsFirst(engine);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 1);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongRedFromOperand}, 3,
               -2 * pv(L_unpainted) + 200);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kWash, .finish = 4, .direction = kAllAtRandom, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = 32, .opacity = -100},
                 BrushChances{.probability = 1000}, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    MinimumFilter(engine, 2, 100);
    ShadeByRelief(engine, 32, 100);
    SmoothingFilter(engine, 8, 8, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kFullSaturation, 100, 0);
    ApplyColourOp(engine, kChromaOfUpper | kOperandSaved, pv(L_concentration), 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation), 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandMarkGrey, 0, 0);
    SetNeighbourhood(engine, kOutlineNeighbourExcessSquared, 3, pv(L_outlineStrength) * 30 / 100, kSecondDrawingOnPaper,
                     0, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 200;
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kLumaInputRange, 1, 224);
    RecursiveSmooth(engine, 64, 20, 0);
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

// Colours reduced by "color reduction", sprayed over in washes along the
// contours (faded by "color fade"), shaded by "opacity" and moded; then
// diffusion dabs at random where the valued picture is flat, the strong
// edges left in the colour of the line before, laid over the source,
// lightened and shaded by "sharpness".
/* 90 watercolor(reduction) */ void WatercolorReduction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyB(engine);
    ReducedColours(engine, pv(L_colorReduction));
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(16, 255);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kSpray, .direction = kAllBestFit, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ModeFilter(engine, 2);
    RankFilter(engine, 2, 50);
    ModeFilter(engine, 2);
    CopyInputToOutput(engine, {});
    SP(engine, kValueCurve) = 400;
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongRedFromOperand}, 3, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kDiffusion, .finish = 2, .direction = kAllAtRandom, .sample = kSampleCopyA},
                 BrushSizes{.min = 12}, BrushWeights{}, BrushChances{.probability = 1000, .grain = 75}, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    RankFilter(engine, 2, 33);
    ApplyColourOp(engine, kNormal | kOperandSource, 80, 0);
    ApplyColourOp(engine, kExponentTone, -200, 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 255);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, pv(L_sharpness), 1);
    ApplyColourOp(engine, kOverlay, 100, 0);
    Finish(engine, pv, pv(L_saturation));
}

// A smooth watercolour: every line's edges in the MarkPlane, a wavy white
// frame; diffusion dabs at random on the strong edges (by "unpainted"),
// which carry the colour of the line before, the guide laid back by
// "opacity"; the marks added back by "outline strength", smoothed, flowed
// along the edges and given the water-colour look.
/* 92 watercolor(smooth) */ void WatercolorSmooth(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 500, 50);
    CopyInputToOutput(engine, {});
    SetMarkStage(engine, OutlineWord{.op = kOutlineCross}, 2);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongBlueFromOperand}, 3,
               -2 * pv(L_unpainted) + 200);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kWavyFrameMarked, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kBrightnessOffset, 128, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kBitMerge | kOperandCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kDiffusion, .direction = kAllAtRandom, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, BrushChances{.probability = 1000, .grain = 75},
                 kEveryPixel, kBrushSeed, kBrushTwoPasses);
    RankFilter(engine, 2, 25);
    ApplyColourOp(engine, kNormal | kOperandCopyA, pv(L_opacity), 0);
    WindowMean(engine, 8, -99, kWindowPerChannel, 0);
    SP(engine, kMarkCurve) = pv(L_outlineStrength);
    RunPostStages(engine, 0);
    RangeSmooth(engine, 8, 200, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    EdgeFlow(engine, 3, 20);
    BoxBlur(engine, 2, kPlainMean, 9, 100, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, packPair(0, -100), 0);
    ShadeByRelief(engine, 32, 100);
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

constexpr RecipeEntry kRecipes[] = {
    {85, WatercolorPainting}, {86, WatercolorUnpainted1},  {87, WatercolorUnpainted2},
    {88, WatercolorWetOnWet}, {89, WatercolorPointillism}, {90, WatercolorReduction},
    {91, WatercolorSketch},   {92, WatercolorSmooth},      {93, OilcolorPainting},
};

}  // namespace

const RecipeFamily kArtisticPaintingRecipes{kRecipes};

}  // namespace kestrova
