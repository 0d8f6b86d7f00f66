// Recipes of the posters, portraitist, pens, markers, pastels and crayons,
// effects 68..84: posterised or smoothed tones with drawn edges, or
// pencil, marker, pastel and crayon strokes over a prepared guide.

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
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/pattern/HalftoneDots.h"
#include "engine/primitives/pattern/Silkscreen.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "engine/primitives/tone/ColourReduction.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticLists.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ColourLists.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

using enum BrushKind;
using enum StrokeDirectionCode;

// The finish's words handed to a fresh step, for the filters whose last
// step already carries post-stages of its own.
void FinishOnFreshStep(const Panel& pv, ImageEngine& engine) {
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kSaturationSecond) = pv(L_saturation);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 1);
}

// Soft posterising to "tone" levels at range edges of "outline thickness",
// drawn into the MarkPlane and multiplied over the sharpened picture.
/* 68 posterize */ void Posterize(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(500, 0, 255), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    RankFilter(engine, pv(L_smoothness), 50);
    BilateralFilter(engine, 4, 50, 30);
    EdgeDetect(engine, kEdgeRange, pv(L_outlineThickness), 4 * pv(L_outlineStrength));
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    SetSecondNeighbourhood(engine, kSecondSoftPosterise, pv(L_tone), 20 * pv(L_border), 1);
    SP(engine, kChromaChange) = 50;
    RunPostStages(engine, 0);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(500, 3, 64), 0);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    Finish(engine, pv, pv(L_saturation), 50, 0);
}

// Poster colours: the picture overlaid with its inverted luma and its own
// relief, its Prewitt edges added, smoothed in five tone bins and contrasted.
/* 69 poster color */ void PosterColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 1);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, pv(L_sharpness), 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 1, 25, kSecondAddOutline, 0, 0, 0);
    SP(engine, stageWord(kLumaBlock, kExponentCurve)) = 50;
    RunPostStages(engine, 1);
    SmoothingFilter(engine, 4, 16, int32_t(kSmoothingFiveBins));
    ApplyColourOp(engine, kSaturation, 20, 0);
    ApplyColourOp(engine, kSContrastTone, 200, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
    Finish(engine, pv, pv(L_saturation));
}

// A portrait painter's skin: smoothed and warmed, the grey mean's layers at
// "radius", twice and four times it hard-lit and screened by the panel, the
// colour restored and kept to the picture's own colours.
/* 70 portraitist */ void Portraitist(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius), hardLight = pv(L_hardlight), screen = pv(L_screen);
    KeepCopyA(engine);
    RecursiveSmooth(engine, 64, 10, 0);
    SP(engine, stageWord(kRedBlock, kAddend)) = -8;
    SP(engine, stageWord(kBlueBlock, kAddend)) = 8;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(-100, 0, 8), 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    OverlaidBlurLayer(engine, radius, hardLight, kScreen | kDestinationMarkLuma | kOperandSaved, screen);
    ApplyColourOp(engine, kNormal, 0, 0);
    OverlaidBlurLayer(engine, 2 * radius, hardLight, kScreen | kDestinationMarkLuma | kOperandSaved, screen);
    ApplyColourOp(engine, kNormal, 0, 0);
    OverlaidBlurLayer(engine, 4 * radius, hardLight, kScreen | kOperandSaved, screen);
    ApplyColourOp(engine, kLumaOfUpper | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, packPair(0, 200), 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kFullSaturation, 100, 0);
    ApplyColourOp(engine, kChromaOfUpper | kOperandSaved, 100, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, packPair(-50, -10), 0);
    ApplyColourOp(engine, kMixByUpperMax | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandOutput, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    WindowMean(engine, 3, 200, kWindowPerChannel, 0);
    ApplyColourOp(engine, kNearestInputColour, 3, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Primary colours: calm blocks of the picture mapped by their luma onto six
// pure hues (blue, cyan, green, yellow, red and magenta from dark to light at
// "phase" 0; each step of "phase" turns all six by 60 degrees), cut to two
// levels a channel, smoothed by rank, its squared outlines (kept in the
// MarkPlane) drawn back, thickened and finished.
//
// The text gives the first four hues as 240, 180, 120 and 60 degrees plus 60
// per "phase"; the last two continue the descent at 0 and 300 degrees plus 60
// per "phase", wrapped into 0..359 so that they stay packed colours.
/* 71 primary color poster */ void PrimaryColorPoster(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t turn = 60 * pv(L_phase);
    const auto wrapped = [](int32_t hue) { return (hue % 360 + 360) % 360; };
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    MinVarianceBlocks(engine, 2);
    SetMarkStage(engine, OutlineWord{.op = kOutlineOutputSquared}, 1);
    SP(engine, gradientColour(0)) = colour(240 + turn, 100, 50);
    SP(engine, gradientColour(1)) = colour(180 + turn, 100, 50);
    SP(engine, gradientColour(2)) = colour(120 + turn, 100, 50);
    SP(engine, gradientColour(3)) = colour(60 + turn, 100, 50);
    SP(engine, gradientColour(4)) = colour(wrapped(0 + turn), 100, 50);
    SP(engine, gradientColour(5)) = colour(wrapped(300 + turn), 100, 50);
    const int32_t sixStops = 15;
    SP(engine, kGradientType) = sixStops;
    RunPostStages(engine, 0);
    IA(engine, kInputLevelCount) = 2;
    CommitInputAdjustments(engine);
    RankFilter(engine, pv(L_smoothness), 50);
    const int32_t outlineWeight = 25, outlineCurve = 64;
    SP(engine, kMarkCurve) = packPair(outlineWeight, outlineCurve);
    RunPostStages(engine, 0);
    MinimumFilter(engine, 1, 100);
    ApplyColourOp(engine, kSaturation, pv(L_saturation) * 50 / 100 - 50, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
}

// Complementary poster: "tone" levels of the smoothed picture kept in copy A,
// the picture bent through a lens grid and flattened, its Sobel outlines
// contrasted and multiplied by copy A.
/* 72 complement color poster */ void ComplementColorPoster(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 1);
    TentBlur(engine, pv(L_smoothness), 0, 0);
    ApplyColourOp(engine, kPosterize, pv(L_tone), 0);
    ApplyColourOp(engine, kLumaOutputRange | kDestinationCopyA, 64, 255);
    LensGrid(engine, 3, 1, 32, 10, 0);
    WindowMean(engine, 3, kPlainMean, kWindowPerChannel, 0);
    MinVarianceBlocks(engine, 3);
    EdgeDetect(engine, kEdgeSobel, 2, pv(L_outlineStrength));
    ApplyColourOp(engine, kSaturation, 100, 0);
    ApplyColourOp(engine, kSContrastTone, 200, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    WindowMean(engine, 2, 100, kWindowPerChannel, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Gradient poster: the source's relief thresholded into outlines in the
// MarkPlane, the source's tones cut to "tone" levels and lifted, the outlines
// multiplied in.
/* 73 gradient poster */ void GradientPoster(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TentBlur(engine, pv(L_outlineThickness), 0, 0);
    ApplyColourOp(engine, kReliefDifference | kOperandSource, 800, 1);
    ApplyColourOp(engine, kLumaInputRange, 0, pv(L_outlineStrength) * 130 / 100 - 3);
    ApplyColourOp(engine, kThreshold, 254, 0);
    RankFilter(engine, 4, 50);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kSaturation | kExchangeLines | kOperandSource, 100, 0);
    TentBlur(engine, pv(L_smoothness), 0, 0);
    ApplyColourOp(engine, kPosterize, pv(L_tone), 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 255);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Water-based pen: the neighbours' excess drawn at "outline strength" over a
// binned smoothing, thickened by "outline thickness", washed with the
// picture's colours and bled through a luma transfer.
/* 75 water based pen */ void WaterBasedPen(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    SmoothingFilter(engine, 6, 6, 0);
    SetNeighbourhood(engine, kOutlineNeighbourExcess, 8, pv(L_outlineStrength), kSecondDrawingOnPaper, 100, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kExponentCurve)) = -100;
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = -200;
    RunPostStages(engine, 1);
    SketchTexture(engine, 1);
    MinimumFilter(engine, pv(L_outlineThickness), 100);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 200, 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    ApplyColourOp(engine, kExponentContrastTone, 0, 200);
    ApplyColourOp(engine, kNormal, 30, 0);
    SetSecondNeighbourhood(engine, kLookDarkAreas, 0, 0, 0);
    RunPostStages(engine, 0);
    TentBlur(engine, 16, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kOutputLevels)) = levelRange(128, 255);
    RunPostStages(engine, 0);
    BoxBlur(engine, 32, 200, 0, 0, 0);
    ApplyColourOp(engine, kLumaTransferTo16, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    RecursiveSmooth(engine, 64, 35, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Coloured pencils in three layers: on the slant over the paper, the other
// slant where copy A's edges pass 100 at 8, and short upright strokes at 2.
/* 76 colored pencils */ void ColoredPencils(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_brushSize);
    const BrushWeights spread{.spread = pv(L_colorFade)};
    const BrushChances dense{.probability = 2000, .grain = 85};
    KeepCopyB(engine);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    MinVarianceBlocks(engine, 2);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    SetSecondNeighbourhood(engine, kLookEmphasisColour, 0, 0, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kSaturation | kOperandCopyB | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kExponentTone, 800, 0);
    ApplyColourOp(engine, kChannelOutputRange, 160, 255);
    ApplyColourOp(engine, kBitMerge | kOperandCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kPencil, .direction = kDiagonal, .sample = kSampleCopyA},
                 BrushSizes{.min = size}, spread, BrushChances{.probability = 1000, .grain = 75}, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    BrushStrokes(engine, BrushMode{.kind = kPencil, .direction = kReverseDiagonal, .sample = kSampleCopyA},
                 BrushSizes{.min = size}, spread, dense, kEveryPixel, kBrushSeed,
                 BrushEdges{.threshold = 100, .distance = 8});
    BrushStrokes(engine, BrushMode{.kind = kPencil, .sample = kSampleCopyA}, BrushSizes{.min = size * 50 / 100}, spread,
                 dense, kEveryPixel, kBrushSeed, BrushEdges{.threshold = 100, .distance = 2});
    BoxBlur(engine, 64, kPlainMean, 13, pv(L_opacity), -100);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    WindowMean(engine, 2, 200, kWindowPerChannel, 0);
    Finish(engine, pv, pv(L_saturation) * 125 / 100 + 25);
}

// Marker strokes on the slant over flattened, saturated colours, embossed;
// the finish, then the shading.
/* 77 marker */ void Marker(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kColourOfUpper, 100, 0);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    MinVarianceBlocks(engine, 2);
    ApplyColourOp(engine, kFullSaturation, 25, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kMarker, .finish = 4, .direction = kDiagonal, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 2, 200, 12, pv(L_opacity), -100);
    SetSecondNeighbourhood(engine, kLookEmphasisColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
    ShadeByRelief(engine, 32, 100, kOverlay);
}

// Pastel colours: smoothed in "detail" bins, the pastel look with its
// lines, the source's luma and chroma mixed back, then the finish.
/* 78 pastel color */ void PastelColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RecursiveSmooth(engine, 64, 10, 0);
    BoxBlur(engine, 32, 2 * pv(L_sharpness), 0, 0, 0);
    SmoothingFilter(engine, 6, pv(L_detail), 0);
    SetSecondNeighbourhood(engine, kSecondPastelLines, 0, 0, 0);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kLumaChromaMix | kOperandSource, packPair(90, 100), 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
    FinishOnFreshStep(pv, engine);
}

// Oil pastel colours: the smoothed picture softened, its Sobel edges (limit
// 64) drawn as waxy ink by the saturated-ink look, then the finish.
/* 79 oil pastel color */ void OilPastelColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RecursiveSmooth(engine, 64, 10, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 1);
    BoxBlur(engine, 64, 50, 0, 0, 0);
    SP(engine, stageWord(kLumaBlock, kExponentCurve)) = -50;
    RunPostStages(engine, 0);
    SetNeighbourhood(engine, OutlineWord{.op = kOutlineSobel, .limit = 64}, 3, 4 * pv(L_outlineStrength),
                     kSecondWaxOnPaper, 0, 0, 0);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
    FinishOnFreshStep(pv, engine);
}

// The pastel and crayon paper: the sharpened picture's Sobel edges as a
// contrasted mask in the MarkPlane, then pastel strokes at every pixel inside
// a wavy frame, smoothed, embossed and saturated.
void PastelStrokes(const Panel& pv, ImageEngine& engine) {
    EdgeDetect(engine, kEdgeSobel, 3, 35);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    ApplyColourOp(engine, kSContrastTone | kDestinationSaved, -400, 0);
    ApplyColourOp(engine, kMarkPlaneMask | kOperandSaved, 100, 0);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SP(engine, kSaturationSecond) = -75;
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kWavyFrameMarked, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kPastel, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    KuwaharaFilter(engine, 2);
    BoxBlur(engine, 64, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 50, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    WindowMean(engine, 2, 200, kWindowPerChannel, 0);
    ApplyColourOp(engine, kSaturation, 100, 0);
}

/* 80 pastel painting */ void PastelPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(500, 0, 255), 0);
    const int32_t towardsBlack = int32_t(uint32_t(-25) << 16);  // 25 % towards black
    BoxBlur(engine, 32, 50, kBoxTowardsWhite | towardsBlack, 0, 0);
    ApplyColourOp(engine, kColourOfUpper | kExchangeLines, 75, 0);
    ApplyColourOp(engine, kLimitedChange, packPair(255, 32), 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 3, 50, int32_t(kSecondFlattenedTone) | kSecondPastel, 0, 0, -50);
    RunPostStages(engine, 1);
    PastelStrokes(pv, engine);
    ShadeByRelief(engine, 32, 100, kHardLight);
    SP(engine, kValueCurve) = 50;
    Finish(engine, pv, pv(L_saturation));
}

/* 81 oil pastel painting */ void OilPastelPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(500, 0, 255), 0);
    PastelStrokes(pv, engine);
    SetSecondNeighbourhood(engine, kSecondWaxOnPaper, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation), -100, -50);
    ShadeByRelief(engine, 32, 100, kHardLight);
}

/* 82 crayon drawing */ void CrayonDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(500, 0, 255), 0);
    PastelStrokes(pv, engine);
    SetSecondNeighbourhood(engine, kLookCrayon, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
    ShadeByRelief(engine, 32, 100, kHardLight);
    WindowMean(engine, 2, 100, kWindowPerChannel, 0);
}

// Chalk and charcoal: crayon strokes on the slant over grey layers of the
// mean hard-lit by the marks, smoothed, and the source's luma brought in.
/* 83 chalk charcoal drawing */ void ChalkCharcoalDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(500, 0, 255), 0);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(-100, 0, 8), 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    OverlaidBlurLayer(engine, 4, 100, kScreen | kDestinationMarkLuma | kOperandSaved, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    OverlaidBlurLayer(engine, 8, 100, kScreen | kDestinationMarkLuma | kOperandSaved, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    OverlaidBlurLayer(engine, 16, 100, kScreen | kOperandSaved, 0);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kCrayon, .finish = 4, .direction = kDiagonal, .sample = kSampleCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000, .grain = 100 - pv(L_brushConcentration)}, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    KuwaharaFilter(engine, 2);
    ApplyColourOp(engine, kHardLight | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kLumaTransferTo16 | kDestinationSaved | kOperandSource, 100, 0);
    ApplyColourOp(engine, kValueOfUpper | kLowerOperand, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSaved, 50, 0);
    ScatterSmooth(engine, 0, 10 * pv(L_sharpness), 0, 64);
    Finish(engine, pv, pv(L_saturation));
}

// A screen print: four flat inks pulled off register with halftone edges,
// given their depth back, their own colours faded in by "color fade", a
// sketch texture and the Roberts edges multiplied in.
/* 74 silkscreen */ void SilkscreenEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(250, 0, 255), 0);
    WindowMean(engine, 8, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(-100, 0, 8), 0);
    BoxBlur(engine, 8, 4 * pv(L_sharpness), 0, 0, 0);
    const int32_t inks = 4, misregistration = 50;
    Silkscreen(engine, inks, 8 - pv(L_detail), misregistration);
    ApplyColourOp(engine, kFullSaturation | kExchangeLines, 100, 0);
    ColourReduction(engine, kReductionColourFade, 4 * pv(L_colorFade));
    SketchTexture(engine, 1);
    EdgeDetect(engine, kEdgeRoberts, 1, 10 * pv(L_outlineStrength));
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kMultiply, 100, 0);
    SP(engine, kValueCurve) = pv(L_value);
    Finish(engine, pv, pv(L_saturation));
}

// An old halftone print: the picture's local contrast hard-lit, toned by the
// print tone (pastel or gothic looks, or one ink hue, or two), grained by a
// paper texture and worn by "deterioration", then screened by the dither
// list's method ("seamless": round dots of "size" at "angle"; the others their
// dither at two levels), the screen multiplied over the grey picture with the
// toned picture's value, then the panel's value and saturation.
/* 84 retro print */ void RetroPrint(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t pastelTones = 0, gothic = 1, singleColour = 2, multipleColours = 3, seamless = 1;
    const int32_t printTone = pv.list(PrintToneList), dither = pv.list(DitherList);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 200, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    ApplyColourOp(engine, kValueOfUpper, 100, 0);
    if (printTone == pastelTones || printTone == gothic)
        SetSecondNeighbourhood(engine, printTone == gothic ? kLookGothic : kLookLightColour, 0, 0, 0);
    RunPostStages(engine, 0);
    TextureOverlay(engine, 128, 64, 192);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    // The ink the print is toned with: none (grey) for the looks, else "hue".
    const int32_t ink = printTone >= singleColour ? colour(pv(L_hue), 100, 50) : colour(-1, 100, 50);
    ApplyColourOp(engine, kAgedToneWornBorder, packPair(0, pv(L_deterioration)), ink);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    if (dither == seamless) {
        HalftoneDots(engine, pv(L_size), pv(L_angle), kHalftoneLuma, 1, 0);
    } else {
        ChannelArithmetic(engine, {.channel = 4,
                                   .mode = kDitheredLevelsMode,
                                   .method = dither,
                                   .levels = 2,
                                   .threshold = 128,
                                   .cellSize = 2});
    }
    ApplyColourOp(engine, kSaturation | kExchangeLines | kOperandCopyB | kDestinationSaved, -100, 1);
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kValueOfUpper | kOperandCopyB, 100, 0);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kExponentContrastSecond, 2 * pv(L_value) - 100, 200);
    ApplyColourOp(engine, kSaturation, 2 * pv(L_saturation) - 100, 0);
    if (printTone == multipleColours) {
        // The second ink: the dark tones in "hue", the light ones in "hue" + "hue difference".
        SP(engine, gradientColour(0)) = kBlack;
        SP(engine, gradientColour(1)) = colour(pv(L_hue), 100, 50);
        SP(engine, gradientColour(2)) = colour((pv(L_hue) + pv(L_hueDifference)) % 360, 100, 50);
        SP(engine, gradientColour(3)) = kWhite;
        const int32_t fourStops = 13;
        SP(engine, kGradientType) = fourStops;
        RunPostStages(engine, 0);
    }
}

constexpr RecipeEntry kRecipes[] = {
    {68, Posterize},
    {69, PosterColor},
    {70, Portraitist},
    {71, PrimaryColorPoster},
    {72, ComplementColorPoster},
    {73, GradientPoster},
    {74, SilkscreenEffect},
    {75, WaterBasedPen},
    {76, ColoredPencils},
    {77, Marker},
    {78, PastelColor},
    {79, OilPastelColor},
    {80, PastelPainting},
    {81, OilPastelPainting},
    {82, CrayonDrawing},
    {83, ChalkCharcoalDrawing},
    {84, RetroPrint},
};

}  // namespace

const RecipeFamily kArtisticPosterRecipes{kRecipes};

}  // namespace kestrova
