// Recipes of the painting movements, effects 106..113: cubism's faceted
// planes and adaptationism's adaptive tiles repainted in spray strokes,
// orphism's symbols over reduced colour, blockism's square dabs,
// pointillism's dots, impressionism's short finger strokes, and fauvism's
// and expressionism's loose line strokes over strong, unnatural colour.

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
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/pattern/ScatterSymbols.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/tone/ColourReduction.h"
#include "engine/primitives/tone/Fauvisme.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticLists.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"

namespace kestrova {
namespace {

// The planes' guide: the picture smoothed with a little detail, its luma
// laid into 32..224 and kept in copy A for the strokes.
void PlanesGuide(ImageEngine& engine) {
    KeepCopyA(engine);
    SmoothedGuide(engine, 100, 50);
    ApplyColourOp(engine, kLumaOutputRange, 32, 224);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
}

// The planes mixed in by "rectangle opacity", repainted in spray strokes of
// "brush size" sampling copy A, mixed back by "opacity", flattened and
// sharpened by "sharpness".
void SprayOverPlanes(ImageEngine& engine, const Panel& pv) {
    ApplyColourOp(engine, kColourDistanceMix | kLowerOperand, pv(L_rectangleOpacity), 0);
    RepaintedInSpray(engine, pv);
    Finish(engine, pv, pv(L_saturation));
}

// Cubism: the smoothed picture broken into faceted planes (flattened by
// "rectangle noise"), their edges raised and each plane lit by the guide's
// value, then repainted in spray strokes and calmed.
/* 106 cubism */ void CubismEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    PlanesGuide(engine);
    const int32_t facets = 0, noBorderLines = 0;
    Cubism(engine, facets, pv(L_rectangleSize), -pv(L_rectangleNoise), noBorderLines);
    BoxBlur(engine, 16, kPlainMean, 9, 50, 0);
    ApplyColourOp(engine, kReliefDifference, 3200, 1);
    ApplyColourOp(engine, kValueOfUpper | kOperandCopyA, 100, 0);
    SprayOverPlanes(engine, pv);
}

// Adaptationism: the smoothed picture laid in adaptive tiles of the shape
// list's kind (cells of up to "rectangle size", their brightness moved by
// "rectangle noise"), their relief hard-lit over the guide, then repainted
// like the cubism.
/* 107 adaptationism */ void Adaptationism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    PlanesGuide(engine);
    const int32_t shape = int32_t(TileSplitList[pv.list(TileSplitList)].value);
    const int32_t size = pv(L_rectangleSize), fullyLaid = 100, noBond = 0, noSpread = 0;
    PatternTiles(engine, shape, size, size, fullyLaid, noBond, pv(L_rectangleNoise), noSpread);
    BoxBlur(engine, 16, kPlainMean, 3, 50, 0);
    ApplyColourOp(engine, kReliefDifference, 800, 0);
    ApplyColourOp(engine, kHardLight | kOperandCopyA, 100, 0);
    SprayOverPlanes(engine, pv);
}

// Orphism: outline symbols strewn on black and stored in the MarkPlane as
// dark marks, which the flat-colour look paints into its bands in the
// prism's hues; the flat colours are reduced, repainted in line strokes that
// carry the symbols along, and laid through a noise paper.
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
    PaperGrain(engine, 50);
    ApplyColourOp(engine, kGammaByExtra, 25, 50);
}

// Blockism: square dabs of 16 up to 64 pixels, in loose rows, laid over
// the smoothed picture split into minimum-variance blocks, shaded by their
// own relief at "opacity" and sharpened by "sharpness", in the dark-areas
// look.
/* 109 blockism */ void Blockism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RunPostStages(engine, 1);
    TentBlur(engine, 16, 0, 0);
    ApplyColourOp(engine, kExponentTone, -800, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    SmoothedGuide(engine, 1000, 50);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    MinVarianceBlocks(engine, 2);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kSquare,
                           .finish = 4,
                           .loose = true,
                           .sizesNotOrientations = true,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize), .max = 64},
                 BrushWeights{.spread = pv(L_colorFade), .opacity = -100}, BrushChances{.probability = 1000},
                 BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookDarkAreas, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Pointillism: loose dots of "brush size" on a grid of 3, half opaque, each
// of one colour of the picture, over the smoothed picture split into
// minimum-variance blocks; shaded by their relief at "opacity", scattered by
// "sharpness", in the tempera look.
/* 110 pointillism */ void Pointillism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaturationLimit, 66, 0);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    MinVarianceBlocks(engine, 2);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(64, 192);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kPointillismDot,
                           .finish = 4,
                           .loose = true,
                           .direction = StrokeDirectionCode::kAllBestFit,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -50},
                 BrushChances{.probability = 1000}, BrushGrid{.step = 3}, 0, kBrushTwoPasses);
    BoxBlur(engine, 32, kPlainMean, 12, pv(L_opacity), 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    RankFilter(engine, 1, 25);
    ScatterSmooth(engine, 0, 10 * pv(L_sharpness), 0, 64);
    SetSecondNeighbourhood(engine, kLookTempera, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

// Impressionism: short loose finger strokes of "brush size" along the
// luma's edges over the smoothed picture (meaned by "smoothness"), mixed
// back by "opacity" and shaded; smoothed again with its detail raised. A
// "hue" of 0..360 glazes the painting in the light of that hue; -1 leaves
// its own colours. Closes with the first saturation stage at 50 and the
// finish's at three quarters of "saturation" less 25.
/* 111 impressionism */ void Impressionism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t hue = pv(L_hue);
    SmoothedGuide(engine, 1000, 50);
    ApplyColourOp(engine, kSaturationLimit, 66, 0);
    ApplyColourOp(engine, kChannelOutputRange, 48, 208);
    WindowMean(engine, pv(L_smoothness), -99, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kFinger,
                           .loose = true,
                           .direction = StrokeDirectionCode::kAllByLuma,
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    RankFilter(engine, 1, 50);
    ApplyColourOp(engine, kColourDistanceMix | kOperandCopyA, pv(L_opacity), 0);
    ShadeByRelief(engine, 32, 100);
    BilateralFilter(engine, 4, 100, 30);
    ApplyColourOp(engine, kDetailAdd, detailAmount(250, 0, 255), 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    WindowMean(engine, 1, 400, kWindowPerChannel, 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
    if (hue >= 0) ApplyColourOp(engine, kColourOfUpper | kOperandConstant | kExchangeLines, 40, colour(hue, 100, 50));
    SP(engine, kSaturationFirst) = 50;
    Finish(engine, pv, pv(L_saturation) * 75 / 100 - 25);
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
    SetNeighbourhood(engine, kOutlineNeighbourExcess, 8, (pv.ticked(L_showContour) ? 90 : 0) + 10, kSecondAddOutline, 0,
                     0, 0);
    RunPostStages(engine, 1);
    PosterisedTones(engine, pv, 50);
    ImpastoStrokes(engine, pv, 3);
    WindowMean(engine, 2, 100, kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookOilPastel, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation) * 150 / 100 + 50);
}

// Expressionism: colour clouds smeared into diffusion strokes where their
// luma changes, laid over the smoothed picture by exclusion ("noise
// strength"), desaturated and hard-lit, then repainted in loose line strokes
// like the fauvism, sharpened by "sharpness", in the emphasis-colour look.
/* 113 expressionism */ void Expressionism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    SetColumnsFirst(engine);
    SmoothedGuide(engine, 1000, 50);
    const int32_t anyHueMidGrey = colour(-1, 100, 50);
    RenderClouds(engine, kCloudsColour | 5, 0, 100, anyHueMidGrey, 0, 0, 0);
    ApplyColourOp(engine, kSaveToCopyA | kExchangeLines, 100, 0);
    SetMarkStage(engine, kMarkLuma, 1);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind::kDiffusion,
                           .colour = ColourSource::kSingle,
                           .direction = StrokeDirectionCode::kAllBestFit},
                 BrushSizes{.min = 64}, BrushWeights{}, BrushChances{.probability = 1000, .grain = 20},
                 BrushGrid{.step = 1, .scatter = 400}, 0, BrushEdges{.distance = 1});
    RankFilter(engine, 3, 50);
    ApplyColourOp(engine, kExclusion | kOperandCopyA, pv(L_noiseStrength), 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    ApplyColourOp(engine, kSaveToCopyA | kExchangeLines | kOperandSaved, 100, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kSaturation, -75, 0);
    ApplyColourOp(engine, kHardLight | kOperandCopyA, 100, 0);
    ImpastoStrokes(engine, pv, 3);
    WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
    SetSecondNeighbourhood(engine, kLookEmphasisColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

constexpr RecipeEntry kRecipes[] = {
    {106, CubismEffect}, {107, Adaptationism}, {108, Orphism}, {109, Blockism},
    {110, Pointillism},  {111, Impressionism}, {112, Fauvism}, {113, Expressionism},
};

}  // namespace

const RecipeFamily kArtisticModernRecipes{kRecipes};

}  // namespace kestrova
