// Recipes of the distortion effects' noise tangles and liquids: effects
// 40..52.
//
// The tangles warp the picture through random waves (NoiseDisplace) or smear
// it along the slope of a noise taken as a height (ReliefRecipe 15); the
// liquids move the picture kept in copy A by the brightness of a blurred
// layer (LiquidFlow) or roll it into rings and twist or tangle them.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/texture/PerlinNoise2.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// PolarRemap types of the liquids, and its source word for copy A.
inline constexpr int32_t kPolarLiquidVortex = 4, kPolarLiquidWave = 5, kPolarFromCopyA = 1;

// The "ratio" of the three NoiseDisplace tangles is defined but the
// displacement has no second amount to share out: it is left idle.

/* 40 tangle */ void Tangle(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    NoiseDisplace(engine, pv.list(WaveFormList), pv(L_strengthDistortion));
}

// Red, green and blue each warped by a field of its own: three steps, each
// moving one channel.
/* 41 tangle(RGB) */ void TangleRgb(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    const int32_t wave = pv.list(WaveFormList), strength = pv(L_strengthDistortion);
    for (NoiseDisplaceFlag channel : {kNoiseRedOnly, kNoiseGreenOnly, kNoiseBlueOnly})
        NoiseDisplace(engine, wave + int32_t(channel), strength);
}

// Three warps of the picture, each later one kept as the difference from
// the one before it.
/* 42 tangle(difference) */ void TangleDifference(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    const int32_t wave = pv.list(WaveFormList), strength = pv(L_strengthDistortion);
    NoiseDisplace(engine, wave, strength);
    for (int32_t pass = 1; pass < 3; ++pass) {
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
        NoiseDisplace(engine, wave, strength);
        ApplyColourOp(engine, kDifference | kOperandCopyA | kPostAlphaComposite, 100, 1);
    }
}

// The picture smeared along the slope of a six-octave value noise blurred
// by "smoothness".
/* 43 tangle(PERLIN 1) */ void TanglePerlin1(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderNoiseLayer(engine, 6, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, pv(L_smoothness), 10 * pv(L_strengthDistortion), kNormal, 0, 0, 0);
}

// The picture smeared along a hard-contrasted gradient noise of cells of
// "magnification" pixels, then shaded.
/* 44 tangle(PERLIN 2) */ void TanglePerlin2(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    PerlinNoise2(engine, pv(L_magnification), 0);
    ApplyColourOp(engine, kSContrastTone, -400, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, pv(L_strengthDistortion), kHardLight, 100, 2, 0);
    ReliefRecipe(engine, ReliefType::kShade315, 4, 100, kOverlay, 0, 0, 0);
}

// The picture smeared along spirals: 25 elliptic lights folded into bands
// of grey, blurred.
/* 45 tangle(spiral) */ void TangleSpiral(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    RenderLightArray(engine, 100, 100, 100, 0, 25, 0, 0);
    ApplyColourOp(engine, kPeriodicMap, 32, 1);
    ApplyColourOp(engine, kSaturation, -100, 0);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kSContrastTone, -100, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, 10 * pv(L_strengthDistortion), kHardLight, 100, 2, 1);
}

// The picture smeared along a cell noise of the chosen distance and
// feature, shaded first and blended back by "hardlight".
/* 46 tangle(cellular) */ void TangleCellular(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, pv.list(CellDistanceList), pv.list(CellFeatureList), pv(L_octave), pv(L_frequency));
    ReliefRecipe(engine, ReliefType::kShade315, 1, 100, kOverlay, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, pv(L_strengthDistortion), kHardLight, pv(L_hardlight), 0, 1);
}

// The picture blurred by "smoothness" and kept in copy A; the step before
// the flow.
void BlurredIntoCopyA(CAdjustCtrl& panel, ImageEngine& engine) {
    KeepCopyA(engine);
    UseSourceAlpha(engine);
    TentBlur(engine, Panel{panel}(L_smoothness), kTentColourAlpha, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
}

// The blurred picture flows along its own brightness.
/* 47 liquid */ void Liquid(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BlurredIntoCopyA(panel, engine);
    LiquidFlow(engine, pv(L_dose), pv(L_angle));
}

// The blurred picture flows along a noise; the flow is then hard-lit by the
// picture at half strength.
/* 48 liquid(PERLIN 1) */ void LiquidPerlin1(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, 133 * pv(L_random));
    BlurredIntoCopyA(panel, engine);
    RenderNoiseLayer(engine, pv(L_repetition), 0, 0);
    TentBlur(engine, 8, 0, 0);
    LiquidFlow(engine, pv(L_dose), pv(L_angle));
    ApplyColourOp(engine, kHardLight | kExchangeLines, 50, 0);
}

/* 49 liquid(PERLIN 2) */ void LiquidPerlin2(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, 133 * pv(L_random));
    BlurredIntoCopyA(panel, engine);
    PerlinNoise2(engine, pv(L_magnification), 0);
    LiquidFlow(engine, pv(L_dose), pv(L_angle));
    ApplyColourOp(engine, kHardLight | kExchangeLines, 50, 0);
}

// "repetition" times: the picture rolled into rings, then twisted about the
// centre (the other way round under "inversion").
/* 50 liquid(vortex) */ void LiquidVortex(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    const int32_t strength = pv.ticked(L_inversion) ? -pv(L_strengthDistortion) : pv(L_strengthDistortion);
    const int32_t size = 100, even = 50, lobes = 4, fromCopyA = 1;
    for (int32_t i = 0; i < pv(L_repetition); ++i) {
        PolarRemap(engine, kPolarLiquidVortex, kPolarFromCopyA, 0, 0, 0, 0, 0);
        TwistLens(engine, size, even, strength, lobes, 0, 0, fromCopyA);
    }
}

// "repetition" times: the picture unrolled from rings, kept in copy B and
// tangled.
/* 51 liquid(waveform) */ void LiquidWaveform(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    for (int32_t i = 0; i < pv(L_repetition); ++i) {
        PolarRemap(engine, kPolarLiquidWave, kPolarFromCopyA, 0, 0, 0, 0, 0);
        ApplyColourOp(engine, kSaveToCopyB, 100, 0);
        NoiseDisplace(engine, pv.list(WaveFormList) + int32_t(kNoiseFromCopyB), pv(L_strengthDistortion));
    }
}

// A flickering picture: warps of growing strength, a stretched copy and a
// smudge along a noise, each laid half over the picture kept in copy B.
/* 52 flicker */ void Flicker(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    const int32_t wave = pv.list(WaveFormList), strength = pv(L_strengthDistortion);
    const OpWord halfOverCopyB = kNormal | kOperandCopyB | kPostAlphaComposite;
    NoiseDisplace(engine, wave, strength);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    NoiseDisplace(engine, wave, 2 * strength);
    ApplyColourOp(engine, halfOverCopyB, 50, 1);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    StretchLinear(engine, 800, 800, 0);
    ApplyColourOp(engine, halfOverCopyB, 50, 1);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    NoiseDisplace(engine, wave + int32_t(kNoiseFromCopyA), 3 * strength);
    ApplyColourOp(engine, halfOverCopyB, 50, 1);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    // Copy A is replaced on a step of its own: the warp reads it anywhere
    // until its last line.
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderNoiseLayer(engine, 6, 0, 0);
    IA(engine, kInputChannelMode) = 5;  // the blur reads the noise as a 16-bit height
    CommitInputAdjustments(engine);
    TentBlur(engine, 10, kTentHeight16, 0);
    SmudgeDisplace(engine, 100, kSmudgeHeightMode | kSmudgeSampleCopyA);
    ApplyColourOp(engine, halfOverCopyB, 50, 1);
}

constexpr RecipeEntry kRecipes[] = {
    {40, Tangle},       {41, TangleRgb},      {42, TangleDifference}, {43, TanglePerlin1}, {44, TanglePerlin2},
    {45, TangleSpiral}, {46, TangleCellular}, {47, Liquid},           {48, LiquidPerlin1}, {49, LiquidPerlin2},
    {50, LiquidVortex}, {51, LiquidWaveform}, {52, Flicker},
};

}  // namespace

const RecipeFamily kDistortTangleRecipes{kRecipes};

}  // namespace kestrova
