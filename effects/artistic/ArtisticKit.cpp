/*
 * Holds the shared step sequences of the artistic filters, plus small builders for brush settings
 * and the packed curve word. Each helper drives the engine by calling colour operations, filters
 * and brush strokes in a fixed order. Several helpers first write stage words with SP and then
 * call RunPostStages, so those words must be written before that call. Copy A and the saved line
 * carry pictures from one step to a later step of the same helper, so moving a step can change
 * what a later operand reads. ImpastoStrokes and RepaintedInSpray are built from the smaller
 * helpers.
 */
#include "effects/artistic/ArtisticKit.h"

#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/tone/ColourReduction.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {

// Only the minimum size comes from the panel; every other BrushSizes field keeps its default
// initialiser.
BrushSizes brushSize(const Panel& pv) { return {.min = pv(L_brushSize)}; }

BrushWeights fadedDarkRims(const Panel& pv, int32_t opacity) { return {.spread = pv(L_colorFade), .opacity = opacity}; }

// Contrast goes in the high half and brightness in the low half. For example, contrast 10 and
// brightness -5 with no shifts give 20 << 16 = 0x140000 and -10 masked to 0xFFF6, so the word is
// 0x0014FFF6.
int32_t finishCurveWord(const Panel& pv, int32_t brightnessShift, int32_t contrastShift) {
    // Unsigned arithmetic: a negative contrast shifts into the sign bit.
    const uint32_t contrast = uint32_t(2 * pv(L_contrast) + contrastShift);
    // The brightness is masked to 16 bits at the return, so a negative value cannot spill its sign
    // bits into the contrast half.
    const uint32_t brightness = uint32_t(2 * pv(L_brightness) + brightnessShift);
    return int32_t(contrast << 16 | (brightness & 0xFFFFu));
}

// The three words must be written before RunPostStages(engine, 0) so that they are attached with
// the stage block in one call.
void Finish(ImageEngine& engine, const Panel& pv, int32_t saturation, int32_t brightnessShift, int32_t contrastShift) {
    SP(engine, kChannelCurve) = finishCurveWord(pv, brightnessShift, contrastShift);
    SP(engine, kSaturationSecond) = saturation;
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
}

// The bilateral parameters are fixed. The detail dose has threshold 0 and a change limit of 255,
// so only the dose percent varies between callers.
void SmoothedGuide(ImageEngine& engine, int32_t detail, int32_t colour) {
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(detail, 0, 255), 0);
    ApplyColourOp(engine, kColourOfUpper | kExchangeLines, colour, 0);
}

// Copy A is kept before the blur. The darkest selection then overwrites copy A at the kSaveToCopyA
// step, so the final kNearerLuma compares the brightest selection against the darkest one, not
// against the kept input.
void PressBetweenExtremes(ImageEngine& engine, int32_t radius) {
    KeepCopyA(engine);
    TentBlur(engine, radius, 0, 0);
    NeighbourhoodSelect(engine, kSelectDarkest, radius, 100);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    NeighbourhoodSelect(engine, kSelectBrightest, radius, 100);
    ApplyColourOp(engine, kNearerLuma | kOperandCopyA, 100, 0);
}

// Only the amount varies. Dither, saturation, contrast and mix are fixed, and all five words are
// attached together by the single RunPostStages call.
void ReducedColours(ImageEngine& engine, int32_t amount) {
    SP(engine, kReductionAmount) = amount;
    SP(engine, kReductionDither) = 100;
    SP(engine, kReductionSaturation) = 25;
    SP(engine, kReductionContrast) = 25;
    SP(engine, kReductionMix) = 90;
    RunPostStages(engine, 0);
}

// The luma range is applied after ReducedColours has already run its post stages, so the range
// acts on the reduced picture.
void ReducedTones(ImageEngine& engine, int32_t amount) {
    ReducedColours(engine, amount);
    ApplyColourOp(engine, kLumaOutputRange, 48, 208);
}

// The blur replaces the picture first, so the overlay, hard light and screen steps all start from
// the blurred layer.
void OverlaidBlurLayer(ImageEngine& engine, int32_t radius, int32_t hardLight, OpWord screen, int32_t screenAmount) {
    BoxBlur(engine, radius, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ApplyColourOp(engine, kHardLight | kDestinationSaved | kOperandMarkGrey, hardLight, 0);
    ApplyColourOp(engine, screen, screenAmount, 0);
}

// The first threshold makes the picture binary. Each loop round means it at radius 2 and then
// pushes the result steeply, so dark lines grow a little with each of the three rounds.
void InkedFlatColours(ImageEngine& engine, int32_t noiseRemoval) {
    ApplyColourOp(engine, kThreshold, 128, 0);
    for (int32_t round = 0; round < 3; ++round) {
        WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
        ApplyColourOp(engine, kExponentContrastTone, 0, 800);
    }
    // This second threshold turns the widened soft lines back into hard black and white before
    // they are inverted into the marks.
    ApplyColourOp(engine, kThreshold, 128, 0);
    ApplyColourOp(engine, kInvert | kDestinationMarkLuma, 100, 0);
    // Every pixel short of white is a line and stays; the rest take the palette.
    ColourReduction(engine, kReductionNoiseRemoval | kReductionLineLevel, noiseRemoval);
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
}

// The first RunPostStages attaches the luma mark to the mean. The second attaches the output
// levels and the tagging to the block split, so the order of the two post-stage groups matters.
void BlockTaggedGuide(ImageEngine& engine, int32_t low, int32_t high, int32_t tagStrength) {
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaturationLimit, 66, 0);
    WindowMean(engine, 3, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    MinVarianceBlocks(engine, 3);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(low, high);
    SetTagging(engine, TagByStrength{.op = kOutlineOutputSquared, .strong = kTagStrongPlainBlue}, 1, tagStrength);
    RunPostStages(engine, 0);
}

// The strong negative blur with a luma mark at 8 levels and input copied gives the coarse planes.
// The mean, mode filter and sharpening mean then refine them before every pixel is tagged.
void FlattenedOnWhite(ImageEngine& engine, int32_t flattening, int32_t sharpen) {
    BoxBlur(engine, 32, -99, 0, 0, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput | kMarkAtEnd, 1);
    SP(engine, stageWord(kLumaBlock, kLevels)) = 8;
    RunPostStages(engine, 0);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    ModeFilter(engine, flattening);
    WindowMean(engine, 2, sharpen, kWindowPerChannel, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    // The flattened picture goes to the saved line, the working line becomes white, and the bit
    // merge lays the saved picture onto that white.
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100, 0xFFFFFF);
    ApplyColourOp(engine, kBitMerge | kOperandSaved, 100, 0);
}

// The strokes sample copy A, so copy A must already hold the guide before this call. The mode,
// recursive and rank steps then tidy the sprayed result.
void SprayRepaint(ImageEngine& engine, const Panel& pv) {
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kSpray,
                           .colour = ColourSource::kSingle,
                           .direction = StrokeDirectionCode::kAllBestFit,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    ModeFilter(engine, 2);
    RecursiveSmooth(engine, 64, 20, 0);
    RankFilter(engine, 2, 50);
}

// The noise is turned into marks, and its contrast curve goes to the saved line. Lines are
// exchanged so that the range and exponent steps act on the noise before the mask draws on the
// saved line.
void PaperGrain(ImageEngine& engine, int32_t mix) {
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kExponentContrastTone | kDestinationSaved | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kLumaOutputRange | kExchangeLines, 16, 255);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    ApplyColourOp(engine, kMarkPlaneMask | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kNormal, mix, 0);
}

void TagSoftenedForStrokes(ImageEngine& engine) {
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
}

// Blend defaults to kOverlay. The relief difference takes the blur from the picture before the
// blend applies it.
void ShadeByRelief(ImageEngine& engine, int32_t radius, int32_t depth, OpWord blend) {
    BoxBlur(engine, radius, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, depth, 0);
    ApplyColourOp(engine, blend, 100, 0);
}

// The output levels, the saturation word of -75 and the tagging are all attached together by the
// one RunPostStages call.
void MarkedGreyedForStrokes(ImageEngine& engine, int32_t low, int32_t high) {
    WindowMean(engine, 3, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(low, high);
    SP(engine, kSaturationSecond) = -75;
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
}

// MarkedGreyedForStrokes must run first because the strokes depend on its tagging and luma marks.
void ImpastoStrokes(ImageEngine& engine, const Panel& pv, int32_t rankRadius) {
    MarkedGreyedForStrokes(engine, 32, 224);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kThirdLines,
                           .colour = ColourSource::kSingleAndMean,
                           .loose = true,
                           .direction = StrokeDirectionCode::kAllBestFit,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    RankFilter(engine, rankRadius, 50);
    BoxBlur(engine, 1, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(400, 0, 64), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    SmoothingFilter(engine, 16, 32, 0);
    // Relief shading runs first at radius 64 with depth 50, then at radius 8 with depth 100,
    // giving wide then close shading.
    ShadeByRelief(engine, 64, 50);
    ShadeByRelief(engine, 8, 100);
    RankFilter(engine, 2, 50);
    // Saturation word 100 is attached with pass flag 1, unlike the 0 used by the other
    // RunPostStages calls in this file.
    SP(engine, kSaturationSecond) = 100;
    RunPostStages(engine, 1);
}

// Softening and tagging must come before the spray, because SprayRepaint relies on the tagged
// pixels.
void RepaintedInSpray(ImageEngine& engine, const Panel& pv) {
    TagSoftenedForStrokes(engine);
    SprayRepaint(engine, pv);
    WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
}

// The picture restarts from the input, so earlier steps in the recipe do not reach the
// posterising.
void PosterisedTones(ImageEngine& engine, const Panel& pv, int32_t mix) {
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSaturationLimit, 66, 0);
    ApplyColourOp(engine, kChannelOutputRange, 64, 192);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    SP(engine, stageWord(kRedBlock, kLevels)) = pv(L_toneRed);
    SP(engine, stageWord(kGreenBlock, kLevels)) = pv(L_toneGreen);
    SP(engine, stageWord(kBlueBlock, kLevels)) = pv(L_toneBlue);
    RunPostStages(engine, 0);
    // kColourOfUpper with the saved operand restores the colour of the 64..192 picture while
    // keeping the posterised result.
    ApplyColourOp(engine, kColourOfUpper | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kSContrastTone, 50, 1);
    ApplyColourOp(engine, kSaturation, 25, 0);
    ApplyColourOp(engine, kChannelInputRange, 56, 200);
    ApplyColourOp(engine, kNormal, mix, 0);
}

}  // namespace kestrova
