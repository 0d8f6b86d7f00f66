// Recipes of the distortion effects' films, blobs, crumples, cracks and
// glasses on rendered noise: effects 60..91.
//
// Each renders a grey texture (random walks, cell noise, gradient noise,
// wandering lines, bands, screens or the picture's own tonal lines), shapes
// it into a height and then lets a relief finish (ReliefRecipe) move the
// picture along the slope of that height: the picture seen through crumpled
// paper, a film or a pane of moulded glass, shaded where the name asks for
// depth.

#include <algorithm>
#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/primitives/pattern/ApplyScreenPattern.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/texture/FractureNoise.h"
#include "engine/primitives/texture/PerlinNoise2.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/stages/PostStages.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The lens grid's magnifying lenses read from copy A.
inline constexpr int32_t kLensesOnCopyA = kLensGridFromCopyA | 1;

// A packed colour of the panel's "hue", "saturation" and "value".

// The noise's cell count from a "density" slider.
int32_t cellFrequency(const Panel& pv) { return 10 * pv(L_density); }

// "repetition" layers of a coloured random-walk texture, each finer grained
// than the last, joined by their differences; the result is rubbed into
// ridges, stretched to twice its size and the picture smeared along it. The
// ridges are laid over the picture by overlay, as much as "overlay" says:
// an exchange of the picture's channels there would only recolour it and
// hide the wrinkles.
/* 60 wrinkles(texture) */ void WrinklesTexture(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    const int32_t packed = pv(L_denselyPacked);
    for (int32_t layer = 0; layer < pv(L_repetition); ++layer) {
        TextureOverlay(engine, packed - layer, 0, 255);
        TentBlur(engine, 4, kTentColour, 0);
        if (layer > 0) ApplyColourOp(engine, kDifference | kOperandCopyA, 100, 0);
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    }
    SetNeighbourhood(engine, kOutlineTowardsBottomRight, 1, 8 * pv(L_strengthDistortion), kSecondEdgeImage, -100);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StretchLinear(engine, 50, 50, 1);
    ReliefRecipe(engine, ReliefType::kSmear, 4, 5, kOverlay, pv(L_overlay), 0, 1);
}

// Grey lines wandering diagonally, lit as a glossy film over the picture.
/* 61 film(diagonal) */ void FilmDiagonal(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    FractureNoise(engine, pv(L_density), kFractureBackwards);
    ReliefRecipe(engine, ReliefType::kCloudsSmear, 16, 400, kNormal, 100, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, 100, 0, 1);
}

// Coloured bands that flow along their own brightness, as oil on water.
/* 63 film(flow) */ void FilmFlow(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    UseSourceAlpha(engine);
    SetSeed(engine, pv(L_random));
    ScatterPattern(engine, {.type = kBandsAcrossLines, .width = pv(L_smoothness), .density = 100, .hue2 = 360,
                            .saturation1 = 100, .saturation2 = 100, .lightness2 = 100});
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    LiquidFlow(engine, 50, 0);
    ReliefRecipe(engine, ReliefType::kCloudsSmear, 8, 100, kNormal, 100, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, pv(L_strengthDistortion), kLinearLight, 100, 0, 1);
}

// Round cells of a cell noise, softened into blobs the picture bulges
// through, with a strong highlight.
/* 64 oil blob */ void OilBlob(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 3, cellFrequency(pv));
    ApplyColourOp(engine, kLumaOutputRange, 64, 192);
    ReliefRecipe(engine, ReliefType::kSmear, 8, 4 * pv(L_strengthDistortion), kHardLight, 100, 0, 2);
    ReliefRecipe(engine, ReliefType::kCloudsSmear, 16, 400, kHardLight, 75, 0, 1);
}

// One octave of cell noise, hardened and smeared over the picture, then seen
// through a grid of magnifying lenses and lit in periodic bands like metal.
/* 65 metal blob */ void MetalBlob(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 1, cellFrequency(pv));
    ApplyColourOp(engine, kLumaOutputRange, 0, 128);
    ApplyColourOp(engine, kSContrastTone, -400, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, pv(L_strengthDistortion), kHardLight, 100, 0, 1);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    LensGrid(engine, kLensesOnCopyA, 0, 4, 20, 0);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 4, 100, kNormal, 0, 0, 0);
}

// The picture speckled, shaded as stone and overlaid with its own relief,
// then broken into the cells of a cell noise outlined as cracks; the whole
// hard-lit as a mosaic of rock.
/* 66 mosaic rock */ void MosaicRock(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = 10;
    SP(engine, kSpeckleGreyness) = 100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 192);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    IA(engine, kInputChannelMode) = 5;  // the blur reads the luma as a 16-bit height
    CommitInputAdjustments(engine);
    TentBlur(engine, 4, kTentHeight16, 0);
    ShadeRelief(engine, kReliefHeight16, 1, 200, 315, 1275);
    ApplyColourOp(engine, kOverlay | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 1, cellFrequency(pv));
    ApplyColourOp(engine, kLumaInputRange, 0, 64);
    ApplyColourOp(engine, kLumaOutputRange, 0, 128);
    SetNeighbourhood(engine, kOutlineTowardsBottomRight, 1, 1600, kSecondEdgeImage);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kHardLight | kExchangeLines, 100, 0);
    ReliefRecipe(engine, ReliefType::kSmearCopyA, 8, pv(L_strengthDistortion), kHardLight, pv(L_hardlight), 0, 0);
}

// The picture smeared along a height and shaded from the top left, over the
// given noise: the crumples share this finish.
void CrumpleRelief(const Panel& pv, ImageEngine& engine, int32_t shadeBlur, int32_t shadeStrength) {
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
    ReliefRecipe(engine, ReliefType::kShade315, shadeBlur, shadeStrength, kMaxWeightedMix, 0, 0, 0);
}

// The picture pressed into the folds of a three-octave cell noise, as a
// sheet of paper crumpled and smoothed out again.
/* 67 crumple */ void Crumple(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF1MinusF2, 3, cellFrequency(pv));
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
    ReliefRecipe(engine, ReliefType::kShade315, 4, 200, kOverlay, 0, 0, 0);
}

// Two cell noises, coarse and fine, overlaid into the facets of rock.
/* 69 crumple(rock) */ void CrumpleRock(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 2, cellFrequency(pv));
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 4, cellFrequency(pv));
    ApplyColourOp(engine, kOverlay | kOperandCopyA, 100, 0);
    CrumpleRelief(pv, engine, 2, 100);
}

// Gradient noise of cells of "magnification" pixels as soft creases.
/* 71 crumple(PERLIN 2) */ void CrumplePerlin2(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    PerlinNoise2(engine, pv(L_magnification), 0);
    CrumpleRelief(pv, engine, 4, 50);
}

// Manhattan cells tinted, folded into facets and made grey: the flat faces
// of a prism.
void PrismFacets(const Panel& pv, ImageEngine& engine) {
    RenderCellNoise(engine, kCellManhattan, kCellOneMinusF2, 2, cellFrequency(pv));
    ApplyColourOp(engine, kTint, 100, colour(30, 40, 50));
    ApplyColourOp(engine, kPeriodicMap, 8, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
}

/* 72 crumple(geometric prism) */ void CrumpleGeometricPrism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    PrismFacets(pv, engine);
    CrumpleRelief(pv, engine, 4, 50);
}

// The dark borders of cell noise outlined, widened and made a height: the
// picture smeared at its edges as paint peeling away.
/* 73 peeling */ void Peeling(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 3, cellFrequency(pv));
    ApplyColourOp(engine, kSContrastTone, -300, 0);
    SetNeighbourhood(engine, kOutlineTowardsBottomRight, 1, 400, kSecondAddOutline);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kInvert, 100, 0);
    MinimumFilter(engine, 0, 100);
    ReliefRecipe(engine, ReliefType::kSmear, 1, 5, kHardLight, pv(L_opacity), 0, 0);
}

// The edges of a cell noise seen through magnifying lenses become the
// MarkPlane; the picture is smeared along them into refracting shards.
/* 74 cracks in glass */ void CracksInGlass(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, pv.list(CellDistanceList), pv.list(CellFeatureList), pv(L_octave), pv(L_frequency));
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    LensGrid(engine, kLensesOnCopyA, 0, 4, 10, 0);
    ReliefRecipe(engine, ReliefType::kShade315, 2, 10, kNormal, 0, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmearByMark, 32, pv(L_strengthDistortion), kNormal, 70, 0, 0);
}

// The borders of cell noise darkened into cracks, smeared over the picture
// and shaded with a grain, as plaster.
/* 75 cracks in plaster */ void CracksInPlaster(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 2, cellFrequency(pv));
    SP(engine, stageWord(kLumaBlock, kInputLevels)) = 0x400000;
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = 0x800000;
    RunPostStages(engine, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
    ReliefRecipe(engine, ReliefType::kShadeGrain, 2, 100, kMaxWeightedMix, 0, 0, 0);
    // A gamma of exponent 100 / 100 keeps the colours; the output keeps its
    // own alpha.
    ApplyColourOp(engine, kGammaByExtra | kOperandOutput | kPostLowerAlpha, 50, 100);
}

// The picture dissolved along the slope of a six-octave noise taken as a
// 16-bit height.
/* 76 dissolution */ void Dissolution(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    RenderNoiseLayer(engine, 6, 0, 0);
    IA(engine, kInputChannelMode) = 5;  // the blur reads the noise as a 16-bit height
    CommitInputAdjustments(engine);
    TentBlur(engine, pv(L_smoothness), kTentHeight16, 0);
    SmudgeDisplace(engine, 10 * pv(L_strengthDistortion), kSmudgeHeightMode | kSmudgeGrowDownwards);
}

// A frozen pane: cell noise of bright ice flakes, its clouds smeared by a
// strength that grows with the blur (a wider blur leaves gentler slopes) and
// the "reflectance", lightened by a hard light of its own blur, coloured and
// smeared over the picture.
/* 78 frozen */ void Frozen(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    const int32_t smoothness = pv(L_smoothness);
    const int32_t reflection = pv(L_reflectance) * std::min(smoothness + 24, 64) / 64;
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2PlusF1, 3, 500);
    ApplyColourOp(engine, kLumaOutputRange, 128, 255);
    ReliefRecipe(engine, ReliefType::kCloudsSmear, smoothness, reflection, kNormal, 100, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyB, 0, 0);
    BoxBlur(engine, smoothness, -75, 0, 0, 0);
    ApplyColourOp(engine, kHardLight | kExchangeLines | kOperandMarkGrey | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kLighten | kOperandSaved, 100, 0);
    SP(engine, gradientColour(0)) = panelColour(pv);
    RunPostStages(engine, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 2, pv(L_strengthDistortion), kNormal, pv(L_opacity), 0, 0);
}

// The picture seen through a grid of lenses over cell noise: the lenses'
// edges go to the MarkPlane and the picture is smeared along them.
/* 79 glass(cellular) */ void GlassCellular(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, pv.list(CellDistanceList), pv.list(CellFeatureList), pv(L_octave), pv(L_frequency));
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    LensGrid(engine, kLensesOnCopyA, 0, 4, 10, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmearByMark, 32, pv(L_strengthDistortion), kNormal, 100, 0, 0);
}

// Cells of a cell noise shaded, folded into bands and smeared over the
// picture, then scattered and sharpened: a pane of faceted glass.
/* 80 glass(polygon) */ void GlassPolygon(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, kCellEuclideanSquared, kCellF2MinusF1, 2, pv(L_frequency));
    ReliefRecipe(engine, ReliefType::kShade315, 4, 200, kOverlay, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 1, 100, kNormal, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
    ScatterSmooth(engine, 0, 400, 0, 64);
    ApplyColourOp(engine, kNormal | kPostLowerAlpha, 100, 0);
}

// The grey height of a glass ends smoothed: its mean over 33 x 33 pixels laid
// over it inverted, and the picture smeared along it with a highlight.
void MouldedGlass(ImageEngine& engine, int32_t strength) {
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, strength, kHardLight, 100, 2, 1);
}

// The picture's own tone lines: blurred, cut into "division" levels whose
// borders are drawn, and the picture smeared along them as through moulded
// glass. With "noise addition" a grey noise speckles the blurred picture
// on a step of its own before it is cut into levels, so the lines fray.
inline constexpr int32_t kTonalNoiseShare = 20, kTonalNoiseStrength = 5;  // percent of pixels, percent mix

/* 81 glass(tonal lines) */ void GlassTonalLines(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    TentBlur(engine, pv(L_smoothness), kTentColour, 0);
    const bool noise = pv.ticked(L_noiseAddition);
    if (noise) {
        // Grey noise on the blurred picture before it is cut into levels:
        // pixels near a level's border fall to either side of it.
        IA(engine, kInputNoiseProbability) = kTonalNoiseShare;
        IA(engine, kInputNoiseStrength) = kTonalNoiseStrength;
        IA(engine, kInputNoiseGreyness) = 100;
        CommitInputAdjustments(engine);
    }
    SP(engine, stageWord(kAllColoursBlock, kLevels)) = pv(L_division);
    RunPostStages(engine, noise ? 1 : 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 1, 8000, kSecondDrawingOnPaper);
    SP(engine, stageWord(kAllColoursBlock, kLevels)) = 2;
    SP(engine, stageWord(kAllColoursBlock, kAddend)) = -128;
    RunPostStages(engine, 1);
    TentBlur(engine, 4, kTentColour, 0);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 4, 200, kNormal, 0, 0, 0);
    MouldedGlass(engine, 8 * pv(L_strengthDistortion));
}

// Gradient noise made hard, its clouds smeared by vivid light: the picture
// through glass of soft round bumps.
/* 82 glass(PERLIN 2) */ void GlassPerlin2(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    PerlinNoise2(engine, pv(L_magnification), 0);
    ApplyColourOp(engine, kSContrastTone, -200, 0);
    ReliefRecipe(engine, ReliefType::kCloudsVivid, 4, 200, kNormal, 0, 0, 0);
    MouldedGlass(engine, 8 * pv(L_strengthDistortion));
}

// The prism's facets shaded and banded: the picture through cut glass.
/* 83 glass(geometric prism) */ void GlassGeometricPrism(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    PrismFacets(pv, engine);
    ReliefRecipe(engine, ReliefType::kShade315, 4, 200, kOverlay, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 1, 100, kNormal, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
}

// Grey marks of the chosen shape scattered and blurred, their relief against
// the sharp marks made the glass's height.
/* 88 glass(linear noise) */ void GlassLinearNoise(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    const int32_t magnification = pv(L_magnification);
    // The list holds the band types in their order, from one across the lines.
    ScatterPattern(engine, {.type = ScatterBands(pv.list(LinearNoiseList)),
                            .width = magnification,
                            .density = 100,
                            .hue2 = 360,
                            .saturation2 = 100,
                            .lightness2 = 100,
                            .grey = 1});
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    TentBlur(engine, magnification, kTentColour, 0);
    ApplyColourOp(engine, kReliefDifference | kOperandCopyA, 200, 1);
    ReliefRecipe(engine, ReliefType::kSmear, 4, 10 * pv(L_strengthDistortion), kHardLight, pv(L_opacity), 2, 1);
}

// The input range a blurred picture is stretched from: the wider the blur,
// the narrower the band of tones left about the middle grey.
struct ToneBand {
    int32_t low, high;
};
ToneBand blurredToneBand(int32_t smoothness) {
    const int32_t half = 2040 / std::max(smoothness, 1);
    return {127 - half, 128 + half};
}

// The picture blurred with noise, its tones folded into cells and stretched
// to twice their height, coloured and turned into a height: the picture
// smeared through glass blocks and blended as the list chooses.
/* 89 glass(cell) */ void GlassCell(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    KeepCopyA(engine);
    const int32_t smoothness = pv(L_smoothness);
    IA(engine, kInputNoiseProbability) = 100;
    IA(engine, kInputNoiseStrength) = 100;
    CommitInputAdjustments(engine);
    TentBlur(engine, smoothness, kTentColour, 0);
    const ToneBand band = blurredToneBand(smoothness);
    ApplyColourOp(engine, kChannelInputRange, band.low, band.high);
    BoxBlur(engine, smoothness * 25 / 100, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaFold | kDestinationSaved, 1, 0);
    ApplyColourOp(engine, kChromaOfUpper | kExchangeLines | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StretchLinear(engine, 100, 50, 1);
    SP(engine, gradientColour(0)) = panelColour(pv);
    RunPostStages(engine, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    const int32_t blend = pv.list(CompositingList) + 1;
    ReliefRecipe(engine, ReliefType::kSmear, 8, 10 * pv(L_strengthDistortion), blend, 100, 2, 1);
}

// The picture flattened to grey, pressed with the chosen screen magnified
// four times and smeared, blurred, along it.
/* 91 glass(screen) */ void GlassScreen(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    TentBlur(engine, 8, kTentColourAlpha, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    SP(engine, stageWord(kAllColoursBlock, kLinearCurve)) = -100;
    RunPostStages(engine, 0);
    const int32_t item = pv.list(GlassScreenList);
    ApplyScreenPattern(engine, GlassScreenList[item].value, 4, 100);
    TentBlur(engine, 4, kTentColour, 0);
    ReliefRecipe(engine, ReliefType::kSmearCopyA, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {60, WrinklesTexture},       {61, FilmDiagonal},   {63, FilmFlow},          {64, OilBlob},
    {65, MetalBlob},             {66, MosaicRock},     {67, Crumple},           {69, CrumpleRock},
    {71, CrumplePerlin2},        {72, CrumpleGeometricPrism}, {73, Peeling},    {74, CracksInGlass},
    {75, CracksInPlaster},       {76, Dissolution},    {78, Frozen},            {79, GlassCellular},
    {80, GlassPolygon},          {81, GlassTonalLines}, {82, GlassPerlin2},     {83, GlassGeometricPrism},
    {88, GlassLinearNoise},      {89, GlassCell},      {91, GlassScreen},
};

}  // namespace

const RecipeFamily kDistortGlassRecipes{kRecipes};

}  // namespace kestrova
