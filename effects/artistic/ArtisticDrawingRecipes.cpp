// Recipes of the drawings, effects 4..19: scratch art, blackboard and
// charcoal, the pencil drawings, the intersecting and multi-line drawings,
// contour tracing and graffiti. Most lay BrushStrokes of pencil, line or
// charcoal sprites over a prepared paper and close with the colour finish.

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
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/pattern/StreakPattern.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/trace/PolycurveTrace.h"
#include "engine/primitives/trace/PolylineTrace.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

using enum BrushKind;
using enum StrokeDirectionCode;

// Scratch art's line layer: the blurred picture (the first time kept in
// copy B as the board), its cross edges kept in copy A
// inverted, its Paton edges inverted and lightened by them, the result's
// luma laid into 0..224.
void ScratchedLines(const Panel& pv, ImageEngine& engine, bool keepBlurInCopyB) {
    const int32_t thickness = pv(L_outlineThickness), strength = pv(L_outlineStrength);
    TentBlur(engine, thickness, 0, 0);
    if (keepBlurInCopyB) ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    EdgeDetect(engine, kEdgeCross, thickness, thickness * strength);
    ApplyColourOp(engine, kInvert | kDestinationCopyA, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    EdgeDetect(engine, kEdgePaton, 1, 50 * thickness + 5 * strength - 150);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kLighten | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kLumaOutputRange, 0, 224);
}

// A coloured board of random bands scratched through twice along the
// picture's lines, the scratches screened and reduced (five-parameter
// pattern stage) and contrasted between their darkest and brightest
// neighbours.
/* 4 scratch art */ void ScratchArt(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_outlineThickness);
    KeepCopyA(engine);
    KeepCopyB(engine);
    ScatterPattern(engine, kBandsAcrossLines, thickness, 100, 0, 360, 0, 100, 0, 100, 0);
    ApplyColourOp(engine, kNormal, 2, 0);
    ScratchedLines(pv, engine, true);
    ScratchedLines(pv, engine, false);
    BoxBlur(engine, 4, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kScreen, 100, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kScreen, 100, 0);
    ApplyColourOp(engine, kLumaOfUpper | kDestinationSaved | kOperandCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSaved, pv(L_outlineColor), 0);
    ApplyColourOp(engine, kScreen | kOperandCopyB | kExchangeLines, pv(L_bgLightness), 0);
    ReducedTones(engine, 30);
    PressBetweenExtremes(engine, thickness);
    ApplyColourOp(engine, kSContrastTone, 100, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Chalk strokes along the edges of the softened picture, the board darkened
// and its corners shaded, the whole screened with the board's colour.
/* 5 blackboard drawing */ void BlackboardDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 50, 0);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SP(engine, kValueCurve) = 100;
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongPlainBlue}, 8, 36);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kDiffusion, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, fadedDarkRims(pv, -75),
                 BrushChances{.probability = 1000, .grain = 75}, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(50, 0, 16), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    ApplyColourOp(engine, kExponentContrastTone, -100, 0);
    ApplyColourOp(engine, kDetailAdd | kOperandCopyA | kExchangeLines, detailAmount(-100, pv(L_opacity), 255), 0);
    ApplyColourOp(engine, kRadialColourOverlay, pv(L_fourCorners), kBlack);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kScreen | kOperandConstant, 100, panelColour(pv));
}

// Charcoal strokes on the pixels darker than the threshold of the picture's
// relief, on paper the colour of the panel's hue, saturation and value.
/* 6 charcoal drawing */ void CharcoalDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, pv(L_outlineThickness), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 2 * pv(L_outlineStrength), 1);
    ApplyColourOp(engine, kChannelInputRange, 0, 127);
    SetTagging(engine, kTagDarkerThan, 0, pv(L_threshold));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kChannelOutputRange | kDestinationCopyA, 192, 255);
    BrushStrokes(engine, BrushMode{.kind = kCharcoal, .direction = kDiagonalJittered, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = 32},
                 BrushChances{.probability = 1000, .grain = 100 - pv(L_opacity)}, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    WindowMean(engine, 2, -50, kWindowPerChannel, 0);
    ApplyColourOp(engine, kExponentTone, -100, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kMultiply | kOperandConstant, 100, panelColour(pv));
}

// The pencil drawings' paper and marks: the smoothed picture kept in copy B,
// its mean as the mark, a sketch texture with random primaries and colour
// noise as the grain, then the outlines (Roberts squared) drawn on the paper
// showing through, the strong ones tagged for the strokes.
void PencilPaper(const Panel& pv, ImageEngine& engine) {
    KeepCopyB(engine);
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    RunPostStages(engine, 0);
    SketchTexture(engine, 1);
    const int32_t greyPercent = 100, dosePercent = 5, share = 100;
    ApplyColourOp(engine, kRandomPrimaries, greyPercent << 16 | dosePercent << 8 | share, 0);
    ApplyColourOp(engine, kRandomColourNoise, 100, 0);
    CopyInputToOutput(engine, {});
    SetNeighbourhood(engine, kOutlineRobertsSquared, 1, pv(L_outlineStrength), kSecondDrawingOnPaper, -100, 0, 0);
    SetTagging(engine, TagByStrength{.op = kOutlineRobertsSquared, .strong = kTagStrongGreen}, 1, 64);
    RunPostStages(engine, 0);
}

// The strokes laid, scattered, screened over the smoothed picture and shaded.
void PencilFinish(const Panel& pv, ImageEngine& engine) {
    ScatterSmooth(engine, 0, 400, 0, 64);
    ApplyColourOp(engine, kSoftenedScreen | kOperandCopyB, 100, 0);
    SetSecondNeighbourhood(engine, kLookDarkAreas, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

/* 7 rough drawing */ void RoughDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    PencilPaper(pv, engine);
    BrushStrokes(engine, BrushMode{.kind = kThinLine, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, BrushChances{.probability = 1000, .grain = 50},
                 kEveryPixel, kBrushSeed, kBrushTwoPasses);
    PencilFinish(pv, engine);
}

/* 8 pencil drawing */ void PencilDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    PencilPaper(pv, engine);
    BrushStrokes(
        engine, BrushMode{.kind = kDrawingPencil, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
        BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    PencilFinish(pv, engine);
}

// The high-pass relief of the picture as the drawing, pencilled along its
// outlines, then hatched with thin diagonal lines at the edges the hatching
// marks itself, mixed in by "diagonal line".
/* 9 high pass drawing */ void HighPassDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, pv(L_outlineRadius), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 8 * pv(L_outlineStrength), 1);
    ApplyColourOp(engine, kChannelInputRange | kDestinationSaved, 0, 127);
    ApplyColourOp(engine, kSaturation | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kExponentTone, 800, 0);
    ApplyColourOp(engine, kTintThenContrast, 0, 0);
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    RunPostStages(engine, 0);
    SketchTexture(engine, 1);
    ApplyColourOp(engine, kRandomColourNoise, 100, 0);
    CopyInputToOutput(engine, {});
    SetNeighbourhood(engine, kOutlineRobertsSquared, 1, 50, kSecondDrawingOnPaper, -100, 0, 0);
    SetTagging(engine, TagByStrength{.op = kOutlineRobertsSquared, .strong = kTagStrongGreen}, 1, 64);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kDrawingPencil, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
                 BrushSizes{.min = 24}, BrushWeights{}, kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    ScatterSmooth(engine, 0, 400, 0, 64);
    ApplyColourOp(engine, kSoftenedScreen | kOperandSource, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kThinLine, .direction = kDiagonal, .sample = kSampleCopyA},
                 BrushSizes{.min = 32}, BrushWeights{.spread = 16, .opacity = -100}, kOneInTen, kEveryPixel, kBrushSeed,
                 BrushEdges{.distance = 1});
    BoxBlur(engine, 2, 100, 3, pv(L_diagonalLine), 0);
    Finish(engine, pv, 2 * pv(L_saturation) + 100);
}

// The edges of an architect's drawing over a fine four-way hatching: the
// minimum kept, the Sobel outlines of the flattened picture multiplied in.
void DraughtsmanLines(const Panel& pv, ImageEngine& engine, int32_t floor) {
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    MinVarianceBlocks(engine, 1);
    EdgeDetect(engine, kEdgeSobel, 1, pv(L_outlineStrength));
    ApplyColourOp(engine, kChannelClamp, floor, 255);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
}

/* 10 architectural drawings */ void ArchitecturalDrawings(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(
        engine,
        BrushMode{
            .kind = kThinLine, .finish = 4, .direction = kFourWaysBestFit, .fillEvery = true, .sample = kSampleCopyA},
        BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade)},
        BrushChances{.probability = 100, .grain = 100 - pv(L_brushConcentration)}, kEveryPixel, kBrushSeed,
        kBrushTwoPasses);
    MinimumFilter(engine, 0, 100);
    ApplyColourOp(engine, kSaturation, 100, 0);
    ApplyColourOp(engine, kChannelClamp, 160, 255);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    DraughtsmanLines(pv, engine, 96);
    Finish(engine, pv, pv(L_saturation));
}

// Soft pencil: every pixel stroked on the slant over pale paper, the strokes
// screened over a mean of themselves, the outlines multiplied in.
/* 11 soft pencil drawing */ void SoftPencilDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, stageWord(kLumaBlock, kShadowCurve)) = -200;
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kChannelOutputRange, 128, 255);
    ApplyColourOp(engine, kBitMerge | kOperandCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kSoftPencil, .direction = kDiagonal, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, fadedDarkRims(pv),
                 BrushChances{.probability = 1000, .grain = 100 - pv(L_brushConcentration)}, BrushGrid{.step = 4},
                 kBrushSeed, kBrushTwoPasses);
    WindowMean(engine, 2, 100, kWindowPerChannel, 0);
    ApplyColourOp(engine, kScreen | kDestinationCopyA | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    DraughtsmanLines(pv, engine, 128);
    Finish(engine, pv, pv(L_saturation) * 125 / 100 + 25);
}

// A pencil hatching on the slant over the smoothed picture with a sketch
// texture, its marks where the luma changes; the strokes shaded by their
// own relief.
/* 12 hard pencil drawing */ void HardPencilDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    SketchTexture(engine, 1);
    SetMarkStage(engine, kMarkLuma, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SP(engine, kSaturationSecond) = -75;
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kPencil, .finish = 4, .direction = kDiagonal, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, fadedDarkRims(pv), kOneInTen, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    BoxBlur(engine, 64, kPlainMean, 12, pv(L_opacity) * 80 / 100, -80);
    ApplyColourOp(engine, kReliefDifference, 50, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kSaturation, 100, 0);
    ScatterSmooth(engine, 0, 400, 0, 64);
    SetSecondNeighbourhood(engine, kLookContrast, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// The paper of the intersecting and traced drawings: the mean darkened by
// its own detail, grey, its luma in the MarkPlane, then three layers at
// radii 4, 8 and 16.
void IntersectionPaper(ImageEngine& engine) {
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(-100, 0, 8), 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    OverlaidBlurLayer(engine, 4, 50, kScreen | kDestinationMarkLuma | kOperandSaved, 50);
    ApplyColourOp(engine, kNormal, 0, 0);
    OverlaidBlurLayer(engine, 8, 50, kScreen | kDestinationMarkLuma | kOperandSaved, 50);
    ApplyColourOp(engine, kNormal, 0, 0);
    OverlaidBlurLayer(engine, 16, 50, kScreen | kOperandSaved, 50);
}

/* 13 intersection drawing 1 */ void IntersectionDrawing1(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    IntersectionPaper(engine);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kCrossingStrokes, .direction = kDiagonalsByLuma, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, fadedDarkRims(pv), kOneInTen, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    ScatterSmooth(engine, 0, 400, 0, 64);
    BoxBlur(engine, 2, kPlainMean, 6, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 10 * pv(L_sharpness), 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kSoftenedScreen | kOperandSource, 100, 0);
    ApplyColourOp(engine, kSaturation, 100, 0);
    Finish(engine, pv, pv(L_saturation));
}

/* 14 intersection drawing 2 */ void IntersectionDrawing2(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    SetMarkStage(engine, kMarkLuma, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(
        engine,
        BrushMode{.kind = kCrossingStrokesThreeEach, .finish = 4, .direction = kSlantsAtRandom, .sample = kSampleCopyA},
        BrushSizes{.min = pv(L_brushSize)}, fadedDarkRims(pv), kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    ScatterSmooth(engine, 0, 400, 0, 64);
    BoxBlur(engine, 64, kPlainMean, 3, pv(L_opacity) * 80 / 100, -80);
    ApplyColourOp(engine, kReliefDifference, 50, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    KuwaharaFilter(engine, 2);
    ScatterSmooth(engine, 0, 100, 0, 64);
    SetSecondNeighbourhood(engine, kLookContrast, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// The multi-line drawings: the outlines of the flattened picture
// thresholded (Prewitt, drawing on paper), traced into lines or curves,
// darkened into copy A, then stroked with multi-line sprites over the mean
// and pressed by the lightest of random neighbourhoods.
void MultiLineOutlines(const Panel& pv, ImageEngine& engine) {
    MinVarianceBlocks(engine, 3);
    SetNeighbourhood(engine, kOutlineOutputSquared, 1, 25, kSecondDrawingOnPaper, 0, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kLevels)) = 2;
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = pv(L_threshold);
    RunPostStages(engine, 0);
}

void MultiLineStrokes(const Panel& pv, ImageEngine& engine) {
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDarken, 100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(
        engine,
        BrushMode{.kind = kMultiLine, .finish = 4, .direction = kAllBestFit, .fillEvery = true, .sample = kSampleCopyA},
        BrushSizes{.min = pv(L_brushSize)}, fadedDarkRims(pv, -75), BrushChances{.probability = 200}, kEveryPixel,
        kBrushSeed, kBrushTwoPasses);
    const int32_t radii = 4 | 7 << 16;  // 4 up to 7
    NeighbourhoodSelect(engine, kSelectRandomRadius | kSelectDarkest, radii, 66);
    BoxBlur(engine, 1, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kExponentTone, -200, 1);
    ApplyColourOp(engine, kLumaOutputRange, 128, 255);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 200, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SetSecondNeighbourhood(engine, kLookEmphasisColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

/* 15 multi line drawing */ void MultiLineDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 50, 0);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    MultiLineOutlines(pv, engine);
    PolylineTrace(engine, pv(L_interval), pv(L_length), 0);
    MultiLineStrokes(pv, engine);
}

/* 16 multi curve drawing */ void MultiCurveDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    MultiLineOutlines(pv, engine);
    PolycurveTrace(engine, pv(L_lengthMinimum), pv(L_lengthMaximum), 0);
    MultiLineStrokes(pv, engine);
}

// Fan strokes along the luma's edges over flattened areas, marked where the
// strokes' copy changes; shaded, and hard-lit by the picture in copy B.
/* 17 multi gradient depiction */ void MultiGradientDepiction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyB(engine);
    FlattenedOnWhite(engine, pv(L_radiusFlattening), 800);
    BrushStrokes(engine, BrushMode{.kind = kFan, .direction = kAllByLuma, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, fadedDarkRims(pv),
                 BrushChances{.probability = pv(L_frequencyOccurrence)}, kEveryPixel, kBrushSeed,
                 BrushEdges{.distance = 8});
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 50, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 1);
    ApplyColourOp(engine, kHardLight | kOperandCopyB, pv(L_outlineStrength), 0);
    Finish(engine, pv, 2 * pv(L_saturation) + 100);
}

// Contour lines traced along the strong Prewitt outlines of the paper, laid
// at the interval's grid and shaded, with the source's luma.
/* 18 contour trace drawing */ void ContourTraceDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    IntersectionPaper(engine);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 1, 10 * pv(L_outlineStrength), kSecondDrawingOnPaper, 0, 0, 0);
    SP(engine, stageWord(kLumaBlock, kLinearCurve)) = 10;
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = -400;
    RunPostStages(engine, 1);
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kContourLine, .direction = kAllBestFit, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, kOneInTen, BrushGrid{.step = pv(L_interval)},
                 kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 8, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kLumaOfUpper | kOperandSource, 100, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Spray streaks in the picture's colours over its flattened, inverted copy,
// sharpened along the edge flow and multiplied with the source.
/* 19 graffiti */ void Graffiti(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    WindowMean(engine, 3, kPlainMean, kWindowPerChannel, 0);
    MinVarianceBlocks(engine, 3);
    ApplyColourOp(engine, kInvert | kDestinationCopyA, 100, 0);
    const int32_t mode =
        int32_t(kStreaksScreened | kStreaksCopyAColour | kStreaksOnBlack | kStreaksTapered) | kStreaksRandom;
    const int32_t greyLevels = 128 | 128 << 16;
    StreakPattern(engine, mode, pv(L_size), pv(L_scattering), pv(L_interval), greyLevels, 0, 4 * pv(L_colorFade));
    MaximumFilter(engine, 0, 100);
    ApplyColourOp(engine, kTintThenContrast, pv(L_opacity) - 100, 0);
    ApplyColourOp(engine, kInvert | kDestinationCopyB, 100, 0);
    ApplyColourOp(engine, kInvert | kOperandCopyA | kExchangeLines, 100, 0);
    BoxBlur(engine, 4, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 8 * pv(L_outlineStrength), 0);
    ApplyColourOp(engine, kSaturation, -50, 0);
    ApplyColourOp(engine, kHardLight | kOperandCopyB, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    EdgeFlow(engine, 3, 10);
    BoxBlur(engine, 2, kPlainMean, 9, 100, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, packPair(4 * pv(L_sharpness), -100), 0);
    ApplyColourOp(engine, kMultiply | kExchangeLines | kOperandSource, 20, 0);
    ApplyColourOp(engine, kExponentTone, -200, 1);
    ApplyColourOp(engine, kLumaOutputRange, 128, 255);
    SetSecondNeighbourhood(engine, kLookEmphasisColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

constexpr RecipeEntry kRecipes[] = {
    {4, ScratchArt},         {5, BlackboardDrawing},       {6, CharcoalDrawing},        {7, RoughDrawing},
    {8, PencilDrawing},      {9, HighPassDrawing},         {10, ArchitecturalDrawings}, {11, SoftPencilDrawing},
    {12, HardPencilDrawing}, {13, IntersectionDrawing1},   {14, IntersectionDrawing2},  {15, MultiLineDrawing},
    {16, MultiCurveDrawing}, {17, MultiGradientDepiction}, {18, ContourTraceDrawing},   {19, Graffiti},
};

}  // namespace

const RecipeFamily kArtisticDrawingRecipes{kRecipes};

}  // namespace kestrova
