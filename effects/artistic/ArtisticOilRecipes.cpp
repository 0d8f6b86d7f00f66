// Recipes of the oil colours, the grunge looks, the gothic and the tempera,
// effects 94..105 (the smooth and acrylic oils and the grunge spray, 99..101,
// wait for a flow sharpening that keeps the painting under its lines and a
// spray that keeps the picture under its coats): line, finger, spray and dry
// strokes laid over the
// smoothed guide, flattened or ranked into paint, shaded by their own relief
// and closed with the oil-painting, gothic or tempera look of the second
// stage.

#include <cstdint>

#include "effects/artistic/ArtisticKit.h"
#include "effects/artistic/ArtisticRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/MosquitoFilter.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

using enum BrushKind;
using enum StrokeDirectionCode;

// The line strokes most oil colours lay: single colours of copy A along the
// contours.
constexpr BrushMode kSingleLinesAlongContours{
    .kind = kThirdLines, .colour = ColourSource::kSingle, .direction = kAllBestFit, .sample = kSampleCopyA};

// The radius of the rank or mode filter that settles the strokes into
// paint: it grows with the brush, from 2 at half the slider's largest size
// to 4 at the largest (16..32 and 32..64 both give 2..4, the radii the
// sibling recipes settle their strokes with), so that wider strokes merge
// into wider patches while the strokes still show.
int32_t settlingRadius(const Panel& pv, int32_t largestSize) { return 4 * pv(L_brushSize) / largestSize; }

// Thick coating: finger strokes smeared over the guide, whose Sobel outline
// and speckles the oil-painting look of a pass of its own lays first; the
// strokes mixed back by "opacity" where they differ and their ringing
// calmed. "saturation" and "contrast" act through the outline's look,
// "brightness" through the all-colours exponent curve.
/* 94 oilcolor(thick coating) */ void OilcolorThickCoating(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    SetMarkStage(engine, kMarkLuma, 1);
    SetNeighbourhood(engine, kOutlineSobel, 2, 40 * pv(L_outlineStrength), kSecondFlatPaint,
                     pv(L_saturation) * 150 / 100 + 50, 0, pv(L_contrast) * 30 / 100 - 30);
    SetTagging(engine, TagByStrength{.op = kOutlineNeighbourExcess, .strong = kTagStrongPlainBlue}, 8, 25);
    SP(engine, stageWord(kAllColoursBlock, kExponentCurve)) = pv(L_brightness);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = 50;
    SP(engine, kSpeckleGreyness) = 100;
    RunPostStages(engine, 1);
    BrushStrokes(engine, BrushMode{.kind = kFinger, .direction = kAllBestFit}, brushSize(pv),
                 BrushWeights{.spread = 4, .opacity = -100}, BrushChances{.probability = 200}, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    BoxBlur(engine, 8, 200, 11, pv(L_opacity), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    MosquitoFilter(engine, {});
    SetSecondNeighbourhood(engine, kLookOilPainting, 0, 0, 100);
    RunPostStages(engine, 0);
}

// Relief: line strokes settled by the mode, mixed back by "opacity",
// smoothed and embossed in grey by "sharpness", the emboss overlaid.
/* 95 oilcolor(relief) */ void OilcolorRelief(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    TagSoftenedForStrokes(engine);
    BrushStrokes(engine, kSingleLinesAlongContours, brushSize(pv), fadedDarkRims(pv), kOneInTen, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    ModeFilter(engine, settlingRadius(pv, 32));
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    SmoothingFilter(engine, 16, 32, 0);
    EdgeDetect(engine, kEdgeEmboss, 2, 10 * pv(L_sharpness));
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SetSecondNeighbourhood(engine, kLookOilPainting, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Impasto: loose line strokes over the greyed guide, ranked by the brush's
// settling radius, raised and shaded by their relief, sharpened by
// "sharpness".
/* 96 oilcolor(impasto) */ void OilcolorImpasto(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    ImpastoStrokes(engine, pv, settlingRadius(pv, 32));
    WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookOilPainting, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Palette knife: loose grained line strokes over the greyed guide, shaded
// and scattered flat, smoothed within their ranges and shaded again,
// saturated and sharpened by "sharpness".
/* 97 oilcolor(palette knife) */ void OilcolorPaletteKnife(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    MarkedGreyedForStrokes(engine, 48, 208);
    BrushStrokes(engine,
                 BrushMode{.kind = kThirdLines,
                           .colour = ColourSource::kSingleAndMean,
                           .loose = true,
                           .direction = kAllBestFit,
                           .sample = kSampleCopyA},
                 brushSize(pv), fadedDarkRims(pv), BrushChances{.probability = 1000, .grain = 30}, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    RankFilter(engine, 2, 50);
    BoxBlur(engine, 64, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ScatterSmooth(engine, 0, 400, 0, 64);
    RangeSmooth(engine, 8, 100, 1);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 1);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kSaturation, 100, 0);
    WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookOilPainting, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Reduction: the guide reduced to "color reduction" colours, softened, its
// Laplacian outline hard-lit in by "outline strength"; line strokes ranked
// by the brush's settling radius, mixed back by "opacity" and scattered by
// "sharpness".
/* 98 oilcolor(reduction) */ void OilcolorReduction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    SP(engine, kReductionAmount) = pv(L_colorReduction);
    SP(engine, kReductionDither) = 85;
    SP(engine, kReductionSaturation) = 25;
    SP(engine, kReductionContrast) = 25;
    SP(engine, kReductionMix) = 90;
    RunPostStages(engine, 0);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kLumaOutputRange, 48, 208);
    EdgeDetect(engine, kEdgeLaplacianMagnitude, 8, 400);
    ApplyColourOp(engine, kHardLight, pv(L_outlineStrength), 0);
    TagSoftenedForStrokes(engine);
    BrushStrokes(engine, kSingleLinesAlongContours, brushSize(pv), fadedDarkRims(pv), kOneInTen, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    RankFilter(engine, settlingRadius(pv, 32), 50);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    ScatterSmooth(engine, 0, 10 * pv(L_sharpness), 0, 64);
    SetSecondNeighbourhood(engine, kLookOilPainting, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Poster: dry strokes of 48 pixels over the guide's Prewitt edges, shaded,
// stretched and moded; then the poster's tones at "tone red", "tone green"
// and "tone blue", shaded once more.
/* 102 grunge(poster) */ void GrungePoster(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(64, 192);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongPlainBlue}, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kDryBrush,
                           .colour = ColourSource::kSingleAndMean,
                           .loose = true,
                           .detailSet = true,
                           .direction = kAllBestFit,
                           .sample = kSampleCopyA},
                 BrushSizes{.min = 48}, BrushWeights{.spread = 32, .opacity = -100}, kOneInTen, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    BoxBlur(engine, 64, kPlainMean, 12, 21, 70);
    ApplyColourOp(engine, kReliefDifference, 50, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kLumaInputRange, 32, 224);
    ModeFilter(engine, 1);
    PosterisedTones(engine, pv, 100);
    ShadeByRelief(engine, 64, 50);
    Finish(engine, pv, pv(L_saturation));
}

// Scratch: the guide flattened, line strokes of up to four times "color
// fade" in spread, settled by the mode at the brush's settling radius; the
// strokes kept in copy A, their relief scratched in hard and stretched,
// gamma-lifted, mixed in by "opacity" and sharpened by "sharpness".
/* 103 grunge(scratch) */ void GrungeScratch(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    WindowMean(engine, 2, -99, kWindowPerChannel, 0);
    ModeFilter(engine, 4);
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SP(engine, kSaturationSecond) = -50;
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kThirdLines,
                           .colour = ColourSource::kSingleAndMean,
                           .direction = kAllBestFit,
                           .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{.spread = 4 * pv(L_colorFade), .opacity = -75}, kOneInTen, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    ModeFilter(engine, settlingRadius(pv, 64));
    ApplyColourOp(engine, kSaveLine | kOperandCopyA | kExchangeLines, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSaved | kExchangeLines, 100, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 400, 0);
    ApplyColourOp(engine, kChannelInputRange, 79, 176);
    ApplyColourOp(engine, kChannelOutputRange, 79, 176);
    ApplyColourOp(engine, kHardLight | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kGammaByExtra, 25, 50);
    ApplyColourOp(engine, kNormal, pv(L_opacity), 0);
    WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
    ApplyColourOp(engine, kSaturation, 50, 0);
    SetSecondNeighbourhood(engine, kLookTempera, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// The guide of the gothic and the tempera: a sketch texture, the channels
// laid into 8..248 and the corners overlaid with black by "four corners".
void CorneredSketchGuide(ImageEngine& engine, const Panel& pv) {
    SmoothedGuide(engine, 1000, 50);
    SketchTexture(engine, 1);
    ApplyColourOp(engine, kChannelOutputRange, 8, 248);
    ApplyColourOp(engine, kRadialColourOverlay, pv(L_fourCorners), kBlack);
}

// Gothic: line strokes over the darkened sketch, ranked, mixed back by
// "opacity", with the gothic look. A "sharpness" above 0 adds its sharpening
// mean before the look, as the tempera's.
/* 104 gothic */ void Gothic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CorneredSketchGuide(engine, pv);
    TagSoftenedForStrokes(engine);
    BrushStrokes(engine, kSingleLinesAlongContours, brushSize(pv), fadedDarkRims(pv), kOneInTen, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    RankFilter(engine, 2, 50);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    if (pv(L_sharpness) > 0) WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookGothic, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Tempera: the darkened sketch repainted in spray, with the tempera look.
/* 105 tempera */ void Tempera(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CorneredSketchGuide(engine, pv);
    RepaintedInSpray(engine, pv);
    SetSecondNeighbourhood(engine, kLookTempera, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

constexpr RecipeEntry kRecipes[] = {
    {94, OilcolorThickCoating}, {95, OilcolorRelief},    {96, OilcolorImpasto},
    {97, OilcolorPaletteKnife}, {98, OilcolorReduction}, {102, GrungePoster},
    {103, GrungeScratch},       {104, Gothic},           {105, Tempera},
};

}  // namespace

const RecipeFamily kArtisticOilRecipes{kRecipes};

}  // namespace kestrova
