// Recipes of the transparency effects that insert material into the
// picture's transparent areas: blur, brush strokes, distortion, flames, water
// drops, red rust and corrosion; of effects 59..79, those whose primitives
// are built. The alpha of the picture, read as grey, marks where the
// material goes.

#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/ZoneBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The lines read with their alpha as grey, so the transparent areas are
// black and the steps that follow work on the mask.
void ReadAlphaAsGrey(ImageEngine& engine) {
    IA(engine, kInputAlphaToGrey) = 1;
    CommitInputAdjustments(engine);
}

// The transparent areas blurred: the mask's soft "border" goes into the
// MarkPlane and a zone blur of "radius" fills the areas.
/* 59 insert(blur) */ void InsertBlur(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t byMarkPlane = 3;
    UseAlpha(engine);
    ReadAlphaAsGrey(engine);
    TentBlur(engine, pv(L_border), 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    ZoneBlur(engine, pv(L_radius), 100, 50, 0, byMarkPlane);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// The transparent areas painted in brush strokes of the chosen kind and
// direction, "brush size" long, their colours fading by "color fade"; the
// mask's alpha tags where strokes start.
/* 62 insert(brush strokes) */ void InsertBrushStrokes(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    TentBlur(engine, 1, kTentAlpha, 0);
    ApplyColourOp(engine, kAlphaExponentCurve, -200, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    SetTagging(engine, TagByStrength{.op = kOutlineNone, .strong = kTagStrongBlue}, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine,
                 BrushMode{.kind = BrushKind(StrokeKindList[pv.list(StrokeKindList)].value),
                           .colour = ColourSource::kSingle,
                           .direction = StrokeDirectionCode(StrokeDirectionList[pv.list(StrokeDirectionList)].value),
                           .sample = BrushSample::kCopyA},
                 BrushSizes{.min = pv(L_brushSize)}, BrushWeights{.spread = pv(L_colorFade), .opacity = -100},
                 BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// The transparent areas filled with the picture displaced by a wave of
// "strength distortion".
/* 63 insert(distortion) */ void InsertDistortion(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t alphaMask = 0x1000000;  // the displacement acts where the alpha is clear
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    TentBlur(engine, 32, kTentAlpha, 0);
    NoiseDisplace(engine, pv.list(WaveFormList) + alphaMask, pv(L_strengthDistortion));
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// The transparent areas rusted in "hue", "saturation" and "value": a grainy
// texture along the mask's border, closed, mapped through the rust colours
// and soft-lit over the picture.
/* 78 insert(red rust) */ void InsertRedRust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t rust = panelColour(pv), grey = colour(-1, 100, 50);
    UseAlpha(engine);
    SetSeed(engine, pv(L_random));
    ReadAlphaAsGrey(engine);
    TentBlur(engine, 32, 0, 0);
    TextureOverlay(engine, 80, 0, 255);
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = 10;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kMultiply, 100, 0);
    SmoothingFilter(engine, 16, 16, 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 1, 100, kSecondAddOutline);
    RunPostStages(engine, 1);
    BoxBlur(engine, 2, -99, 0, 0, 0);
    SP(engine, gradientColour(0)) = grey;
    SP(engine, gradientColour(1)) = rust;
    SP(engine, gradientColour(2)) = grey;
    SP(engine, gradientColour(3)) = rust;
    SP(engine, gradientColour(4)) = grey;
    SP(engine, kGradientType) = 14;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSoftLight | kOperandSource | kDestinationSaved, pv(L_opacity), 0);
    ApplyColourOp(engine, kChannelsKept | kOperandSaved, pv(L_opacity), 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// Flames rising from the transparent areas' border in "hue",
// "saturation" and "value": noisy grey stretched upwards, lightened in
// blurred layers and multiplied by the mask kept in copy A.
/* 67 insert(flame) */ void InsertFlame(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    KeepCopyA(engine);
    IA(engine, kInputNoiseProbability) = 100;
    IA(engine, kInputNoiseStrength) = 100;
    CommitInputAdjustments(engine);
    TentBlur(engine, 16, 0, 0);
    ApplyColourOp(engine, kChannelInputRange, 120, 135);
    BoxBlur(engine, 4, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaFold | kDestinationSaved, 0, 0);
    ApplyColourOp(engine, kValueOfUpper | kExchangeLines | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StretchLinear(engine, 100, 50, 1);
    CopyInputToOutput(engine, {});
    SP(engine, gradientColour(0)) = panelColour(pv);
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 200;
    RunPostStages(engine, 0);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLighten, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 0, 0);
    ReadAlphaAsGrey(engine);
    TentBlur(engine, 64, 0, 0);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    closeInsert(panel, engine);
}

// Water drops of "size" scattered over the transparent areas, merged at
// "densely packed", lit from "angle" and refracting the picture by
// "strength distortion".
/* 76 insert(water drop) */ void InsertWaterDrop(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t lumaByte = 6;
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    ReadAlphaAsGrey(engine);
    ScatterPattern(engine,
                   {.type = kBandsAcrossLines, .width = pv(L_size), .density = 100, .hue2 = 360, .lightness2 = 100});
    ApplyColourOp(engine, kMultiply, 100, 0);
    TentBlur(engine, pv(L_size), 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = -pv(L_denselyPacked) + 256;
    RunPostStages(engine, 0);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    IA(engine, kInputChannelMode) = lumaByte;
    CommitInputAdjustments(engine);
    ShadeRelief(engine, 1, 1, 30, pv(L_angle), 1275);
    SetNeighbourhood(engine, kOutlineTowardsBottom, 2, 100, kSecondAddOutline);
    RunPostStages(engine, 1);
    ReliefRecipe(engine, ReliefType::kSmear, 2, pv(L_strengthDistortion), kVividLight, pv(L_opacity), 0, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandMarkGrey, 0, 0);
    EdgeDetect(engine, 0, 3, 100);
    ApplyColourOp(engine, kSplitContrast, 100, 0);
    ApplyColourOp(engine, kChannelInputRange, 0, 127);
    ApplyColourOp(engine, kChannelOutputRange, 128, 255);
    ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// The transparent areas corroded: a noise mask of "density" along their
// border, closed and eroded, its tone turned by "phase" and "saturation",
// mapped through rust colours and lit as a relief over the picture.
/* 79 insert(corrosion) */ void InsertCorrosion(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t sixteenBitLuma = 5;
    KeepCopyA(engine);
    KeepCopyB(engine);
    UseSourceAlpha(engine);
    SetSeed(engine, pv(L_random));
    ReadAlphaAsGrey(engine);
    TentBlur(engine, 32, 0, 0);
    ApplyColourOp(engine, kLumaOutputRange, 0, 127);
    ApplyColourOp(engine, kInvert, 100, 0);
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    RankFilter(engine, pv(L_smoothness), 50);
    SP(engine, stageWord(kAllColoursBlock, kExponentCurve)) = -pv(L_density) + 100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 2, 100, kSecondAddOutline);
    SP(engine, stageWord(kLumaBlock, kInputLevels)) = 0x800000;
    SP(engine, stageWord(kRedBlock, kExponentCurve)) = 200;
    SP(engine, stageWord(kBlueBlock, kExponentCurve)) = -100;
    SP(engine, kSaturationSecond) = 100;
    RunPostStages(engine, 1);
    RankFilter(engine, 4, 25);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    SP(engine, kHueTurn) = pv(L_phase);
    SP(engine, kChromaChange) = pv(L_saturation);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kMultiply | kOperandSource | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandSaved | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyB, 0, 0);
    SetNeighbourhood(engine, kOutlinePrewitt, 1, 100, kSecondAddOutline);
    SP(engine, stageWord(kLumaBlock, kInputLevels)) = 0x800000;
    RunPostStages(engine, 1);
    RankFilter(engine, 1, 25);
    SP(engine, gradientColour(0)) = colour(-1, 100, 20);
    SP(engine, gradientColour(1)) = colour(-1, 50, 40);
    SP(engine, gradientColour(2)) = colour(-1, 100, 20);
    SP(engine, gradientColour(3)) = colour(-1, 50, 40);
    SP(engine, kGradientType) = int32_t(0x8000000du);
    RunPostStages(engine, 0);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kRingNeighbourhood | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandMarkGrey, 0, 0);
    IA(engine, kInputChannelMode) = sixteenBitLuma;
    CommitInputAdjustments(engine);
    TentBlur(engine, 2, kTentHeight16, 0);
    ShadeRelief(engine, 0, 1, 50, 315, 1275);
    ApplyColourOp(engine, kOverlay | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {59, InsertBlur},      {62, InsertBrushStrokes}, {63, InsertDistortion}, {67, InsertFlame},
    {76, InsertWaterDrop}, {78, InsertRedRust},      {79, InsertCorrosion},
};

}  // namespace

const RecipeFamily kTransparencyInsertRecipes{kRecipes};

}  // namespace kestrova
