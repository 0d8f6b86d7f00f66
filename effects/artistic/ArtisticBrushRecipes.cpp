// Recipes of the brushes, effects 20..39: each lays BrushStrokes of its own
// sprite (or its own boxes) over a guide picture, shades the strokes by their
// relief and closes with the colour finish.

#include <cstdint>

#include "effects/artistic/ArtisticKit.h"
#include "effects/artistic/ArtisticRecipes.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BoxLineBrush.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/brush/LinearBrush.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "engine/primitives/mask/MaskDiffusion.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/texture/FractureNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

using enum BrushKind;
using enum StrokeDirectionCode;

// Strokes scattered and grown outward from the picked point: the
// neighbourhood's radius rises with the distance from it.
/* 20 art brush */ void ArtBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_brushSize);
    SketchTexture(engine, 1);
    SetMarkStage(engine, OutlineWord{.op = kOutlineOutputSquared}, 1);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kLumaOutputRange, 32, 224);
    WindowMean(engine, 8, 8 * pv(L_sharpness), kWindowPerChannel, 0);
    ApplyColourOp(engine, kSplitContrast, 75, 5);
    ApplyColourOp(engine, kColourOfUpper | kExchangeLines, 50, 0);
    ScatterSmooth(engine, size, 0, 1, 64);
    NeighbourhoodSelect(engine, kSelectDistanceRadius, packPair(0, size), 100);
    ApplyColourOp(engine, kLumaOfUpper | kExchangeLines, 50, 0);
    NeighbourhoodSelect(engine, kSelectDistanceRadius, packPair(0, size), 100);
    ApplyColourOp(engine, kLumaOfUpper | kExchangeLines, 25, 0);
    ScatterSmooth(engine, 2, -50, 1, 64);
    ApplyColourOp(engine, kLumaOutputRange, 32, 224);
    SP(engine, kMarkCurve) = 100;
    RunPostStages(engine, 0);
    ShadeByRelief(engine, 32, 100);
    ApplyColourOp(engine, kExponentContrastSecond, 100, 100);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 90 / 100 - 10;
    RunPostStages(engine, 0);
}

// Round dabs over a softly posterised guide laid on a grey texture: the
// pixels on strong edges (by "unpainted") stay unpainted and carry the
// colour from the line before them; the dabs are meaned, ranked by "rank",
// shaded and sharpened by "threshold".
/* 21 round brush */ void RoundBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    SetMarkStage(engine, kMarkLuma, 1);
    SetSecondNeighbourhood(engine, kSecondSoftPosterise, 10, 400, 0);
    RunPostStages(engine, 0);
    ModeFilter(engine, 1);
    TextureOverlay(engine, 80, 0, 255);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kOverlay, 25, 0);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongRedFromOperand}, 5,
               -2 * pv(L_unpainted) + 200);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kDiffusion, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{}, kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    WindowMean(engine, 4, -50, kWindowPerChannel, 0);
    RankFilter(engine, 2, pv(L_rank));
    ShadeByRelief(engine, 32, 100);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(800, pv(L_threshold), 255), 0);
    Finish(engine, pv, pv(L_saturation));
}

// Dry strokes loosely along the contours, shaded, over a sketch texture.
/* 22 dry brush */ void DryBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 500, 100);
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(48, 208);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongPlainBlue}, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kDryBrush,
                           .colour = ColourSource::kSingleAndMean,
                           .loose = true,
                           .detailSet = true,
                           .direction = kAllBestFit,
                           .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{.spread = 4 * pv(L_colorFade), .opacity = -75}, kOneInTen, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 64, kPlainMean, 12, pv(L_opacity), 100);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    SketchTexture(engine, 1);
    RangeSmooth(engine, 8, 50, 1);
    RankFilter(engine, 2, 50);
    BoxBlur(engine, 2, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 400, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    Finish(engine, pv, pv(L_saturation) * 115 / 100 + 15);
}

// Spray strokes over a posterised guide, mixed by colour distance, their
// modes kept and bled into a multiplied wash.
/* 23 wet brush */ void WetBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 500, 100);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    MinVarianceBlocks(engine, 2);
    ApplyColourOp(engine, kPosterize, 6, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(
        engine,
        BrushMode{.kind = kSpray, .colour = ColourSource::kSingle, .direction = kAllBestFit, .sample = kSampleCopyA},
        brushSize(pv), BrushWeights{.spread = pv(L_colorFade)}, kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    ModeFilter(engine, 3);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandOutput, 100, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kMultiply, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 100, 0);
    WindowMean(engine, 1, 400, kWindowPerChannel, 0);
    ApplyColourOp(engine, kLumaOfUpper, 60, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 110 / 100 + 10;
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, stageWord(kLumaBlock, kContrastCurve)) = -50;
    RunPostStages(engine, 0);
}

// Multi-line dabs, then sponge prints of thin lines where the picture's
// edges are strong, and everywhere; shaded twice.
/* 24 sponge brush */ void SpongeBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaturationLimit, 66, 0);
    ApplyColourOp(engine, kLumaOutputRange, 48, 208);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kMultiLine, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{.spread = pv(L_colorFade)}, kOneInTen, BrushGrid{.step = 3}, kBrushSeed,
                 kBrushTwoPasses);
    const int32_t radii = packPair(4, 7);
    NeighbourhoodSelect(engine, kSelectRandomRadius | kSelectDarkest, radii, 66);
    ApplyColourOp(engine, kLumaOutputRange | kDestinationCopyA | kOperandCopyA | kExchangeLines, 0, 224);
    const BrushMode thinLines{.kind = kThinLine, .direction = kAllBestFit, .sample = kSampleCopyA};
    const BrushChances grained{.probability = 1000, .grain = pv(L_opacity)};
    BrushStrokes(engine, thinLines, BrushSizes{.min = 8}, BrushWeights{}, grained, kEveryPixel, kBrushSeed,
                 BrushEdges{.threshold = 100, .distance = 1});
    BrushStrokes(engine, thinLines, BrushSizes{.min = 8}, BrushWeights{}, grained, kEveryPixel, kBrushSeed,
                 kBrushEveryPixel);
    ShadeByRelief(engine, 32, 100);
    ShadeByRelief(engine, 64, 100);
    SketchTexture(engine, 1);
    Finish(engine, pv, pv(L_saturation) * 85 / 100 - 15);
}

// Powdery diffusion dabs inside a wavy frame, brightened and mixed in by
// colour distance, shaded by hard light.
/* 25 powder brush */ void PowderBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongPlainBlue}, 8, 36);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kWavyFrameMarked, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BrushStrokes(engine, BrushMode{.kind = kDiffusion, .finish = 4, .direction = kAllBestFit, .sample = kSampleCopyA},
                 brushSize(pv), fadedDarkRims(pv), BrushChances{.probability = 1000, .grain = 75}, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(100, 0, 16), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    ApplyColourOp(engine, kExponentTone, -100, 0);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kHardLight, 100, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Local contrast as the airbrushed shading, its greys blown softly over the
// picture's colours and smoothed.
/* 26 air brush */ void AirBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    KeepCopyB(engine);
    LocalContrast(engine, pv(L_outlineRadius), 64, 4 * pv(L_outlineStrength), 100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    KeepCopyA(engine);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ApplyColourOp(engine, kMixByUpperMax | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kChromaOfUpper | kLowerOperand, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    TentBlur(engine, 8, 0, 0);
    ApplyColourOp(engine, kDetailAdd | kOperandCopyA | kExchangeLines, detailAmount(-100, pv(L_smoothness), 255), 0);
    ApplyColourOp(engine, kSoftenedScreen | kOperandCopyB, 100, 0);
    SetSecondNeighbourhood(engine, kLookDarkAreas, 0, 0, 0);
    RunPostStages(engine, 0);
    BilateralFilter(engine, 4, 100, 30);
    Finish(engine, pv, pv(L_saturation));
}

// Gel: the picture's outlines inked over a few flat colours of its own, then
// raised as soft posterised ranks with their outlines.
/* 27 gel brush */ void GelBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_outlineRadius) - 1;
    KeepCopyA(engine);
    TentBlur(engine, radius, 0, 0);
    ApplyColourOp(engine, kExponentContrastSecond | kDestinationCopyA, 100, 0);
    SetNeighbourhood(engine, kOutlineNeighbourExcess, radius, 16 * pv(L_outlineStrength), kSecondDrawingOnPaper, 0, 0,
                     0);
    RunPostStages(engine, 1);
    InkedFlatColours(engine, 10);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ReliefRecipe(engine, ReliefType::kPosterOutline, 4, 100, 1, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// A glossy plastic skin: calm areas flattened and smoothed, shaded from
// the upper left with "luster" as the highlight.
/* 28 plastic brush */ void PlasticBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radiusFlattening);
    SmoothedGuide(engine, 1000, 50);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
    TentBlur(engine, radius, 0, 0);
    NeighbourhoodSelect(engine, kSelectCalmest, radius, 100);
    ApplyColourOp(engine, kLumaOutputRange, 16, 240);
    RangeSmooth(engine, 8, 2 * pv(L_smoothness), 0);
    RecursiveSmooth(engine, 64, 20, 0);
    ReliefRecipe(engine, ReliefType::kShade315Blend, 2 * radius, 100, 167, pv(L_luster), 0, 0);
    ShadeByRelief(engine, 64, 50);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 115 / 100 + 15;
    RunPostStages(engine, 0);
}

// Finger strokes ranked and stretched into brushed metal, shaded by vivid
// clouds smeared along the height. The guide's mean radius grows with the
// brush: a quarter of its size at most 8 (16..32 gives 4..8).
/* 29 metallic brush */ void MetallicBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    WindowMean(engine, pv(L_brushSize) / 4, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongPlainBlue}, 4, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kFinger, .detailSet = true, .direction = kAllBestFit, .sample = kSampleCopyA},
                 brushSize(pv), fadedDarkRims(pv, -75), kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    RankFilter(engine, 4, 50);
    ApplyColourOp(engine, kLumaInputRange, 1, 248);
    WindowMean(engine, 8, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(400, 0, 16), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    ApplyColourOp(engine, kSaturation, -75, 0);
    ReliefRecipe(engine, ReliefType::kCloudsVivid, 4, 100, 1, 0, 0, 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation) * 150 / 100 + 50, 0);
}

// Diffusion sprites scattered over the "diffusion range" percent of their
// size, mixed in by colour distance and softened.
/* 30 diffusion brush */ void DiffusionBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BlockTaggedGuide(engine, 16, 240, 64);
    BrushStrokes(engine,
                 BrushMode{.kind = kDiffusionBrush,
                           .colour = ColourSource::kSingle,
                           .detailSet = true,
                           .direction = kAllEitherWay,
                           .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{.spread = pv(L_colorFade)}, BrushChances{.probability = 1000, .grain = 50},
                 BrushGrid{.step = 1, .scatter = pv(L_diffusionRange)}, kBrushSeed, kBrushTwoPasses);
    RankFilter(engine, 1, 50);
    ApplyColourOp(engine, kLinearLight | kDestinationSaved | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kColourDistanceMix | kOperandSaved, pv(L_opacity), 0);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(100, 0, 16), 0);
    ScatterSmooth(engine, 0, 400, 0, 64);
    Finish(engine, pv, pv(L_saturation));
}

// Rubbed line strokes, embossed by their own blur; the finish, then the
// shading.
/* 31 rubbing brush */ void RubbingBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 500, 50);
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, BrushMode{.kind = kThirdLines, .direction = kAllBestFit, .sample = kSampleCopyA},
                 brushSize(pv), fadedDarkRims(pv), BrushChances{.probability = 1000, .grain = 25}, kEveryPixel,
                 kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 2, 200, 12, pv(L_opacity), 0);
    Finish(engine, pv, pv(L_saturation));
    ShadeByRelief(engine, 32, 100);
}

// The splatter brush's layer of one band of the marks: the marks whose grey
// lies inside the band tagged, then splashes of sizes min..max stamped on
// them at the chance given.
void Splatter(ImageEngine& engine, int32_t low, int32_t high, BrushSizes sizes, int32_t chance) {
    ApplyColourOp(engine, kLowBitMark | kOperandMarkGrey, packPair(low, high), 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kSplatter,
                           .colour = ColourSource::kMaxSaturation,
                           .direction = kAllAtRandom,
                           .sizesNotOrientations = true,
                           .fillEvery = true,
                           .sample = kSampleCopyA},
                 sizes, BrushWeights{.spread = 32, .opacity = -100}, BrushChances{.probability = chance, .grain = 50},
                 kEveryPixel, kBrushSeed, kBrushTwoPasses);
}

// Paint splashed around the picked point: lights at random places give the
// splashes' density (marked in the MarkPlane), the picture pressed and
// posterised gives their colours; noise overlaid.
/* 32 splatter brush */ void SplatterBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    SmoothedGuide(engine, 1000, 50);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    RenderLightArray(engine, pv(L_range), 100, 100, 0, 30, 1, 0);
    ApplyColourOp(engine, kThreshold, 1, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    TentBlur(engine, 64, 0, 0);
    ApplyColourOp(engine, kExponentTone, -400, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 100, 0);
    PressBetweenExtremes(engine, radius);
    RankFilter(engine, 1, 50);
    ApplyColourOp(engine, kPosterize, pv(L_tone), 1);
    ApplyColourOp(engine, kSaveToCopyA | kOperandCopyB | kExchangeLines, 100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100, 0xFFFFFF);
    Splatter(engine, 1, 192, BrushSizes{.min = 32, .max = 64}, 200);
    Splatter(engine, 128, 254, BrushSizes{.min = 8, .max = 32}, 100);
    MaskDiffusion(engine, 2);
    RankFilter(engine, 1, 50);
    ApplyColourOp(engine, kDarken | kOperandCopyB, 100, 0);
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kOverlay, pv(L_noiseStrength), 0);
    SP(engine, kSaturationSecond) = pv(L_saturation);
    RunPostStages(engine, 0);
}

// One pass of cracked texture: fracture noise kept in the saved line,
// tinted, multiplied in, mixed by colour distance and screened.
void Grunge(ImageEngine& engine) {
    FractureNoise(engine, 150, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kTintThenContrast | kExchangeLines, 10, 0);
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kColourDistanceMix, 25, 0);
    ApplyColourOp(engine, kScreen | kOperandOutput, 50, 0);
}

/* 33 grunge brush */ void GrungeBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BlockTaggedGuide(engine, 32, 224, 1024);
    BrushStrokes(engine,
                 BrushMode{.kind = kGrunge,
                           .finish = 4,
                           .loose = true,
                           .detailSet = true,
                           .direction = kAllBestFit,
                           .sample = kSampleCopyA},
                 brushSize(pv), fadedDarkRims(pv), kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    RankFilter(engine, 1, 50);
    Grunge(engine);
    Grunge(engine);
    RangeSmooth(engine, 8, 100, 1);
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(100, 0, 32), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    ModeFilter(engine, 1);
    WindowMean(engine, 2, 100, kWindowPerChannel, 0);
    Finish(engine, pv, pv(L_saturation) * 125 / 100 + 25);
}

// Pointillist dabs loosely on every pixel, embossed, spread by "sharpness".
/* 34 pointillism brush */ void PointillismBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaturationLimit, 66, 0);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kPointillismBrush,
                           .colour = ColourSource::kSingleAndMean,
                           .finish = 2,
                           .loose = true,
                           .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{.spread = pv(L_colorFade)}, kOneInTen, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    RankFilter(engine, 1, 25);
    ScatterSmooth(engine, 0, 10 * pv(L_sharpness), 0, 64);
    ShadeByRelief(engine, 32, 100);
    Finish(engine, pv, pv(L_saturation) * 125 / 100 + 25);
}

// Line-drawing brush strokes over a guide lit by random lights, their relief
// stretched and multiplied in, sharpened along the edge flow.
/* 35 line drawing brush */ void LineDrawingBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    RenderLightArray(engine, 100, 100, 100, 0, 25, 0, 0);
    BoxBlur(engine, 3, kPlainMean, 2, 50, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    SmoothedGuide(engine, 1000, 50);
    RankFilter(engine, 2, 50);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kLineDrawingBrush, .finish = 6, .direction = kAllBestFit, .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{.spread = 16}, kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 1, kPlainMean, 12, 25, 0);
    ApplyColourOp(engine, kDetailAdd, detailAmount(400, 0, 64), 0);
    WindowMean(engine, 4, -99, kWindowPerChannel, 0);
    ApplyColourOp(engine, kReliefDifference, 1600, 1);
    ApplyColourOp(engine, kLumaInputRange, 0, 127);
    ApplyColourOp(engine, kMultiply, 75, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    EdgeFlow(engine, 3, 20);
    BoxBlur(engine, 2, kPlainMean, 9, 100, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, packPair(10 * pv(L_sharpness), -100), 0);
    SetSecondNeighbourhood(engine, kLookOilPastel, 0, 0, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kSaturationSecond) = 2 * pv(L_saturation) + 100;
    SP(engine, kSaturationThird) = -50;
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    RunPostStages(engine, 0);
}

// Outlined boxes laid coarse to fine in the source's colours over a black
// sheet, their edges drawn in by the Roberts cross, with the colour finish.
/* 36 box line brush */ void BoxLineBrushEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kBrightnessOffset, -255, 0);
    const int32_t outlineWidth = 4, layers = 5, outlineDarkening = 64;
    BoxLineBrush(engine, kBoxLineFromSource | outlineWidth, pv(L_size), pv(L_colorFade), layers, outlineDarkening);
    SetNeighbourhood(engine, kOutlineRobertsSquared, 1, 1000, kSecondAddOutline, 0, 0, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, kSaturationSecond) = pv(L_saturation);
    RunPostStages(engine, 1);
}

// Square dabs at the strong outlines, shaded, pressed between their
// extremes and shaded again as a sketch.
/* 37 square brush */ void SquareBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongPlainBlue}, 8, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = kSquare, .detailSet = true, .direction = kAllBestFit, .sample = kSampleCopyA},
                 brushSize(pv), fadedDarkRims(pv, -50), kOneInTen, kEveryPixel, kBrushSeed, kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    PressBetweenExtremes(engine, 4);
    ReliefRecipe(engine, ReliefType::kSketch, 16, 25, 1, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation) * 115 / 100 + 15);
}

// Splashes pressed into hollows: the strokes' calmest neighbours, then the
// vertical Sobel edges lit as a relief and mixed in by vivid light.
/* 38 concave brush */ void ConcaveBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius);
    SmoothedGuide(engine, 1000, 50);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(48, 208);
    SetTagging(engine, TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongPlainBlue}, 1, 100);
    RunPostStages(engine, 1);
    BrushStrokes(engine, BrushMode{.kind = kSplatter, .loose = true, .detailSet = true, .sample = kSampleCopyA},
                 brushSize(pv), BrushWeights{.spread = pv(L_colorFade)}, kOneInTen, kEveryPixel, kBrushSeed,
                 kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, 10, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    PressBetweenExtremes(engine, radius);
    TentBlur(engine, 3, 0, 0);
    NeighbourhoodSelect(engine, kSelectCalmest, radius, 100);
    Finish(engine, pv, pv(L_saturation));
    RankFilter(engine, 2, 50);
    SetNeighbourhood(engine, OutlineWord{.op = kOutlineSobelY, .limit = 32}, 2, -300, kSecondEdgeImage, 0, 0, 0);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kVividLight, 100, 0);
    ShadeByRelief(engine, 8, 100);
}

// Parallel straight strokes that stop at edges, across the picture or, with
// "process vertical", down it; shaded, calmed and finished, then its vertical
// Sobel edges lit as a relief and mixed in by vivid light.
/* 39 linear brush */ void LinearBrushEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // Columns first lays the strokes across; without it they run down.
    if (!pv(L_processVertical)) SetColumnsFirst(engine);
    SmoothedGuide(engine, 1000, 50);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(48, 208);
    RunPostStages(engine, 0);
    TentBlur(engine, pv(L_smoothness), 0, 0);
    const int32_t everyStroke = 99'999'999;
    LinearBrush(engine, everyStroke, pv(L_threshold), pv(L_colorFade));
    ShadeByRelief(engine, 32, 100);
    MinVarianceBlocks(engine, 3);
    Finish(engine, pv, pv(L_saturation));
    RankFilter(engine, 4, 50);
    SetNeighbourhood(engine, OutlineWord{.op = kOutlineSobelY, .limit = 32}, 2, -300, kSecondEdgeImage, 0, 0, 0);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kVividLight, 100, 0);
}

// A wall painting: the picture grained with a little noise and toned by the
// panel as it is read, then its Sobel outlines drawn over the
// saturation-and-contrast look.
/* 40 wall painting */ void WallPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    IA(engine, kInputNoiseProbability) = 100;
    IA(engine, kInputNoiseStrength) = 5;
    IA(engine, kInputExponent) = 2 * pv(L_brightness);
    IA(engine, kInputSContrast) = 2 * pv(L_contrast);
    IA(engine, kInputSaturation) = pv(L_saturation);
    IA(engine, kInputCurveTint) = pv(L_colorTone);
    CommitInputAdjustments(engine);
    const int32_t amount = 20 * pv(L_outlineStrength);
    SetNeighbourhood(engine, kOutlineSobel, pv(L_outlineThickness), amount, kSecondFlatPaint, 0, 0, 0);
    RunPostStages(engine, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {20, ArtBrush},         {21, RoundBrush},         {22, DryBrush},      {23, WetBrush},     {24, SpongeBrush},
    {25, PowderBrush},      {26, AirBrush},           {27, GelBrush},      {28, PlasticBrush}, {29, MetallicBrush},
    {30, DiffusionBrush},   {31, RubbingBrush},       {32, SplatterBrush}, {33, GrungeBrush},  {34, PointillismBrush},
    {35, LineDrawingBrush}, {36, BoxLineBrushEffect}, {37, SquareBrush},   {38, ConcaveBrush}, {39, LinearBrushEffect},
    {40, WallPainting},
};

}  // namespace

const RecipeFamily kArtisticBrushRecipes{kRecipes};

}  // namespace kestrova
