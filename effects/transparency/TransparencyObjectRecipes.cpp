// Recipes of the transparency effects that cut the picture into objects and
// materials: mercury and embroidered contours, postage stamps, corona and
// cloud, blood and water splashes and slime; of effects 13..58, those whose
// primitives are built. Each ends by laying its result over the picture with
// alpha compositing at "opacity", "overlapping original" passed on.

#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/cutout/PostageStamp.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "engine/primitives/motion/RadialShake.h"
#include "engine/primitives/object/SlimeOp.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// The colour of the embroidery thread's gaps: black.
constexpr int32_t kThreadGap = colour(-1, 100, 0);



// The outline of the picture, `thickness` pixels, as a soft grey contour.
void ContourOutline(ImageEngine& engine, int32_t radius) {
    TentBlur(engine, radius + 1, 0, 0);
    NeighbourhoodSelect(engine, kSelectCalmest, radius, 100);
}

// The picture's outlines as beads of mercury: a bright contour closed and
// rounded, lit as a relief.
/* 15 contour(mercury) */ void ContourMercury(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    ContourOutline(engine, pv(L_outlineRadius));
    SetNeighbourhood(engine, kOutlinePrewittHardLine, 2, pv(L_outlineStrength), kSecondDrawingOnPaper);
    SP(engine, stageWord(kLumaBlock, kXorMask)) = 255;
    SP(engine, stageWord(kAllColoursBlock, kOutputLevels)) = 0xa00000;
    RunPostStages(engine, 1);
    BoxBlur(engine, 1, kPlainMean, 0, 0, 0);
    SetNeighbourhood(engine, kOutlineTowardsBottomRight, 1, 200, kSecondAddOutline);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kAlphaRamp, 100, 0);
    ReliefRecipe(engine, ReliefType::kDropShadow, 10, 100, kNormal, 0, 0, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The picture's outlines embroidered: the contour tagged for strokes, given
// saturated thread colours and stitched with short strokes, lit as a relief.
/* 16 contour(embroidery) */ void ContourEmbroidery(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const BrushMode stitches{.kind = BrushKind::kSatinStitch,
                             .direction = StrokeDirectionCode::kAllBestFit,
                             .sample = BrushSample::kCopyA};
    UseAlpha(engine);
    ContourOutline(engine, pv(L_outlineRadius));
    SetNeighbourhood(engine, kOutlinePrewitt, 2, pv(L_outlineStrength), kSecondDrawingOnPaper);
    SetTagging(engine, kTagDarkerThan, 0, 224);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kFullSaturation | kOperandSource | kExchangeLines, 100, 0);
    ApplyColourOp(engine, kLumaOutputRange | kDestinationCopyA, 64, 192);
    ApplyColourOp(engine, kNormal | kOperandConstant | kExchangeLines, 100, kThreadGap);
    ApplyColourOp(engine, kBitMerge | kOperandSaved, 100, 0);
    BrushStrokes(engine, stitches, BrushSizes{.min = 8}, BrushWeights{}, BrushChances{.probability = 1000},
                 BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    ApplyColourOp(engine, kAlphaRamp, 100, 0);
    ReliefRecipe(engine, ReliefType::kDropShadow, 10, 100, kNormal, 0, 0, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The picture cut into a postage stamp with a perforated white border.
/* 22 postage stamps */ void PostageStamps(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    PostageStamp(engine, pv(L_division));
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A corona of "size" around the picked centre: a grey texture lit by a
// light of "multiplier", coloured, shaken outwards and cut to a ring.
/* 43 corona */ void Corona(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    TextureOverlay(engine, 80, 0, 255);
    SP(engine, kSaturationSecond) = -100;
    RunPostStages(engine, 0);
    RenderLightArray(engine, pv(L_size), pv(L_multiplier), 100, 0, 1, 0, 0);
    ApplyColourOp(engine, kOverlay | kExchangeLines, 100, 0);
    GradientThrough(engine, panelColour(pv));
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 200;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RadialShake(engine, 50, -1, 1, 0);
    ApplyColourOp(engine, kNormal, 75, 0);
    ApplyColourOp(engine, kAlphaIsMax, 100, 0);
    ApplyColourOp(engine, kCircularRimCut, pv(L_size) * 50 / 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A cloud of "size" and "ratio" around the picked centre: noise weighted by
// an ellipse, toned by "black", "gamma" and "white", its luma the alpha of
// a white cloud.
/* 44 cloud */ void Cloud(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderNoiseLayer(engine, 7, 0, 0);
    ApplyColourOp(engine, kEllipticWeight | kDestinationSaved, pv(L_size), pv(L_ratio));
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kChannelInputRange, pv(L_black), 255);
    ApplyColourOp(engine, kGammaTone, pv(L_gamma), 0);
    ApplyColourOp(engine, kChannelInputRange | kDestinationMarkLuma, 0, pv(L_white));
    ApplyColourOp(engine, kExponentTone, 1600, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kAlphaByLuma | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandMarkGrey, 0, 0);
    ApplyColourOp(engine, kChannelOutputRange | kOperandSaved | kPostLowerAlpha, 128, 255);
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

// A splash around the picked centre: random dots shaken outwards, blurred,
// cut at "densely packed" and taken as the alpha of the splash's colour.
void Splash(CAdjustCtrl& panel, ImageEngine& engine, int32_t secondBlur, int32_t lowLuma) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kRadialRandomDots, pv(L_range), 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RadialShake(engine, 10, -1, 1, 0);
    TentBlur(engine, 4, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = -pv(L_denselyPacked) + 256;
    RunPostStages(engine, 0);
    TentBlur(engine, secondBlur, 0, 0);
    ApplyColourOp(engine, kExponentContrastTone, 0, 200);
    ApplyColourOp(engine, kAlphaFromMax, 100, 0);
    ApplyColourOp(engine, kLumaOutputRange, lowLuma, 128);
    GradientThrough(engine, panelColour(pv));
    RunPostStages(engine, 0);
}

// Blood splattered from the picked centre.
/* 50 blood splatter */ void BloodSplatter(CAdjustCtrl& panel, ImageEngine& engine) {
    Splash(panel, engine, 4, 0);
    closeCutOut(panel, engine, kOverSource, Panel{panel}(L_opacity));
}

// Water splashed from the picked centre, its drops lit as a relief.
/* 51 water splash */ void WaterSplash(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t lumaByte = 6;
    Splash(panel, engine, 2, 64);
    IA(engine, kInputChannelMode) = lumaByte;
    CommitInputAdjustments(engine);
    ShadeRelief(engine, 1, 6, 30, 255, 1275);
    ApplyColourOp(engine, kHardLight | kPostLowerAlpha, 100, 0);
    closeCutOut(panel, engine, kOverSource, Panel{panel}(L_opacity));
}

// Slime of "size" dripping from the picked centre, waving by "waveforms";
// with "all areas" it covers the whole picture.
/* 53 slime */ void Slime(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    SlimeOp(engine, pv(L_waveforms), pv(L_strengthDistortion), pv(L_size),
            panelColour(pv), -pv(L_allAreas), 0);
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

constexpr RecipeEntry kRecipes[] = {
    {15, ContourMercury}, {16, ContourEmbroidery}, {22, PostageStamps}, {43, Corona},
    {44, Cloud},          {50, BloodSplatter},     {51, WaterSplash},   {53, Slime},
};

}  // namespace

const RecipeFamily kTransparencyObjectRecipes{kRecipes};

}  // namespace kestrova
