// Recipes of the transparency effects that erase parts of the picture: with
// brush strokes over a mask of light blobs, with clouds, with splashes, by
// peeling and along the contours; effects 8..12. Each builds a grey mask and
// turns it into the alpha of the source picture.

#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "engine/primitives/mask/MaskDiffusedGlass.h"
#include "engine/primitives/motion/RadialShake.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// The seed of the random effects: 113 x "random" keeps neighbouring slider
// settings far apart in the generator's sequence.

// One layer of the stroke mask: light blobs of `size`, cut to a mask,
// inverted and screened with `tint`.
void BlobLayer(ImageEngine& engine, int32_t size, int32_t seed, int32_t tint) {
    RenderLightArray(engine, size, 100, 100, 0, 25, 1, seed);
    ApplyColourOp(engine, kThreshold, 1, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandConstant, 100, tint);
}

// The picture erased in brush strokes: three layers of blobs multiplied,
// diffused into a rough mask, then painted over in strokes of the chosen
// kind and direction; the strokes' luma becomes the source's alpha
// ("inversion" keeps the strokes instead of erasing them).
/* 8 erase(brush strokes) */ void EraseBrushStrokes(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t seed = effectSeed(pv), range = pv(L_range);
    UseAlpha(engine);
    SetSeed(engine, seed);
    BlobLayer(engine, range, seed, 0x21c6432);
    BlobLayer(engine, range + 2, seed + 11300, 0x2946432);
    ApplyColourOp(engine, kMultiply, 100, 0);
    BlobLayer(engine, range + 4, seed + 22600, 0x1a46432);
    ApplyColourOp(engine, kMultiply, 100, 0);
    MaskDiffusedGlass(engine, 32, 0);
    TentBlur(engine, pv(L_smoothness), 0, 0);
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind(StrokeKindList[pv.list(StrokeKindList)].value),
                           .colour = ColourSource::kSingle,
                           .direction = StrokeDirectionCode(StrokeDirectionList[pv.list(StrokeDirectionList)].value),
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = 64}, BrushWeights{}, BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0,
                 kBrushTwoPasses);
    ApplyColourOp(engine, kChannelInputRange, 8, 248);
    ApplyColourOp(engine, kThreshold, 128, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kAlphaByLuma | kDestinationSaved, 100, -pv(L_inversion) + 1);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    ApplyColourOp(engine, kNormal | kOperandSaved | kPostLowerAlpha, 100, 0);
}

// The picture erased in cloud-shaped light blobs around the picked centre.
/* 9 erase(cloud) */ void EraseCloud(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderLightArray(engine, pv(L_size), 100, 100, pv(L_angle), pv(L_arrangement), 1, 0);
    ApplyColourOp(engine, kThreshold, 1, 0);
    ApplyColourOp(engine, kNormal | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kAlphaByLuma, 100, pv(L_inversion));
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
}

// The picture erased in a splash: random dots shaken out from the centre,
// blurred and cut at "densely packed".
/* 10 erase(splash) */ void EraseSplash(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kRadialRandomDots, pv(L_range), 1);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RadialShake(engine, 10, -1, 1, 0);
    TentBlur(engine, 4, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = -pv(L_denselyPacked) + 256;
    RunPostStages(engine, 0);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kExponentContrastTone, 0, 200);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kAlphaByLuma, 100, pv(L_inversion));
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
}

// The picture peeled off in flakes: smoothed noise, closed by the
// neighbourhood stage, cut at "threshold" into the source's alpha.
/* 11 erase(peeling) */ void ErasePeeling(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, pv(L_random));
    RenderNoiseLayer(engine, 6, 0, 0);
    SmoothingFilter(engine, 16, 16, 0);
    ApplyColourOp(engine, kExponentTone, 50, 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 2, 100, kSecondAddOutline);
    SP(engine, stageWord(kLumaBlock, kInputLevels)) = 0x800000;
    RunPostStages(engine, 1);
    RankFilter(engine, 2, 25);
    ApplyColourOp(engine, kThreshold, pv(L_threshold), 0);
    ApplyColourOp(engine, kLumaIntoAlpha, 100, 0);
    ApplyColourOp(engine, kAlphaProduct | kOperandSource, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
}

// The picture erased along its contours, "outline thickness" wide; with
// "inversion" the contours stay and the rest is erased.
/* 12 erase(contour) */ void EraseContour(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_outlineThickness);
    UseAlpha(engine);
    TentBlur(engine, thickness, 0, 0);
    SetNeighbourhood(engine, kOutlinePrewitt, thickness, 100, kSecondDrawingOnPaper);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kThreshold, pv(L_threshold), 0);
    TentBlur(engine, pv(L_smoothness), 0, 0);
    if (pv.ticked(L_inversion)) ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kLumaIntoAlpha, 100, 0);
    ApplyColourOp(engine, kAlphaProduct | kOperandSource, 100, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    ApplyColourOp(engine, kNormal | kOperandSaved | kPostLowerAlpha, 100, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {8, EraseBrushStrokes}, {9, EraseCloud}, {10, EraseSplash}, {11, ErasePeeling}, {12, EraseContour},
};

}  // namespace

const RecipeFamily kTransparencyEraseRecipes{kRecipes};

}  // namespace kestrova
