// Recipes of the spatial edge filters: relief, brushes and binarisations,
// morphology, differences of filters, contour detectors, JPEG noise
// reduction and the glows; effects 49, 53..55, 57..61, 63..65, 68, 70..73, 89,
// 133 and 135..138.
//
// Each recipe reads the panel's values by label and records the filter's
// steps in order, ending with the compositing that blends the result with
// the source picture (composeSpatialResult), or with an ending of its own.

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "effects/kit/Outlines.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/rank/DilateCross.h"
#include "engine/primitives/rank/ErodeCross.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MosquitoFilter.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/stages/PostStages.h"
#include "labels/ColourLists.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The output's colour put back under dark lines drawn on white: the picture
// multiplied into the result, mixed over the result by `dose`.
constexpr OpWord kColourUnderLines = kMultiply | kOperandSource | kExchangeLines;

// Noise added to a step's input lines: every pixel, strength 10, grey.
void AddInputNoise(ImageEngine& engine) {
    IA(engine, kInputNoiseProbability) = 100;
    IA(engine, kInputNoiseStrength) = 10;
    IA(engine, kInputNoiseGreyness) = 100;
}

// One morphological pass on the luma byte: its own committed input
// adjustments, then the cross erosion or dilation.
void CrossPass(ImageEngine& engine, void (*pass)(ImageEngine&, const StepRecord&)) {
    IA(engine, kInputChannelMode) = 6;
    CommitInputAdjustments(engine);
    pass(engine, {});
}

// Opening (erode, then dilate) and closing (the reverse), "repetition" times
// each; the hat keeps the difference from the picture, scaled by "multiplier".
void Morphology(CAdjustCtrl& panel, ImageEngine& engine, bool opening, const LabelText& hat) {
    const Panel pv{panel};
    const int32_t n = pv(L_repetition);
    for (int32_t half = 0; half < 2; ++half) {
        const bool erode = (half == 0) == opening;
        for (int32_t k = 0; k < n; ++k) CrossPass(engine, erode ? ErodeCross : DilateCross);
    }
    if (pv.ticked(hat)) {
        ApplyColourOp(engine, kDifference | kOperandSource, 100, 0);
        SP(engine, stageWord(kAllColoursBlock, kMultiplier)) = pv(L_multiplier);
        RunPostStages(engine, 0);
    }
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

// The difference of two filterings of the picture, the first kept in copy
// A, scaled by "multiplier".
template <class Filter>
void DifferenceOfFilters(CAdjustCtrl& panel, ImageEngine& engine, Filter filter, OpWord restart) {
    const Panel pv{panel};
    KeepCopyA(engine);
    filter(0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, restart, 0, 0);
    filter(1);
    ApplyColourOp(engine, kDifference | kOperandCopyA, 100, 0);
    SP(engine, stageWord(kAllColoursBlock, kMultiplier)) = pv(L_multiplier);
    RunPostStages(engine, 0);
    composeByList(panel, engine, 100, kOperandSource);
}

// Blur, threshold and halftone the relief of the blurred picture (the start
// of the two binary dot renderings).
void BinaryDotsStart(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, pv(L_outlineRadius), -99, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 10 * pv(L_outlineStrength), 1);
    ApplyColourOp(engine, kChannelInputRange, 0, 120);
}

// The line glows of 135..138: the input saturated (for one, made noisy) and
// kept in copy A; passes of blur and a line operator, inverted to light lines
// on black; the lines then take the kept picture's colours at their own
// brightness (drawn channel by channel they would glow in the colours of the
// channels' differences, orange wood turning green), and glow.
void LineShine(CAdjustCtrl& panel, ImageEngine& engine, int32_t method, int32_t distance, int32_t passes,
               int32_t strengthFactor, bool noise) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness), s = pv(L_outlineStrength);
    KeepCopyA(engine);
    IA(engine, kInputSaturation) = pv(L_saturation);
    if (noise) AddInputNoise(engine);
    CommitInputAdjustments(engine);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    for (int32_t pass = 0; pass < passes; ++pass) {
        TentBlur(engine, t, 0, 0);
        EdgeDetect(engine, method, distance, s * t * strengthFactor);
        if (!noise) ApplyColourOp(engine, kInvert, 100, 0);
    }
    if (noise) ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kValueOfUpper | kOperandCopyA, 100, 0);
    Glow(engine, {4, 8}, pv(L_illuminance));
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// ---------------------------------------------------------------------------

// A grey relief of the luma lit from "angle", its shadows and highlights
// scaled, hard-lit over the picture by default. The relief's strength grows
// with the radius, whose blur flattens the slopes.
/* 49 relief */ void Relief(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t r = pv(L_radius);
    TentBlur(engine, r - 1, 0, 0);
    IA(engine, kInputChannelMode) = 6;
    CommitInputAdjustments(engine);
    ShadeRelief(engine, kReliefLumaDifference, 2, pv(L_dose) * (r + 2) / 4, pv(L_angle), 1275);
    ApplyColourOp(engine, kSplitContrast, pv(L_shadow), pv(L_highlight));
    composeByList(panel, engine, 100, kOperandSource);
}

/* 53 ink brush */ void InkBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    TentBlur(engine, t, 0, 0);
    SetNeighbourhood(engine, kOutlineMorphGradient, t, 2 * pv(L_outlineStrength), kSecondDrawingOnPaper);
    RunPostStages(engine, 1);
    composeByList(panel, engine, 100, 0);
}

// A pencil texture over the softened picture, fine outlines into the
// MarkPlane, brush outlines laid by the brush concentration, then the lines
// multiplied over the picture; "black solid" makes them grey to black.
/* 54 pencil and brush */ void PencilAndBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness), s = pv(L_outlineStrength);
    KeepCopyA(engine);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    SketchTexture(engine, 1);
    SetNeighbourhood(engine, kOutlineRobertsSquared, t, s * 50 / 100, kSecondDrawingOnPaper);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kChannelOutputRange | kDestinationMarkLuma, 128, 255);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    TentBlur(engine, t + 2, 0, 0);
    SetNeighbourhood(engine, kOutlineMorphGradient, t + 2, 2 * s, kSecondDrawingOnPaper);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kNormal | kOperandMarkGrey, pv(L_brushConcentration) * 50 / 100, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    if (pv.ticked(L_blackSolid)) ApplyColourOp(engine, kSaturation | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kChannelGain, 4, 0);
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    composeByList(panel, engine, 100, 0);
}

// Tone-banded areas tagged along their borders, wavy brush strokes over
// them, darkened into copy A; grey Sobel outlines multiplied in and the
// strokes screened back, desaturated.
/* 55 wavy line brush */ void WavyLineBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);  // the darkened strokes are written into copy A and read back below
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kSecondSoftPosterise, pv(L_tone), 10 * pv(L_border), 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kWavyBrush,
                           .finish = 3,
                           .direction = StrokeDirectionCode::kAllByLuma,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, BrushChances{.probability = 1000},
                 BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    ScatterSmooth(engine, 0, 400, 0, 64);
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDarken | kDestinationCopyA, 100, 0);
    ApplyColourOp(engine, kSaturation | kOperandSource | kExchangeLines, -100, 0);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kExponentTone | kDestinationMarkLuma, 800, 0);
    EdgeDetect(engine, 5, 4, 200);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyA, 100, 0);
    WindowMean(engine, 2, 200, kWindowPerChannel, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    composeByList(panel, engine, 100, kOperandSource);
}

/* 57 binary(halftone dots) */ void BinaryHalftoneDots(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BinaryDotsStart(panel, engine);
    ApplyColourOp(engine, kLumaHatching, 100, pv(L_thickness) + 0x80000);
    composeByList(panel, engine, 100, 0);
}

/* 58 binary(pointillism) */ void BinaryPointillism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BinaryDotsStart(panel, engine);
    ApplyColourOp(engine, kChannelOutputRange, pv(L_outlineThreshold), 255);
    ApplyColourOp(engine, kRandomThresholdGrey, 100, 0);
    composeByList(panel, engine, 100, 0);
}

// Four passes of blur and the listed compass operator on the greyed, noisy
// picture, thresholded to black lines on white. "fill" multiplies the
// picture in first, so its dark areas fill black; "inversion" gives white
// lines on black, which take the picture's colour by "color fade".
/* 59 binary(trace) */ void BinaryTrace(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    const int32_t method = int32_t(TraceOperatorList[pv.list(TraceOperatorList)].value);
    AddInputNoise(engine);
    IA(engine, kInputSaturation) = -100;
    CommitInputAdjustments(engine);
    for (int32_t pass = 0; pass < 4; ++pass) {
        TentBlur(engine, t, 0, 0);
        EdgeDetect(engine, method, 1, 4 * t * pv(L_outlineStrength));
    }
    if (pv.ticked(L_fill)) ApplyColourOp(engine, kColourUnderLines, 100, 0);
    ApplyColourOp(engine, kThreshold, 128, 0);
    if (pv.ticked(L_inversion)) {
        ApplyColourOp(engine, kInvert, 100, 0);
        if (const int32_t fade = pv(L_colorFade)) ApplyColourOp(engine, kColourUnderLines, fade * 100 / 64, 0);
    }
    composeByList(panel, engine, 100, kOperandSource);
}

/* 60 opening */ void Opening(CAdjustCtrl& panel, ImageEngine& engine) { Morphology(panel, engine, true, L_topHat); }

/* 61 closing */ void Closing(CAdjustCtrl& panel, ImageEngine& engine) { Morphology(panel, engine, false, L_blackHat); }

/* 63 difference(gaussian) */ void DifferenceGaussian(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    DifferenceOfFilters(
        panel, engine, [&](int32_t n) { TentBlur(engine, pv(n ? L_radius2 : L_radius1), 0, 0); },
        kNormal | kOperandSource);
}

/* 64 difference(bilateral) */ void DifferenceBilateral(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    DifferenceOfFilters(
        panel, engine,
        [&](int32_t n) { BilateralFilter(engine, pv(n ? L_radius2 : L_radius1), pv(L_levelPosition), 30); }, kNormal);
}

/* 65 difference(max and min */ void DifferenceMaxAndMin(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    DifferenceOfFilters(
        panel, engine, [&](int32_t n) { RankFilter(engine, pv(L_radius), pv(n ? L_rank2 : L_rank1)); },
        kNormal | kOperandSource);
}

/* 68 high pass */ void HighPass(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TentBlur(engine, pv(L_radius), 0, 0);
    ApplyColourOp(engine, kReliefDifference | kOperandSource, pv(L_dose), pv(L_achromaticColor));
    ApplyColourOp(engine, kLumaInputRange, 0, pv(L_threshold));
    composeByList(panel, engine, 100, kOperandSource);
}

// The local binary pattern of the (softened) picture, on its grey when
// achromatic, with noise added to its input on request.
/* 70 local binary pattern */ void LocalBinaryPattern(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    if (const int32_t smoothness = pv(L_smoothness)) TentBlur(engine, smoothness, 0, 0);
    IA(engine, kInputChannelMode) = pv.ticked(L_achromaticColor) ? 4 : 0;
    if (pv.ticked(L_noiseAddition)) AddInputNoise(engine);
    CommitInputAdjustments(engine);
    EdgeDetect(engine, 17, pv(L_radius), 100);
    composeByList(panel, engine, 100, kOperandSource);
}

// The listed edge operator on the listed channel of the (softened) picture;
// then the lines' saturation, their inversion and the picture's colour put
// back under them, as chosen.
/* 71 contour detection */ void ContourDetection(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    if (const int32_t smoothness = pv(L_smoothness)) TentBlur(engine, smoothness, 0, 0);
    IA(engine, kInputChannelMode) = pv.list(LevelChannelList);
    CommitInputAdjustments(engine);
    EdgeDetect(engine, pv.list(EdgeOperatorList), pv(L_radius), pv(L_dose));
    if (const int32_t saturation = pv(L_saturation)) ApplyColourOp(engine, kSaturation, saturation, 0);
    if (pv.ticked(L_inversion)) ApplyColourOp(engine, kInvert, 100, 0);
    if (pv.ticked(L_useOriginalColor)) ApplyColourOp(engine, kColourUnderLines, 100, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

/* 72 contour relief */ void ContourRelief(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t r = pv(L_radius);
    TentBlur(engine, r, 0, 0);
    SetNeighbourhood(engine, kOutlineRelief, 3, 300 * r + 15 * pv(L_dose) - 1200, kSecondEdgeImage, -100);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kTint, 100, panelColour(pv));
    composeByList(panel, engine, 100, 0);
}

// The 16-bit luma, softened, shaded as a relief and tinted; blended by
// "opacity" like its neighbours, with noise in its input on request.
/* 73 contour irregularities */ void ContourIrregularities(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    IA(engine, kInputChannelMode) = 5;
    if (pv.ticked(L_noiseAddition)) AddInputNoise(engine);
    CommitInputAdjustments(engine);
    TentBlur(engine, 2 * pv(L_smoothness), kTentHeight16, 0);
    ShadeRelief(engine, kReliefHeight16, 1, 2 * pv(L_outlineStrength), pv(L_angle), 1275);
    ApplyColourOp(engine, kTint, 100, panelColour(pv));
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

// The 8 x 8 block edges evened out by a detail-removing blur limited to
// small changes, mixed in by "block NR"; the ringing around edges smoothed by
// the mosquito filter, mixed in by "mosquito NR".
/* 89 JPEG noise reduction */ void JpegNoiseReduction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TentBlur(engine, 8, 0, 0);
    ApplyColourOp(engine, kDetailAdd | kOperandSource, 0x0800FF9C, 0);  // dose -100, threshold 0, upper limit 8
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_blockNR), 0);
    MosquitoFilter(engine, {});
    ApplyColourOp(engine, kNormal, pv(L_mosquitoNR), 0);
}

// Coloured outlines of the blurred picture by the outline stage (two hues),
// lit by three growing glows.
/* 133 shine(emboss) */ void ShineEmboss(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    TentBlur(engine, t - 1, 0, 0);
    SetNeighbourhood(engine, kOutlineLaplacian, std::min(t + 1, 2), (t * 4 + 4) * pv(L_outlineStrength),
                     kSecondTwoColourLight, colour(pv(L_hue1), 100, 50), colour(pv(L_hue2), 100, 50), -100);
    RunPostStages(engine, 1);
    Glow(engine, {4, 8, 16}, pv(L_illuminance));
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

/* 135 shine(X lines) */ void ShineXLines(CAdjustCtrl& panel, ImageEngine& engine) {
    LineShine(panel, engine, 12, Panel{panel}(L_outlineThickness), 3, 1, false);
}

/* 136 shine(HV lines) */ void ShineHvLines(CAdjustCtrl& panel, ImageEngine& engine) {
    LineShine(panel, engine, 11, Panel{panel}(L_outlineThickness), 3, 1, false);
}

/* 137 shine(PATON) */ void ShinePaton(CAdjustCtrl& panel, ImageEngine& engine) {
    LineShine(panel, engine, 14, 1, 3, 1, false);
}

/* 138 shine(VANDERBRUG) */ void ShineVanderbrug(CAdjustCtrl& panel, ImageEngine& engine) {
    LineShine(panel, engine, 15, 1, 4, 3, true);
}

constexpr RecipeEntry kRecipes[] = {
    {49, Relief},
    {53, InkBrush},
    {54, PencilAndBrush},
    {55, WavyLineBrush},
    {57, BinaryHalftoneDots},
    {58, BinaryPointillism},
    {59, BinaryTrace},
    {60, Opening},
    {61, Closing},
    {63, DifferenceGaussian},
    {64, DifferenceBilateral},
    {65, DifferenceMaxAndMin},
    {68, HighPass},
    {70, LocalBinaryPattern},
    {71, ContourDetection},
    {72, ContourRelief},
    {73, ContourIrregularities},
    {89, JpegNoiseReduction},
    {133, ShineEmboss},
    {135, ShineXLines},
    {136, ShineHvLines},
    {137, ShinePaton},
    {138, ShineVanderbrug},
};

}  // namespace

const RecipeFamily kSpatialEdgeRecipes{kRecipes};

}  // namespace kestrova
