// Recipes of colour adjustment effects 0..45: tone and colour corrections,
// colour spaces, toning, channel operations, binarisation and vignettes.
//
// Each recipe reads the panel's values by label and records the effect's steps
// in order. Most corrections record no pixel work of their own: they fill
// words of the pending StageParams (the channel tone blocks 0..124, the colour
// stages from 126 on) and record RunPostStages, which attaches the words to
// the last step, or to a fresh copy step when there is none. Colour operations
// recorded afterwards run on that step's output line.

#include <cmath>
#include <cstdint>

#include "effects/colour/ColourRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/texture/FourCornerGradient.h"
#include "effects/kit/PanelArithmetic.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/HistogramPrimitives.h"
#include "engine/primitives/tone/RainbowVignette.h"
#include "engine/stages/PostStages.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"

namespace kestrova {
namespace {

// Sets word k of the red, green, blue and luminance blocks.
void SetChannelWords(ImageEngine& engine, ToneBlockWord k, int32_t red, int32_t green, int32_t blue,
                     int32_t luminance) {
    SP(engine, stageWord(kRedBlock, k)) = red;
    SP(engine, stageWord(kGreenBlock, k)) = green;
    SP(engine, stageWord(kBlueBlock, k)) = blue;
    SP(engine, stageWord(kLumaBlock, k)) = luminance;
}

// Two 16-bit halves of a levels word: upper in the high half.
constexpr int32_t LevelsWord(int32_t upper, int32_t lower) { return upper * 65536 + (lower & 0xFFFF); }

// The three-parameter tone stage: hue turn, chroma change, lightness change.
void SetHsvTurn(ImageEngine& engine, const Panel& pv) {
    SP(engine, kHueTurn) = pv(L_hue);
    SP(engine, kChromaChange) = pv(L_saturation);
    SP(engine, kLightnessChange) = pv(L_value) * 4;
}

// Items 1..16 of the colour extraction list are the masks from
// kRedDominantMask (55) to kLumaMask (70), in list order.
ColourOperation ExtractionMask(int32_t item) { return {kRedDominantMask.word - 1 + item}; }

// The random-colour sequence of effect 39, run by the handler on its own seed:
// the engine's recurrence, and a draw scaled to +-scale.
uint32_t NextRandom(uint32_t s) {
    const uint32_t odd = (s & 0x7FFEu) | 1u;
    return (s & 0x3FFFFFFFu) + odd * odd;
}
int32_t DrawRandom(uint32_t s, int32_t scale) {
    return int32_t(std::trunc((double(s % 20001u) - 10000.0) * 0.0001 * scale));
}
uint32_t NextRandom(uint32_t s, int32_t times) {
    while (times-- > 0) s = NextRandom(s);
    return s;
}

// ---------------------------------------------------------------------------

// Brightness, contrast, vividness, HSV turn and shadow/highlight in one
// post-stage block, with the style as the second neighbourhood stage, then an
// optional colour extraction.
/* 0 general adjustments */ void GeneralAdjustments(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSecondNeighbourhood(engine, kSecondAddOutline + pv.list(StyleList));
    // Contrast in the high half, brightness x 4 as a 16-bit low half.
    SP(engine, kChannelCurve) = pv(L_contrast) * 262144 + ((pv(L_brightness) * 4) & 0xFFFF);
    SP(engine, kSaturationSecond) = pv(L_vividness);
    SetHsvTurn(engine, pv);
    SP(engine, stageWord(kLumaBlock, kShadowCurve)) = pv(L_shadow) * 4;
    SP(engine, stageWord(kLumaBlock, kHighlightCurve)) = pv(L_highlight) * 4;
    RunPostStages(engine, 0);
    if (const int32_t extraction = pv.list(ColourExtractionList)) {
        ApplyColourOp(engine, ExtractionMask(extraction), 100, 0);
    }
}

// Exponent curves (non linear) or gains per channel; "value" brightens in HSV.
/* 1 brightness */ void Brightness(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    if (pv.ticked(L_nonLinear)) {
        SetChannelWords(engine, kExponentCurve, pv(L_red) * 4, pv(L_green) * 4, pv(L_blue) * 4, pv(L_luminance) * 4);
    } else {
        SetChannelWords(engine, kGainCurve, pv(L_red), pv(L_green), pv(L_blue), pv(L_luminance));
    }
    RunPostStages(engine, 0);
    if (const int32_t value = pv(L_value)) ApplyColourOp(engine, kExponentContrastSecond, value * 4, 0);
}

// S-curves (non linear) or linear contrast per channel; "value" in HSV,
// passed in the extra word.
/* 2 contrast */ void Contrast(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    if (pv.ticked(L_nonLinear)) {
        SetChannelWords(engine, kContrastCurve, pv(L_red) * 4, pv(L_green) * 4, pv(L_blue) * 4, pv(L_luminance) * 4);
    } else {
        SetChannelWords(engine, kLinearCurve, pv(L_red), pv(L_green), pv(L_blue), pv(L_luminance));
    }
    RunPostStages(engine, 0);
    if (const int32_t value = pv(L_value)) ApplyColourOp(engine, kExponentContrastSecond, 0, value * 4);
}

// Per-hue saturation (six bytes, 100 neutral) in the second neighbourhood
// stage, the saturation-and-mix stage and the colour-difference power curve,
// then the value suppression.
/* 3 vividness */ void Vividness(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const auto s = [&](const LabelText& label) { return (pv(label) + 100) & 0xFF; };
    SetSecondNeighbourhood(engine, kSecondVividness,
                           s(L_saturationRed) + s(L_saturationGreen) * 256 + s(L_saturationBlue) * 65536,
                           s(L_saturationCyan) + s(L_saturationMagenta) * 256 + s(L_saturationYellow) * 65536);
    const int32_t vividness = pv(L_vividness);
    SP(engine, kRedMix) = vividness;
    SP(engine, kGreenMix) = vividness;
    SP(engine, kBlueMix) = vividness;
    SP(engine, kDifferencePower) = pv(L_naturalSaturation) * 3;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaturationLimit, pv(L_suppressionValue), 0);
}

/* 4 density */ void Density(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kFullSaturation, pv(L_dose), 1);
}

/* 5 primary density */ void PrimaryDensity(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kChannelOrderContrast) = pv(L_dose);
    RunPostStages(engine, 0);
}

/* 6 temperature */ void Temperature(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ColourTemperature(engine, pv(L_temperature), 100);
}

// An addend per channel.
/* 7 RGB adjust */ void RgbAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, stageWord(kRedBlock, kAddend)) = pv(L_red);
    SP(engine, stageWord(kGreenBlock, kAddend)) = pv(L_green);
    SP(engine, stageWord(kBlueBlock, kAddend)) = pv(L_blue);
    RunPostStages(engine, 0);
}

/* 8 CMYK adjust */ void CmykAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AdjustCmyk(engine, pv(L_cyan), pv(L_magenta), pv(L_yellow), pv(L_black));
}

/* 9 HSV adjust */ void HsvAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    SetHsvTurn(engine, Panel{panel});
    RunPostStages(engine, 0);
}

// Offsets of luma and the two colour differences.
/* 10 YUV adjust */ void YuvAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kLumaOffset) = pv(L_luminance);
    SP(engine, kBlueDifferenceOffset) = pv(L_differenceU);
    SP(engine, kRedDifferenceOffset) = pv(L_differenceV);
    RunPostStages(engine, 0);
}

/* 11 YIQ adjust */ void YiqAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AdjustYiq(engine, pv(L_luminance), pv(L_differenceI), pv(L_differenceQ));
}

/* 12 XYZ adjust */ void XyzAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AdjustXyz(engine, pv(L_luminanceX), pv(L_luminanceY), pv(L_luminanceZ));
}

// Shadow and highlight curves per channel.
/* 13 shadow highlight */ void ShadowHighlight(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetChannelWords(engine, kShadowCurve, pv(L_shadowRed) * 4, pv(L_shadowGreen) * 4, pv(L_shadowBlue) * 4,
                    pv(L_shadowLuminance) * 4);
    SetChannelWords(engine, kHighlightCurve, pv(L_highlightRed) * 4, pv(L_highlightGreen) * 4,
                    pv(L_highlightBlue) * 4, pv(L_highlightLuminance) * 4);
    RunPostStages(engine, 0);
}

// Gammas in hundredths (100 = 1.00).
/* 14 gamma correction */ void GammaCorrection(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetChannelWords(engine, kGamma, pv(L_red), pv(L_green), pv(L_blue), pv(L_luminance));
    RunPostStages(engine, 0);
}

// The arithmetic mode of ChannelArithmetic, its twelve operands in panel order.
/* 15 calculations */ void Calculations(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ChannelArithmetic(engine, panelArithmetic(pv, pv.list(ChannelList)));
}

// Values below the threshold are inverted, or with "inversion" those above it.
/* 16 invert colors */ void InvertColors(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t threshold = pv.ticked(L_inversion) ? pv(L_threshold) : -pv(L_threshold);
    ChannelArithmetic(engine, {.channel = pv.list(ChannelList), .mode = kInversionMode, .threshold = threshold});
}

/* 17 color repetition */ void ColorRepetition(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ChannelArithmetic(engine, {.channel = pv.list(ChannelList),
                               .mode = kRepetitionMode,
                               .periods = pv(L_division),
                               .phase = pv(L_phase),
                               .dose = pv(L_dose)});
}

// Input and output levels of one block (the all-colours block for "RGB"), on
// a step of its own.
/* 18 level correction */ void LevelCorrection(CAdjustCtrl& panel, ImageEngine& engine) {
    static constexpr ToneBlock kBlockOfChannel[] = {kAllColoursBlock, kRedBlock, kGreenBlock, kBlueBlock, kLumaBlock};
    const Panel pv{panel};
    SetColumnsFirst(engine);
    const int32_t channel = pv.list(LevelChannelList);
    const ToneBlock block = channel >= 0 && channel < 5 ? kBlockOfChannel[channel] : kAllColoursBlock;
    SP(engine, stageWord(block, kInputLevels)) = LevelsWord(pv(L_inputLimitUpper), pv(L_inputLimitLower));
    SP(engine, stageWord(block, kOutputLevels)) = LevelsWord(pv(L_outputLimitUpper), pv(L_outputLimitLower));
    RunPostStages(engine, 1);
}

// Equalisation, contrast and skin variants, stretching or splitting by the
// picture's histogram; only the controls of the chosen mode stay enabled.
/* 19 histogram correction */ void HistogramCorrection(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t mode = pv.list(HistogramModeList);
    panel.enableParam(L_strength, mode < 11);
    panel.enableParam(L_minimumBlack, mode == 11 || mode == 12);
    panel.enableParam(L_minimumWhite, mode == 11 || mode == 12);
    panel.enableParam(L_thresholdRed, mode == 13);
    panel.enableParam(L_thresholdGreen, mode == 13);
    panel.enableParam(L_thresholdBlue, mode == 13);
    const int32_t strength = pv(L_strength);
    switch (mode) {
        case 0: case 1: case 2: case 3: case 4: EqualizeHistogram(engine, mode, strength); break;
        case 5: EqualizeSaturation(engine, strength); break;
        case 6: EqualizeValue(engine, strength); break;
        case 7: EqualizeHistogram(engine, 0x20000000, strength); break;   // contrast (RGB)
        case 8: EqualizeHistogram(engine, 0x20000004, strength); break;   // contrast (luminance)
        case 9: EqualizeHistogram(engine, 0x40000000, strength); break;   // skin process (RGB)
        case 10: EqualizeHistogram(engine, 0x40000004, strength); break;  // skin process (luminance)
        case 11: StretchHistogram(engine, 0, pv(L_minimumBlack), pv(L_minimumWhite)); break;
        case 12: StretchHistogram(engine, 4, pv(L_minimumBlack), pv(L_minimumWhite)); break;
        case 13: SplitByThresholds(engine, pv(L_thresholdRed), pv(L_thresholdGreen), pv(L_thresholdBlue)); break;
        default: break;
    }
}

/* 20 high key */ void HighKey(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ApplyColourOp(engine, kRatioDarkening, pv(L_correctionValue), 0);
}

/* 21 low key */ void LowKey(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ApplyColourOp(engine, kRatioDarkening, -pv(L_correctionValue), 0);
}

// Colours away from the hue lose their colour.
/* 22 hue extraction */ void HueExtraction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kSaturationSecond) = pv(L_saturation);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kColourDistance, pv(L_tolerance), colour(pv(L_hue), 100, 50));
}

// A one-colour gradient map over the chosen tone source.
/* 23 monotone */ void Monotone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kGradientColours) = panelColour(pv);
    SP(engine, kGradientType) = pv.list(ToneSourceList);
    RunPostStages(engine, 0);
}

// A two-colour gradient map of the saved line, given the picture's luma back.
/* 24 duotone */ void Duotone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kTwoColourGradientMap, colour(pv(L_hue1), 100, 50), colour(pv(L_hue2), 100, 50));
    ApplyColourOp(engine, kColourOfUpper | kOperandSaved, 100, 0);
    ApplyColourOp(engine, kVividLight | kOperandSaved, pv(L_concentration), 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation), 0);
    ApplyColourOp(engine, kNormal, pv(L_opacity), 0);
}

// A gradient map through two to eight colours; the unused colours are greyed out.
/* 25 multitone */ void Multitone(CAdjustCtrl& panel, ImageEngine& engine) {
    static constexpr const LabelText* kColours[8] = {&L_colorDialog,  &L_colorDialog2, &L_colorDialog3,
                                                     &L_colorDialog4, &L_colorDialog5, &L_colorDialog6,
                                                     &L_colorDialog7, &L_colorDialog8};
    const Panel pv{panel};
    const int32_t n = pv.list(ToneCountList);  // 0: two colours ... 6: eight
    for (int32_t k = 2; k < 8; ++k) panel.enableParam(*kColours[k], k + 1 <= n + 2);
    for (int32_t k = 0; k < 8; ++k) SP(engine, gradientColour(k)) = pv(*kColours[k]);
    SP(engine, kGradientType) = n + 11;
    RunPostStages(engine, 0);
    if (pv.ticked(L_retentionLuminance)) {
        ApplyColourOp(engine, kColourOfUpper, 100, 0);
        ApplyColourOp(engine, kColourOfUpper, 100, 0);
    }
}

/* 26 rainbow tones */ void RainbowTones(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSecondNeighbourhood(engine, kSecondRainbowByTone, pv(L_phase), pv(L_saturation), pv(L_value), pv(L_repetition));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

/* 27 metallic tone */ void MetallicTone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kPeriodicMap, pv(L_repetition) * 2 + 1, 1);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
    ApplyColourOp(engine, kExponentContrastTone, pv(L_brightness) * 2, pv(L_contrast) * 2);
    ApplyColourOp(engine, kSaturation, pv(L_saturation) * 2, 0);
}

// Colours near the picked one are turned; without a picked point the sliders
// are greyed out and the steps are still recorded.
/* 28 color substitution */ void ColorSubstitution(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t* point = engine.pickPoint;
    const bool picked = point && uint32_t(point[0]) < 10000 && uint32_t(point[1]) < 10000;
    panel.enableParam(L_tolerance, picked);
    panel.enableParam(L_hue, picked);
    panel.enableParam(L_saturation, picked);
    panel.enableParam(L_value, picked);
    SetHsvTurn(engine, pv);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kColourKey, pv(L_tolerance), 0);
}

// The first chosen channel put in place of the second.
/* 29 channel substitution */ void ChannelSubstitution(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kSubstitutionDose) = pv(L_dose);
    SP(engine, kSubstitutionSource) = pv.list(SubstitutionChannelList, 0);
    SP(engine, kSubstitutionTarget) = pv.list(SubstitutionChannelList, 1);
    RunPostStages(engine, 0);
}

/* 30 channel switching */ void ChannelSwitching(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kChannelOperationWeight) = pv(L_dose);
    SP(engine, kChannelOperationType) = pv.list(ChannelSwapList);
    RunPostStages(engine, 0);
}

/* 31 channel mixer */ void ChannelMixer(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    MixChannels(engine, pv(L_outputRedRed), pv(L_outputRedGreen), pv(L_outputRedBlue), pv(L_outputGreenRed),
                pv(L_outputGreenGreen), pv(L_outputGreenBlue), pv(L_outputBlueRed), pv(L_outputBlueGreen),
                pv(L_outputBlueBlue));
}

// Grain added to the input before it is reduced to levels.
void SetInputNoise(ImageEngine& engine, int32_t strength) {
    IA(engine, kInputNoiseProbability) = 100;
    IA(engine, kInputNoiseStrength) = strength;
    IA(engine, kInputNoiseGreyness) = 100;
}

// The input made grey, optionally grained, then two levels by the chosen
// method; the threshold matters only to the two threshold methods.
/* 32 binarization */ void Binarization(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t method = pv.list(DitherList);
    panel.enableParam(L_threshold, method <= 1);
    IA(engine, kInputSaturation) = -100;
    if (const int32_t noise = pv(L_noiseStrength)) SetInputNoise(engine, noise);
    CommitInputAdjustments(engine);
    ChannelArithmetic(engine, {.channel = 0,
                               .mode = kDitheredLevelsMode,
                               .method = method,
                               .levels = 2,
                               .threshold = pv(L_threshold),
                               .cellSize = 1});
}

// Levels of one channel by the chosen method; the threshold matters only to
// two levels by a threshold method.
/* 33 posterize */ void Posterize(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t method = pv.list(DitherList);
    const int32_t tone = pv(L_tone);
    panel.enableParam(L_threshold, !(method > 1 || tone > 2));
    if (const int32_t noise = pv(L_noiseStrength)) {
        SetInputNoise(engine, noise);
        CommitInputAdjustments(engine);
    }
    ChannelArithmetic(engine, {.channel = pv.list(ChannelList),
                               .mode = kDitheredLevelsMode,
                               .method = method,
                               .levels = tone,
                               .threshold = pv(L_threshold),
                               .cellSize = 1});
}

// The cast of the least saturated pixels removed. WhiteBalance takes its dose
// as the percent of the cast it removes, so "dose" passes unscaled: four
// times the dose would remove 400 % of the cast at 100 and paint the opposite
// cast over the picture.
/* 34 white balance */ void WhiteBalanceEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WhiteBalance(engine, pv(L_levelPosition), pv(L_dose));
}

// A filter colour laid over the picture by the chosen blend mode; "show
// color" shows the filter colour alone.
/* 35 lens filters */ void LensFilters(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kFillColour) = panelColour(pv);
    RunPostStages(engine, 0);
    if (pv.ticked(L_showColor)) return;
    composeByList(panel, engine, 100, 0);
    if (pv.ticked(L_retentionLuminance)) ApplyColourOp(engine, kColourOfUpper, 100, 0);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

// Fixed per-channel curves, their channels permuted by the preset.
/* 36 cross process */ void CrossProcess(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, stageWord(kRedBlock, kContrastCurve)) = 50;
    SP(engine, stageWord(kGreenBlock, kExponentCurve)) = 150;
    SP(engine, stageWord(kGreenBlock, kGainCurve)) = -20;
    SP(engine, stageWord(kGreenBlock, kShadowCurve)) = 150;
    SP(engine, stageWord(kBlueBlock, kContrastCurve)) = 100;
    PermuteChannelBlocks(engine, pv(L_preset));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

// A grey gamma-corrected copy laid over the picture.
/* 37 bleach bypass */ void BleachBypass(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, stageWord(kAllColoursBlock, kGamma)) = pv(L_gamma);
    SP(engine, kSaturationSecond) = -100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kLinearLight, pv(L_dose), 0);
}

/* 38 technicolor */ void Technicolor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TwoColourTone(engine, pv(L_color1Red) + pv(L_color1Green) * 256 + pv(L_color1Blue) * 65536,
                  pv(L_color2Red) + pv(L_color2Green) * 256 + pv(L_color2Blue) * 65536);
    RunPostStages(engine, 0);
}

// Shadow, highlight and S-curve words per channel and the three mix words,
// drawn from a sequence seeded by "random" (the same slider value always
// gives the same colours).
/* 39 random color */ void RandomColor(CAdjustCtrl& panel, ImageEngine& engine) {
    static constexpr ToneBlock kChannelBlocks[] = {kRedBlock, kGreenBlock, kBlueBlock};
    static constexpr StageWord kMixWords[] = {kRedMix, kGreenMix, kBlueMix};
    const Panel pv{panel};
    const uint32_t r = uint32_t(pv(L_random));
    uint32_t a = r;
    uint32_t c = NextRandom(r, 3);
    const uint32_t d = NextRandom(c, 3);
    for (ToneBlock block : kChannelBlocks) {
        a = NextRandom(a);
        SP(engine, stageWord(block, kShadowCurve)) = DrawRandom(a, 200);
    }
    for (ToneBlock block : kChannelBlocks) {
        c = NextRandom(c);
        SP(engine, stageWord(block, kHighlightCurve)) = DrawRandom(c, 200);
    }
    uint32_t e = d;
    for (ToneBlock block : kChannelBlocks) {
        e = NextRandom(e);
        SP(engine, stageWord(block, kContrastCurve)) = DrawRandom(e, 100);
    }
    uint32_t f = NextRandom(d, 3);
    for (StageWord mix : kMixWords) {
        f = NextRandom(f);
        SP(engine, mix) = DrawRandom(f, 33);
    }
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kNormal, pv(L_opacity), 0);
}

/* 40 RGB max min */ void RgbMaxMin(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kKeepStrongest, pv(L_dose), pv.list(LayerList));
}

/* 41 extremely colorful */ void ExtremelyColorful(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ApplyColourOp(engine, kPureHue, pv(L_dose), 0);
}

// The HSV-turned picture shown towards the corners through the radial mask.
/* 42 vignette(adjustment) */ void VignetteAdjustment(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetHsvTurn(engine, pv);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kRadialTable | kDestinationMarkLuma, pv(L_ratio), 0);
    ApplyColourOp(engine, kMarkPlaneMask, 100, 0);
}

// A fill colour shown towards the corners through the radial mask.
/* 43 vignette(specified) */ void VignetteSpecified(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kFillColour) = panelColour(pv);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kRadialTable | kDestinationMarkLuma, pv(L_ratio), 0);
    ApplyColourOp(engine, kMarkPlaneMask, 100, 0);
}

// A four-corner gradient laid over the picture; with "random" the corner hues
// come from the run's random sequence and their sliders are greyed out.
/* 44 vignette(gradient) */ void VignetteGradient(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t random = pv(L_random);
    panel.enableParam(L_hueUpperLeft, random == 0);
    panel.enableParam(L_hueUpperRight, random == 0);
    panel.enableParam(L_hueLowerLeft, random == 0);
    panel.enableParam(L_hueLowerRight, random == 0);
    SetSeed(engine, random);
    FourCornerGradient(engine, pv(L_hueUpperLeft), pv(L_hueUpperRight), pv(L_hueLowerLeft), pv(L_hueLowerRight),
                       pv(L_saturation), pv(L_value), random);
    composeByList(panel, engine, pv(L_opacity), 0);
}

/* 45 vignette(rainbow) */ void VignetteRainbow(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RainbowVignette(engine, pv(L_ratio), colour(pv(L_phase), pv(L_saturation), 50));
}

constexpr RecipeEntry kRecipes[] = {
    {0, GeneralAdjustments},
    {1, Brightness},
    {2, Contrast},
    {3, Vividness},
    {4, Density},
    {5, PrimaryDensity},
    {6, Temperature},
    {7, RgbAdjust},
    {8, CmykAdjust},
    {9, HsvAdjust},
    {10, YuvAdjust},
    {11, YiqAdjust},
    {12, XyzAdjust},
    {13, ShadowHighlight},
    {14, GammaCorrection},
    {15, Calculations},
    {16, InvertColors},
    {17, ColorRepetition},
    {18, LevelCorrection},
    {19, HistogramCorrection},
    {20, HighKey},
    {21, LowKey},
    {22, HueExtraction},
    {23, Monotone},
    {24, Duotone},
    {25, Multitone},
    {26, RainbowTones},
    {27, MetallicTone},
    {28, ColorSubstitution},
    {29, ChannelSubstitution},
    {30, ChannelSwitching},
    {31, ChannelMixer},
    {32, Binarization},
    {33, Posterize},
    {34, WhiteBalanceEffect},
    {35, LensFilters},
    {36, CrossProcess},
    {37, BleachBypass},
    {38, Technicolor},
    {39, RandomColor},
    {40, RgbMaxMin},
    {41, ExtremelyColorful},
    {42, VignetteAdjustment},
    {43, VignetteSpecified},
    {44, VignetteGradient},
    {45, VignetteRainbow},
};

}  // namespace

const RecipeFamily kColourAdjustmentRecipes{kRecipes};

}  // namespace kestrova
