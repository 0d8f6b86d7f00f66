// Recipes of the illustration styles, effects 54, 55 and 57..67: flat tones softly
// posterised or pressed into calm areas, drawn over with outlines, halftone
// dots, hatching or dither, and closed with the colour finish.

#include <algorithm>
#include <cstdint>

#include "effects/artistic/ArtisticKit.h"
#include "effects/artistic/ArtisticRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "engine/primitives/pattern/HalftoneDots.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/tone/ColourReduction.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// NeighbourhoodSelect's diamond-shaped neighbourhood (mode bits 0..7).
constexpr int32_t kDiamondNeighbourhood = 2;

// The outlines of the cartoon styles in the MarkPlane: the picture's own
// detail removed from a blur kept in copy A, the relief of the mean at
// `radius` stretched by "outline strength" and darkened; the output then
// starts again from copy A.
void CartoonOutlines(const Panel& pv, ImageEngine& engine, int32_t detail, int32_t radius) {
    KeepCopyA(engine);
    SmoothedGuide(engine, detail, 50);
    RankFilter(engine, pv(L_smoothness), 50);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(-100, 0, 8), 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    WindowMean(engine, radius, -99, kWindowPerChannel, 0);
    ApplyColourOp(engine, kReliefDifference, 400, 0);
    ApplyColourOp(engine, kLumaInputRange, 0, pv(L_outlineStrength) * 127 / 100 + 1);
    ApplyColourOp(engine, kExponentContrastTone, -200, 200);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
}

// The cartoon's flat tones: softly posterised to "tone" levels with steps
// of "border", with the panel's curves and tint.
void FlatTones(const Panel& pv, ImageEngine& engine) {
    SetSecondNeighbourhood(engine, kSecondSoftPosterise, pv(L_tone), 10 * pv(L_border), 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
}

// Flat tones with their outlines multiplied in, then screened as halftone
// dots of "thickness" at 45 degrees overlaid by "opacity". "brightness" also
// sets the radius of the outlines' mean (none when it is negative).
/* 59 illust(halftone) */ void IllustHalftone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CartoonOutlines(pv, engine, 1000, std::max(pv(L_brightness), 0));
    CopyInputToOutput(engine, {});
    FlatTones(pv, engine);
    RunPostStages(engine, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(100, 0, 16), 0);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 125 / 100 + 25;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    const int32_t angle = 45, dots = 1, noChecker = 0;
    HalftoneDots(engine, pv(L_thickness), angle, kHalftoneLuma, dots, noChecker);
    ApplyColourOp(engine, kOverlay | kOperandCopyA, pv(L_opacity), 0);
}

// Flat tones with their outlines, hatched by the luma in lines "thickness"
// apart, the hatching's value laid over by "opacity".
/* 60 illust(crosshatch) */ void IllustCrosshatch(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_thickness);
    CartoonOutlines(pv, engine, 1000, std::max(pv(L_brightness), 0));
    CopyInputToOutput(engine, {});
    FlatTones(pv, engine);
    SP(engine, kValueCurve) = 50;
    RunPostStages(engine, 0);
    CopyInputToOutput(engine, {});
    SP(engine, kSaturationSecond) = pv(L_saturation) * 125 / 100 + 25;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    ApplyColourOp(engine, kLumaHatching | kDestinationSaved, 100, packPair(thickness, 2 * thickness));
    ApplyColourOp(engine, kValueOfUpper | kOperandSaved | kExchangeLines, pv(L_opacity), 0);
}

// A painted postcard: the picture's morphological edges marked, washes laid
// at random over a modern-look guide (the strong edges, by "unpainted",
// left unwashed in the colour of the line before), ranked, softened and
// shaded, the marks added back as lines, smoothed and saturated by
// "concentration".
/* 54 postcard */ void Postcard(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_outlineThickness);
    WindowMean(engine, thickness - 1, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, OutlineWord{.op = kOutlineMorphGradient}, thickness);
    RunPostStages(engine, 1);
    WindowMean(engine, 3, -99, kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookModern, 0, 0, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongRedFromOperand}, 3,
               -2 * pv(L_unpainted) + 200);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kWash,
                           .finish = 4,
                           .direction = StrokeDirectionCode::kAllAtRandom,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, BrushChances{.probability = 1000},
                 BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    RankFilter(engine, 2, 25);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    SmoothingFilter(engine, 8, 4, 0);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, 30, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SP(engine, stageWord(kAllColoursBlock, kInputLevels)) = levelRange(0, 240);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 50 / 100 - 50;
    SP(engine, kMarkCurve) = 100;
    RunPostStages(engine, 0);
    RecursiveSmooth(engine, 64, 20, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kFullSaturation, 100, 0);
    ApplyColourOp(engine, kChromaOfUpper | kOperandSaved, pv(L_concentration), 0);
}

// Illustration: outlines drawn from the smoothed picture, inked over a few
// flat colours of the picture's own, flattened and multiplied in.
/* 55 illust */ void Illust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_outlineThickness);
    KeepCopyA(engine);
    WindowMean(engine, thickness, kPlainMean, kWindowPerChannel, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    SetNeighbourhood(engine, kOutlineNeighbourExcess, thickness, 16 * pv(L_outlineStrength), kSecondDrawingOnPaper, 0,
                     0, 0);
    RunPostStages(engine, 1);
    InkedFlatColours(engine, pv(L_noiseRemoval));
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    SetSecondNeighbourhood(engine, kSecondFlattenInk, 0, 0, 0);
    SP(engine, kValueCurve) = 100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kMultiply | kOperandOutput, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation), 0);
}

// The reduced picture (five-parameter pattern stage) pressed between its
// darkest and brightest neighbours, smoothed and given its detail back.
/* 61 illust(xsharpenEX) */ void IllustXSharpenEx(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius);
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaturation, 50, 0);
    ReducedTones(engine, 24);
    TentBlur(engine, pv(L_smoothness), 0, 0);
    PressBetweenExtremes(engine, radius);
    RangeSmooth(engine, 8, pv(L_noiseRemoval), 0);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(100, 0, 32), 0);
    Finish(engine, pv, pv(L_saturation));
}

// Flat faces: the reduced picture pressed three times into the calmest
// diamond around each pixel, mixed back by "opacity", once more at 4.
/* 62 illust(flat face) */ void IllustFlatFace(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius);
    KeepCopyA(engine);
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaturation, 50, 0);
    ReducedTones(engine, 25);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    for (int32_t pass = 0; pass < 3; ++pass) {
        WindowMean(engine, radius, -99, kWindowPerChannel, 0);
        NeighbourhoodSelect(engine, kSelectCalmest | kDiamondNeighbourhood, radius, 100);
    }
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    NeighbourhoodSelect(engine, kSelectCalmest | kDiamondNeighbourhood, 4, 100);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(100, 0, 32), 0);
    Finish(engine, pv, pv(L_saturation));
}

// The Canny outlines dithered: the smoothed picture kept in copy B, its
// outlines thresholded against the source and multiplied, then the relief
// of the picture at "outline radius" hatched by the luma into them.
/* 64 illust(dither border) */ void IllustDitherBorder(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    KeepCopyB(engine);
    SmoothedGuide(engine, 500, 50);
    RecursiveSmooth(engine, 64, 20, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    TentBlur(engine, 2, 0, 0);
    CannyEdges(engine, pv(L_outlineThreshold), pv(L_outlineThreshold));
    ApplyColourOp(engine, kThreshold | kDestinationSaved | kOperandSource | kExchangeLines, 32, 0);
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
    ApplyColourOp(engine, kExponentContrastTone, -100, 200);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSaturation | kOperandCopyB | kExchangeLines, -100, 1);
    ApplyColourOp(engine, kExponentTone, 400, 0);
    ApplyColourOp(engine, kMultiply | kDestinationCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyB, 0, 0);
    BoxBlur(engine, pv(L_outlineRadius), -99, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 10 * pv(L_outlineStrength), 1);
    ApplyColourOp(engine, kChannelInputRange, 0, 120);
    ApplyColourOp(engine, kLumaHatching, 100, packPair(4, 8));
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kValueOfUpper | kOperandCopyB, 100, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Colour reduction: Kirsch outlines of the calmed picture and Paton
// outlines of its grey, over a six-colour palette of the picture's own
// (faded back by "color fade"), smoothed, shaded by its relief and reduced
// to "color reduction" tones.
/* 65 illust(color reduction) */ void IllustColorReduction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_outlineThickness), strength = pv(L_outlineStrength);
    KeepCopyA(engine);
    WindowMean(engine, thickness, -99, kWindowPerChannel, 0);
    NeighbourhoodSelect(engine, kSelectCalmest, thickness, 100);
    EdgeDetect(engine, kEdgeKirsch, 1, 15 * thickness + strength - 30);
    ApplyColourOp(engine, kSaturation, 100, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    TentBlur(engine, thickness, 0, 0);
    IA(engine, kInputChannelMode) = kInputGrey;
    CommitInputAdjustments(engine);
    EdgeDetect(engine, kEdgePaton, 1, thickness * strength);
    ApplyColourOp(engine, kLumaInputRange, 0, 208);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kThreshold | kDestinationMarkLuma, 254, 0);
    ApplyColourOp(engine, kSaturation | kOperandSource | kExchangeLines, -75, 0);
    const int32_t sixColours = 6 << kReductionColoursShift;
    ColourReduction(engine, kReductionColourFade | sixColours, pv(L_colorFade));
    RankFilter(engine, 2, 50);
    ApplyColourOp(engine, kSaturation, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    SmoothedGuide(engine, 500, 50);
    RangeSmooth(engine, 8, 50, 0);
    SP(engine, stageWord(kLumaBlock, kLinearCurve)) = -25;
    RunPostStages(engine, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kSaturation, -50, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kExponentContrastTone, 0, 50);
    ReducedColours(engine, pv(L_colorReduction));
    SmoothingFilter(engine, 16, 16, 0);
    Finish(engine, pv, pv(L_saturation) * 150 / 100 + 50);
}

// Cartoon: flat tones, unpainted paper where the mean's relief is strong,
// the outlines multiplied in and sharpened along the edge flow.
/* 66 illust(cartoon) */ void IllustCartoon(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t range = pv(L_unpaintedRange);
    CartoonOutlines(pv, engine, 250, range);
    WindowMean(engine, range, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kReliefFromLumaDifference, 40 * pv(L_unpaintedStrength), pv(L_unpaintedThreshold));
    ApplyColourOp(engine, kHardLight, 100, 0);
    FlatTones(pv, engine);
    RunPostStages(engine, 0);
    RangeSmooth(engine, 8, 50, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(100, 0, 16), 0);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    EdgeFlow(engine, 3, 10);
    BoxBlur(engine, 2, kPlainMean, 9, 100, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, packPair(8 * pv(L_sharpness), -100), 0);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 110 / 100 + 10;
    RunPostStages(engine, 0);
}

// Cut paper: the smoothed picture posterised to "tone" levels in a narrow
// luma range, cut into 2-pixel cells, its corners rounded off by
// "repetition" passes of a rank just above the median (the shapes' edges
// become smooth curves), each shape's border inked, then sharpened.
/* 57 illust(cutout) */ void IllustCutout(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    SmoothedGuide(engine, 500, 50);
    ApplyColourOp(engine, kPosterize, pv(L_tone), 1);
    ApplyColourOp(engine, kLumaOutputRange, 48, 208);  // the tone steps span 160 levels
    const int32_t cell = 2, keepMeans = 0, blocks = 0;
    LevelMosaic(engine, cell, keepMeans, blocks);
    for (int32_t pass = 0; pass < pv(L_repetition); ++pass) RankFilter(engine, 1, 55);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    // A border where the colour moves by more than half a tone step: the
    // shapes' outlines, not the cells' small differences.
    const int32_t black = -1, halfToneStep = (208 - 48) / (2 * (pv(L_tone) - 1));
    MosaicEdges(engine, cell, black, halfToneStep);
    WindowMean(engine, 2, 200, kWindowPerChannel, 0);
    Finish(engine, pv, pv(L_saturation));
    RankFilter(engine, 1, 50);
}

// A rough drawing over paint: the smoothed picture repainted in spray
// strokes down the columns, flattened and sharpened (kept in copy B); then
// its calm blocks tagged by their Prewitt outlines on a pass of their own,
// crossed wide-fan strokes laid along the outlines, softened into the paint
// and shaded by their relief.
/* 63 illust(rough drawing) */ void IllustRoughDrawing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyB(engine);
    SetColumnsFirst(engine);
    SmoothedGuide(engine, 1000, 50);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    SprayRepaint(engine, pv);
    WindowMean(engine, 2, 200, kWindowPerChannel, 0);
    KeepCopyB(engine);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    WindowMean(engine, 3, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    MinVarianceBlocks(engine, 3);
    // A pass that hands the blocks on unchanged, so the tagging is a step of its own.
    CopyInputToOutput(engine, {});
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongGreen}, 1, pv(L_outlineThreshold));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyB, 0, 0);
    ApplyColourOp(engine, kBitMerge | kOperandCopyA, 100, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kWideFan,
                           .crossHatch = true,
                           .detailSet = true,
                           .direction = StrokeDirectionCode::kAllBestFit,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, BrushChances{.probability = 1000},
                 BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    BoxBlur(engine, 2, 200, 13, 80, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    Finish(engine, pv, pv(L_saturation) * 135 / 100 + 35);
}

// Diamond dabs over the smoothed picture, posterised to "tone" levels and
// sharpened along the edge flow.
/* 67 illust(diamond boundary) */ void IllustDiamondBoundary(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    RangeSmooth(engine, 8, 200, 1);
    SetMarkStage(engine, kMarkLuma, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(
        engine,
        BrushMode{
            .kind = BrushKind::kRhombus, .direction = StrokeDirectionCode::kAllBestFit, .sample = BrushSample::kCopyA},
        BrushSizes{.min = pv(L_brushSize)}, BrushWeights{}, BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0,
        kBrushTwoPasses);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, 0, 0);
    ApplyColourOp(engine, kPosterize, pv(L_tone), 1);
    WindowMean(engine, 2, 100, kWindowPerChannel, 0);
    KeepCopyA(engine);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    EdgeFlow(engine, 3, 10);
    BoxBlur(engine, 2, kPlainMean, 9, 100, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, packPair(200, -100), 0);
    SetSecondNeighbourhood(engine, kLookDarkAreas, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

constexpr RecipeEntry kRecipes[] = {
    {54, Postcard},           {55, Illust},
    {57, IllustCutout},       {59, IllustHalftone},
    {60, IllustCrosshatch},   {61, IllustXSharpenEx},
    {62, IllustFlatFace},     {63, IllustRoughDrawing},
    {64, IllustDitherBorder}, {65, IllustColorReduction},
    {66, IllustCartoon},      {67, IllustDiamondBoundary},
};

}  // namespace

const RecipeFamily kArtisticIllustRecipes{kRecipes};

}  // namespace kestrova
