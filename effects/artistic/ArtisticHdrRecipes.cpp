// Recipes of the HDR looks and the postcard and illustration styles built on
// local contrast and smoothing, effects 49..53, 56 and 58 (the postcard, 54,
// waits for tagging that takes the operand colour the same on every thread).
//
// The HDR looks raise the local contrast (LocalContrast) and end with the
// colour finish; the illustrations flatten the picture and draw its edges.

#include <cstdint>

#include "effects/artistic/ArtisticKit.h"
#include "effects/artistic/ArtisticRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/MosquitoFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "engine/stages/PostStages.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The vignette and soft contrast the classic and duo-tone looks close with.
void DarkCornersAndContrast(const Panel& pv, ImageEngine& engine) {
    ApplyColourOp(engine, kRadialColourOverlay, pv(L_fourCorners), kBlack);
    ApplyColourOp(engine, kExponentContrastTone, 50, 50);
}

// Local contrast with the noise strength as its noise guard; red gets more
// contrast, green a linear lift, blue less gain. "preset" deals these three
// tone blocks to the channels in another order (presets 0..5).
/* 49 HDR(classic) */ void HdrClassic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    LocalContrast(engine, 16, 128, 400, 100, -pv(L_noiseStrength));
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 50 / 100 - 50;
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, stageWord(kRedBlock, kContrastCurve)) = 10;
    SP(engine, stageWord(kGreenBlock, kLinearCurve)) = 100;
    SP(engine, stageWord(kBlueBlock, kGainCurve)) = -30;
    PermuteChannelBlocks(engine, pv(L_preset));
    RunPostStages(engine, 0);
    DarkCornersAndContrast(pv, engine);
}

// Local contrast mapped from "hue 1" in the shadows to "hue 2" in the
// lights, coloured and vivid-lit over the picture.
/* 50 HDR(duo tone) */ void HdrDuoTone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    LocalContrast(engine, 16, 128, 400, 100, -pv(L_noiseStrength));
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kTwoColourGradientMap, colour(pv(L_hue1), 100, 50), colour(pv(L_hue2), 100, 50));
    ApplyColourOp(engine, kColourOfUpper | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kVividLight | kOperandSaved, 50, 0);
    Finish(engine, pv, pv(L_saturation));
    DarkCornersAndContrast(pv, engine);
}

// Local contrast letting the noise through, its value curve raised by the
// noise strength.
/* 51 HDR(grunge) */ void HdrGrunge(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    LocalContrast(engine, 16, 128, 400, 100, pv(L_noiseStrength));
    SP(engine, kChannelCurve) = finishCurveWord(pv);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 80 / 100 - 20;
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, kValueCurve) = pv(L_noiseStrength);
    RunPostStages(engine, 0);
}

// The computer-graphics looks: local contrast, ringing removed, flat areas
// smoothed by "noise removal".
void CleanLocalContrast(const Panel& pv, ImageEngine& engine, int32_t radius, int32_t tone) {
    LocalContrast(engine, radius, tone, 400, 100, 0);
    MosquitoFilter(engine, {});
    RangeSmooth(engine, 8, 4 * pv(L_noiseRemoval), 0);
}

/* 52 HDR(narrow CG) */ void HdrNarrowCg(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CleanLocalContrast(pv, engine, 16, 128);
    Finish(engine, pv, pv(L_saturation));
}

// The wide look in water colours; "color tone" tints the finish.
/* 53 HDR(wide CG) */ void HdrWideCg(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CleanLocalContrast(pv, engine, 64, 64);
    SetSecondNeighbourhood(engine, kLookWaterColour, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation) * 90 / 100 - 10);
}

// Flat tones softly posterised to "tone" levels, the Canny outlines of the
// picture drawn over them, and the unpainted paper where the relief of the
// mean is strong.
/* 56 illust(CANNY) */ void IllustCanny(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    KeepCopyB(engine);
    SmoothedGuide(engine, 250, 50);
    RankFilter(engine, 2, 50);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    TentBlur(engine, 8, 0, 0);
    SetSecondNeighbourhood(engine, kSecondSoftPosterise, pv(L_tone), 800, 0);
    RunPostStages(engine, 0);
    SP(engine, kChannelCurve) = finishCurveWord(pv, 100, 0);
    SP(engine, kCrossProcessTint) = pv(L_colorTone);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = levelRange(32, 224);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    TentBlur(engine, 2, 0, 0);
    CannyEdges(engine, pv(L_outlineThreshold), pv(L_outlineThreshold));
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
    ApplyColourOp(engine, kExponentContrastTone, -400, 200);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandCopyA, 0, 0);
    WindowMean(engine, pv(L_unpaintedRange), kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kReliefFromLumaDifference, 20 * pv(L_unpaintedStrength), pv(L_unpaintedThreshold));
    MinVarianceBlocks(engine, 2);
    ApplyColourOp(engine, kSContrastTone, -800, 0);
    ApplyColourOp(engine, kSoftLight | kOperandCopyB, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandMarkGrey, 100, 0);
    SP(engine, kSaturationSecond) = pv(L_saturation) * 125 / 100 + 25;
    RunPostStages(engine, 0);
}

// Calm areas flattened and smoothed by "smoothness", sharpened by
// "sharpness", the ink flattened by the second stage.
/* 58 illust(realistic) */ void IllustRealistic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radiusFlattening);
    SmoothedGuide(engine, 500, 50);
    TentBlur(engine, radius, 0, 0);
    NeighbourhoodSelect(engine, kSelectCalmest, radius, 100);
    ApplyColourOp(engine, kLumaOutputRange, 16, 240);
    RangeSmooth(engine, 8, pv(L_smoothness), 0);
    WindowMean(engine, 2, 10 * pv(L_sharpness), kWindowPerChannel, 0);
    RecursiveSmooth(engine, 64, 20, 0);
    SetSecondNeighbourhood(engine, kSecondFlattenInk, 0, 0, 0);
    Finish(engine, pv, pv(L_saturation));
}

constexpr RecipeEntry kRecipes[] = {
    {49, HdrClassic}, {50, HdrDuoTone},  {51, HdrGrunge},       {52, HdrNarrowCg},
    {53, HdrWideCg},  {56, IllustCanny}, {58, IllustRealistic},
};

}  // namespace

const RecipeFamily kArtisticHdrRecipes{kRecipes};

}  // namespace kestrova
