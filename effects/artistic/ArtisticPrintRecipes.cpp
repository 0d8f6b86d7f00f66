// Recipes of the stone painting, prints and carvings, embroidery and the
// high-pass, binary and CMY colourings, effects 41..48 (the wall painting, 40,
// waits for its second stage's saturation-and-contrast look): outline stages
// of the second neighbourhood over a noisy or smoothed picture, mezzotint
// and cross-stitch strokes.

#include <cstdint>

#include "effects/artistic/ArtisticKit.h"
#include "effects/artistic/ArtisticRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/pattern/CmyColours.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

using enum BrushKind;
using enum StrokeDirectionCode;

// Added to the carving knife's streak radius by "process vertical": 31 in the
// across half less 31 along (0x1EFFE1), so an along size of 32 carries into
// the across half.
constexpr int32_t kCarryIntoAcross = (31 << 16) - 31;

// Stones: the picture smoothed into areas of "detail" tones, grained, its
// cross outlines cut in at two scales, thresholded and given the source's
// luma, the Laplacian edges added last.
/* 41 stone painting */ void StonePainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothingFilter(engine, 4, pv(L_detail), 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    RunPostStages(engine, 0);
    IA(engine, kInputNoiseProbability) = 100;
    IA(engine, kInputNoiseStrength) = 2;
    CommitInputAdjustments(engine);
    SetNeighbourhood(engine, kOutlineCross, 8, 4 * pv(L_outlineStrength) + 100, kSecondAddOutline, 0, 0, 0);
    RunPostStages(engine, 1);
    SetNeighbourhood(engine, kOutlineCross, 1, 140, kSecondAddOutline, 0, 0, 0);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kThreshold, 128, 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 192);
    ApplyColourOp(engine, kLumaOfUpper | kOperandSource, 100, 0);
    SetNeighbourhood(engine, kOutlineLaplacian, 2, 100, kSecondAddOutline, 0, 0, 0);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 150 / 100 + 50;
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 1);
}

// The block cut: ranks softened three times, the neighbours' excess drawn on
// paper at the threshold and multiplied in, the tones cut to "tone" levels,
// then the lower right edges inked.
/* 42 woodblock print */ void WoodblockPrint(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RankFilter(engine, 1, 55);
    RankFilter(engine, 1, 55);
    RankFilter(engine, 1, 55);
    SetNeighbourhood(engine, kOutlineNeighbourExcess, pv(L_outlineThickness), 200, kSecondDrawingOnPaper, 0, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = pv(L_threshold);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kMultiply, 100, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kValueCurve) = 100;
    SP(engine, kSaturationSecond) = pv(L_saturation);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, stageWord(kLumaBlock, kLevels)) = pv(L_tone);
    RunPostStages(engine, 1);
    SetNeighbourhood(engine, kOutlineTowardsBottomRight, 2, 200, kSecondWaxOnPaper, 0, 0, 0);
    RunPostStages(engine, 1);
}

// Knife cuts: random colours smeared along the line (or, with "process
// vertical", turned across the lines) as the MarkPlane, the source smoothed into
// tone bins, the cuts lifted out of the ink, and a shaded sketch texture.
/* 43 carving knife */ void CarvingKnife(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_brushSize);
    // The streak's radius word: "brush size" along the line and 1 across.
    // "process vertical" adds a word that carries the size over into the
    // across half: at the default size 32 the streak runs 1 along and 32
    // across; other sizes give a broad block (the along half past its limit
    // below 32, size - 31 along above it).
    const int32_t turnAcross = pv.ticked(L_processVertical) ? kCarryIntoAcross : 0;
    BoxBlur(engine, size + turnAcross + packPair(0, 1), kPlainMean, kBoxRandomColour, 0, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    IA(engine, kInputReadSource) = 1;
    CommitInputAdjustments(engine);
    SmoothingFilter(engine, 6, 8, 0);
    SP(engine, stageWord(kLumaBlock, kShadowCurve)) = -100;
    SP(engine, stageWord(kAllColoursBlock, kExponentCurve)) = pv(L_brightness);
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = pv(L_contrast);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
    SetNeighbourhood(engine, OutlineWord{.op = kOutlineNeighbourExcess, .deadZone = 48}, 8, 100, kSecondLiftInk, 0, 0,
                     0);
    RunPostStages(engine, 1);
    SketchTexture(engine, 1);
    SetNeighbourhood(engine, kOutlineTowardsBottomRight, 2, 200, kSecondTextureShade, 0, 0, 0);
    SP(engine, kSaturationFirst) = pv(L_saturation);
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 100;
    RunPostStages(engine, 1);
}

// Mezzotint strokes on the slant ("process vertical": the other slant),
// ramped in towards the corners by "opacity", sharpened and smoothed.
/* 44 mezzotint */ void Mezzotint(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    const StrokeDirectionCode slant = pv.ticked(L_processVertical) ? kReverseDiagonal : kDiagonal;
    BrushStrokes(engine, BrushMode{.kind = kMezzotint, .finish = 4, .direction = slant, .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    WindowMean(engine, 4, 100, 400, 0);
    ApplyColourOp(engine, kRadialRampNarrow | kOperandCopyA, packPair(pv(L_opacity) * 80 / 100, 80), 0);
    WindowMean(engine, 4, 4 * pv(L_sharpness), 200, 0);
    KuwaharaFilter(engine, 2);
    Finish(engine, pv, pv(L_saturation));
}

// Cross stitches in two ways over flattened areas, their Sobel outlines as
// the seams, embossed, then the picture mixed back by "opacity" over a
// noisy cloth.
/* 45 embroidery painting */ void EmbroideryPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radiusFlattening);
    KeepCopyB(engine);
    SmoothedGuide(engine, 1000, 50);
    WindowMean(engine, radius, kPlainMean, kWindowPerChannel, 0);
    NeighbourhoodSelect(engine, kSelectCalmest, radius, 100);
    ApplyColourOp(engine, kChannelOutputRange, 64, 192);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(
        engine,
        BrushMode{.kind = kCrossStitch, .finish = 5, .direction = kTwoWaysBestFit, .sample = BrushSample::kCopyA},
        BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
        BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kSaturation | kOperandCopyB | kExchangeLines, -100, 0);
    EdgeDetect(engine, kEdgeSobel, 1, 4 * pv(L_outlineStrength));
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyB | kExchangeLines, 50, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyA, 100, 0);
    EdgeDetect(engine, kEdgeEmboss, 2, 50);
    ApplyColourOp(engine, kSaturation, -50, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    ApplyColourOp(engine, kSaturation, 50, 0);
    Finish(engine, pv, 50);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
    RenderNoiseLayer(engine, 4, 0, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation), 0);
}

// The high-pass relief of a Gaussian blur, stretched and darkened by
// "outline strength", multiplied over the grey picture; the first
// "saturation" colours it, the second feeds the finish.
/* 46 high pass color */ void HighPassColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GaussianBlur(engine, 100 * pv(L_outlineRadius));
    ApplyColourOp(engine, kReliefDifference, 400, 1);
    ApplyColourOp(engine, kLumaInputRange, 0, 120);
    ApplyColourOp(engine, kExponentTone, -10 * pv(L_outlineStrength), 0);
    ApplyColourOp(engine, kLumaOutputRange, 85, 224);
    ApplyColourOp(engine, kLumaOfUpper | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kSaturation | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kChannelGain, 8, 0);
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation, 0), 0);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
    Finish(engine, pv, pv(L_saturation, 1));
}

// Two colours: the sharpened grey thresholded after a few random primaries,
// taking the picture's value.
/* 47 binary color */ void BinaryColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, pv(L_outlineRadius), 10 * pv(L_outlineStrength), kWindowPerChannel, 0);
    ApplyColourOp(engine, kSaturation, -100, 1);
    const int32_t greyPercent = 100, dosePercent = 10, share = 100;
    ApplyColourOp(engine, kRandomPrimaries, greyPercent << 16 | dosePercent << 8 | share, 0);
    ApplyColourOp(engine, kThreshold, pv(L_threshold), 0);
    ApplyColourOp(engine, kValueOfUpper, pv(L_dose), 0);
    Finish(engine, pv, pv(L_saturation));
}

// Three process inks screened into rosettes, the picture's edges overprinted
// in all three, contrast and colour raised; the inks laid over the softened
// picture where they print, mixed back over the source by "dose".
/* 48 CMY colors */ void CmyColors(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    RecursiveSmooth(engine, 64, 10, 0);
    const int32_t screened = 1;
    CmyColours(engine, 4 * pv(L_outlineStrength), screened);
    ApplyColourOp(engine, kExponentContrastTone, 100, 100);
    ApplyColourOp(engine, kSaturation, 100, 0);
    // The inks alone over the softened picture: bare paper keeps it.
    ApplyColourOp(engine, kPostMarkMix, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
    Finish(engine, pv, pv(L_saturation));
}

constexpr RecipeEntry kRecipes[] = {
    {41, StonePainting},      {42, WoodblockPrint}, {43, CarvingKnife}, {44, Mezzotint},
    {45, EmbroideryPainting}, {46, HighPassColor},  {47, BinaryColor},  {48, CmyColors},
};

}  // namespace

const RecipeFamily kArtisticPrintRecipes{kRecipes};

}  // namespace kestrova
