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

// Channel tone block bases and the word offsets inside a block.
constexpr int32_t kRedBlock = 0, kGreenBlock = 25, kBlueBlock = 50, kLumaBlock = 75, kAllColoursBlock = 100;
constexpr int32_t kGammaWord = 0, kCurveEWord = 1, kCurveGWord = 2, kCurveSWord = 3, kCurveLWord = 4,
                  kShadowWord = 5, kHighlightWord = 6, kInputLevelsWord = 7, kOutputLevelsWord = 8, kAddendWord = 14;

// The InputAdjustments words the binarising effects use.
constexpr int32_t kInputSaturation = 8, kInputNoiseShare = 12, kInputNoiseStrength = 13, kInputNoiseGreyness = 14;

// Colour operations of the recipes: blend modes 1..33 combine the step's
// input (lower line) with its result (upper line); 34..188 are point operations.
constexpr int32_t kBlendNormal = 1;        // the result over the input at amount percent
constexpr int32_t kBlendColour = 3;        // the result's colour on the input's luma
constexpr int32_t kBlendVividLight = 21;
constexpr int32_t kBlendLinearLight = 22;
constexpr int32_t kOpColourKey = 34;       // colours near the picked point
constexpr int32_t kOpExponentContrast = 37;
constexpr int32_t kOpColourExtraction = 54;  // plus the colour extraction item 1..16
constexpr int32_t kOpMarkPlaneMask = 71;
constexpr int32_t kOpKeepStrongest = 93;
constexpr int32_t kOpColourDistance = 97;
constexpr int32_t kOpRatioDarkening = 134;
constexpr int32_t kOpSaturationLimit = 146;
constexpr int32_t kOpSaturation = 147;
constexpr int32_t kOpExponentContrast2 = 148;
constexpr int32_t kOpFullSaturation = 149;
constexpr int32_t kOpPureHue = 150;
constexpr int32_t kOpTwoColourMap = 152;
constexpr int32_t kOpPeriodicMap = 158;
constexpr int32_t kOpSaveLine = 182;
// OpWord bits: the destination is the auxiliary line and its luma goes to the
// MarkPlane (16); the operand is the saved line (26).
constexpr int32_t kToMarkPlane = 0x10000, kWithSavedLine = 0x4000000;
constexpr int32_t kOpRadialTable = 127;

// Reading the panel by label; a second parameter with the same label is n = 1.
struct Panel {
    CAdjustCtrl& panel;
    int32_t operator()(const LabelText& label, int32_t n = 0) const { return panel.paramValue(label, n); }
    int32_t list(const LabelText* items, int32_t n = 0) const { return panel.paramValue(items[0], n); }
    bool ticked(const LabelText& label) const { return panel.paramValue(label) != 0; }
};

// Sets word k of the red, green, blue and luminance blocks.
void SetChannelWords(ImageEngine& engine, int32_t k, int32_t red, int32_t green, int32_t blue, int32_t luminance) {
    SP(engine, kRedBlock + k) = red;
    SP(engine, kGreenBlock + k) = green;
    SP(engine, kBlueBlock + k) = blue;
    SP(engine, kLumaBlock + k) = luminance;
}

// Two 16-bit halves of a levels word: upper in the high half.
constexpr int32_t LevelsWord(int32_t upper, int32_t lower) { return upper * 65536 + (lower & 0xFFFF); }

// The three-parameter tone stage: hue turn, chroma change, lightness change.
void SetHsvTurn(ImageEngine& engine, const Panel& pv) {
    SP(engine, kHueTurn) = pv(L_hue);
    SP(engine, kChromaChange) = pv(L_saturation);
    SP(engine, kLightnessChange) = pv(L_value) * 4;
}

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

// 0: brightness, contrast, vividness, HSV turn and shadow/highlight in one
// post-stage block, with the style as the second neighbourhood stage, then an
// optional colour extraction.
void GeneralAdjustments(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSecondNeighbourhood(engine, pv.list(StyleList) + 1);
    // Contrast in the high half, brightness x 4 as a 16-bit low half.
    SP(engine, kChannelCurve) = pv(L_contrast) * 262144 + ((pv(L_brightness) * 4) & 0xFFFF);
    SP(engine, kSaturationSecond) = pv(L_vividness);
    SetHsvTurn(engine, pv);
    SP(engine, kLumaBlock + kShadowWord) = pv(L_shadow) * 4;
    SP(engine, kLumaBlock + kHighlightWord) = pv(L_highlight) * 4;
    RunPostStages(engine, 0);
    if (const int32_t extraction = pv.list(ColourExtractionList)) {
        ApplyColourOp(engine, kOpColourExtraction + extraction, 100, 0);
    }
}

// 1: exponent curves (non linear) or gains per channel; "value" brightens in HSV.
void Brightness(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    if (pv.ticked(L_nonLinear)) {
        SetChannelWords(engine, kCurveEWord, pv(L_red) * 4, pv(L_green) * 4, pv(L_blue) * 4, pv(L_luminance) * 4);
    } else {
        SetChannelWords(engine, kCurveGWord, pv(L_red), pv(L_green), pv(L_blue), pv(L_luminance));
    }
    RunPostStages(engine, 0);
    if (const int32_t value = pv(L_value)) ApplyColourOp(engine, kOpExponentContrast2, value * 4, 0);
}

// 2: S-curves (non linear) or linear contrast per channel; "value" in HSV,
// passed in the extra word.
void Contrast(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    if (pv.ticked(L_nonLinear)) {
        SetChannelWords(engine, kCurveSWord, pv(L_red) * 4, pv(L_green) * 4, pv(L_blue) * 4, pv(L_luminance) * 4);
    } else {
        SetChannelWords(engine, kCurveLWord, pv(L_red), pv(L_green), pv(L_blue), pv(L_luminance));
    }
    RunPostStages(engine, 0);
    if (const int32_t value = pv(L_value)) ApplyColourOp(engine, kOpExponentContrast2, 0, value * 4);
}

// 3: per-hue saturation (six bytes, 100 neutral) in the second neighbourhood
// stage, the saturation-and-mix stage and the colour-difference power curve,
// then the value suppression.
void Vividness(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const auto s = [&](const LabelText& label) { return (pv(label) + 100) & 0xFF; };
    SetSecondNeighbourhood(engine, 26, s(L_saturationRed) + s(L_saturationGreen) * 256 + s(L_saturationBlue) * 65536,
                           s(L_saturationCyan) + s(L_saturationMagenta) * 256 + s(L_saturationYellow) * 65536);
    const int32_t vividness = pv(L_vividness);
    SP(engine, kRedMix) = vividness;
    SP(engine, kGreenMix) = vividness;
    SP(engine, kBlueMix) = vividness;
    SP(engine, kDifferencePower) = pv(L_naturalSaturation) * 3;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kOpSaturationLimit, pv(L_suppressionValue), 0);
}

// 4
void Density(CAdjustCtrl& panel, ImageEngine& engine) {
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kOpFullSaturation, panel.paramValue(L_dose), 1);
}

// 5
void PrimaryDensity(CAdjustCtrl& panel, ImageEngine& engine) {
    SP(engine, kChannelOrderContrast) = panel.paramValue(L_dose);
    RunPostStages(engine, 0);
}

// 6
void Temperature(CAdjustCtrl& panel, ImageEngine& engine) {
    ColourTemperature(engine, panel.paramValue(L_temperature), 100);
}

// 7: an addend per channel.
void RgbAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kRedBlock + kAddendWord) = pv(L_red);
    SP(engine, kGreenBlock + kAddendWord) = pv(L_green);
    SP(engine, kBlueBlock + kAddendWord) = pv(L_blue);
    RunPostStages(engine, 0);
}

// 8
void CmykAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AdjustCmyk(engine, pv(L_cyan), pv(L_magenta), pv(L_yellow), pv(L_black));
}

// 9
void HsvAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    SetHsvTurn(engine, Panel{panel});
    RunPostStages(engine, 0);
}

// 10: offsets of luma and the two colour differences.
void YuvAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kLumaOffset) = pv(L_luminance);
    SP(engine, kBlueDifferenceOffset) = pv(L_differenceU);
    SP(engine, kRedDifferenceOffset) = pv(L_differenceV);
    RunPostStages(engine, 0);
}

// 11
void YiqAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AdjustYiq(engine, pv(L_luminance), pv(L_differenceI), pv(L_differenceQ));
}

// 12
void XyzAdjust(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AdjustXyz(engine, pv(L_luminanceX), pv(L_luminanceY), pv(L_luminanceZ));
}

// 13: shadow and highlight curves per channel.
void ShadowHighlight(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetChannelWords(engine, kShadowWord, pv(L_shadowRed) * 4, pv(L_shadowGreen) * 4, pv(L_shadowBlue) * 4,
                    pv(L_shadowLuminance) * 4);
    SetChannelWords(engine, kHighlightWord, pv(L_highlightRed) * 4, pv(L_highlightGreen) * 4,
                    pv(L_highlightBlue) * 4, pv(L_highlightLuminance) * 4);
    RunPostStages(engine, 0);
}

// 14: gammas in hundredths (100 = 1.00).
void GammaCorrection(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetChannelWords(engine, kGammaWord, pv(L_red), pv(L_green), pv(L_blue), pv(L_luminance));
    RunPostStages(engine, 0);
}

// 15: the arithmetic mode of ChannelArithmetic, its twelve operands in panel order.
void Calculations(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ChannelArithmetic(engine, pv.list(ChannelList), 0, pv(L_additive), pv(L_multiplier), pv(L_division),
                      pv(L_remainderOfDivision), pv(L_bitShift), pv(L_bitRotate), pv(L_logicalOr), pv(L_logicalAnd),
                      pv(L_exclusiveLogicalOr), pv(L_comparisonMaximum), pv(L_comparisonMinimum), pv(L_inversionBit),
                      0, 0);
}

// 16: values below the threshold are inverted, or with "inversion" those above it.
void InvertColors(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t threshold = pv.ticked(L_inversion) ? pv(L_threshold) : -pv(L_threshold);
    ChannelArithmetic(engine, pv.list(ChannelList), 1, threshold, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// 17
void ColorRepetition(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ChannelArithmetic(engine, pv.list(ChannelList), 3, pv(L_division), pv(L_phase), pv(L_dose), 0, 0, 0, 0, 0, 0, 0,
                      0, 0, 0, 0);
}

// 18: input and output levels of one block (the all-colours block for "RGB"),
// on a step of its own.
void LevelCorrection(CAdjustCtrl& panel, ImageEngine& engine) {
    static constexpr int32_t kBlockOfChannel[] = {kAllColoursBlock, kRedBlock, kGreenBlock, kBlueBlock, kLumaBlock};
    const Panel pv{panel};
    SetColumnsFirst(engine);
    const int32_t channel = pv.list(LevelChannelList);
    const int32_t block = channel >= 0 && channel < 5 ? kBlockOfChannel[channel] : kAllColoursBlock;
    SP(engine, block + kInputLevelsWord) = LevelsWord(pv(L_inputLimitUpper), pv(L_inputLimitLower));
    SP(engine, block + kOutputLevelsWord) = LevelsWord(pv(L_outputLimitUpper), pv(L_outputLimitLower));
    RunPostStages(engine, 1);
}

// 19: equalisation, contrast and skin variants, stretching or splitting by
// the picture's histogram; only the controls of the chosen mode stay enabled.
void HistogramCorrection(CAdjustCtrl& panel, ImageEngine& engine) {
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

// 20
void HighKey(CAdjustCtrl& panel, ImageEngine& engine) {
    ApplyColourOp(engine, kOpRatioDarkening, panel.paramValue(L_correctionValue), 0);
}

// 21
void LowKey(CAdjustCtrl& panel, ImageEngine& engine) {
    ApplyColourOp(engine, kOpRatioDarkening, -panel.paramValue(L_correctionValue), 0);
}

// 22: colours away from the hue lose their colour.
void HueExtraction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kSaturationSecond) = pv(L_saturation);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kOpColourDistance, pv(L_tolerance), colour(pv(L_hue), 100, 50));
}

// 23: a one-colour gradient map over the chosen tone source.
void Monotone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kGradientColours) = colour(pv(L_hue), pv(L_saturation), pv(L_value));
    SP(engine, kGradientType) = pv.list(ToneSourceList);
    RunPostStages(engine, 0);
}

// 24
void Duotone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kOpSaveLine, 100, 0);
    ApplyColourOp(engine, kOpTwoColourMap, colour(pv(L_hue1), 100, 50), colour(pv(L_hue2), 100, 50));
    ApplyColourOp(engine, kWithSavedLine | kBlendColour, 100, 0);
    ApplyColourOp(engine, kWithSavedLine | kBlendVividLight, pv(L_concentration), 0);
    ApplyColourOp(engine, kOpSaturation, pv(L_saturation), 0);
    ApplyColourOp(engine, kBlendNormal, pv(L_opacity), 0);
}

// 25: a gradient map through two to eight colours; the unused colours are greyed out.
void Multitone(CAdjustCtrl& panel, ImageEngine& engine) {
    static constexpr const LabelText* kColours[8] = {&L_colorDialog,  &L_colorDialog2, &L_colorDialog3,
                                                     &L_colorDialog4, &L_colorDialog5, &L_colorDialog6,
                                                     &L_colorDialog7, &L_colorDialog8};
    const Panel pv{panel};
    const int32_t n = pv.list(ToneCountList);  // 0: two colours ... 6: eight
    for (int32_t k = 2; k < 8; ++k) panel.enableParam(*kColours[k], k + 1 <= n + 2);
    for (int32_t k = 0; k < 8; ++k) SP(engine, kGradientColours + k) = pv(*kColours[k]);
    SP(engine, kGradientType) = n + 11;
    RunPostStages(engine, 0);
    if (pv.ticked(L_retentionLuminance)) {
        ApplyColourOp(engine, kBlendColour, 100, 0);
        ApplyColourOp(engine, kBlendColour, 100, 0);
    }
}

// 26
void RainbowTones(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSecondNeighbourhood(engine, 44, pv(L_phase), pv(L_saturation), pv(L_value), pv(L_repetition));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kBlendNormal, pv(L_dose), 0);
}

// 27
void MetallicTone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kOpPeriodicMap, pv(L_repetition) * 2 + 1, 1);
    ApplyColourOp(engine, kBlendNormal, pv(L_dose), 0);
    ApplyColourOp(engine, kOpExponentContrast, pv(L_brightness) * 2, pv(L_contrast) * 2);
    ApplyColourOp(engine, kOpSaturation, pv(L_saturation) * 2, 0);
}

// 28: colours near the picked one are turned; without a picked point the
// sliders are greyed out and the steps are still recorded.
void ColorSubstitution(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t* point = engine.pickPoint;
    const bool picked = point && uint32_t(point[0]) < 10000 && uint32_t(point[1]) < 10000;
    panel.enableParam(L_tolerance, picked);
    panel.enableParam(L_hue, picked);
    panel.enableParam(L_saturation, picked);
    panel.enableParam(L_value, picked);
    SetHsvTurn(engine, pv);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kOpColourKey, pv(L_tolerance), 0);
}

// 29: the first chosen channel put in place of the second.
void ChannelSubstitution(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kSubstitutionDose) = pv(L_dose);
    SP(engine, kSubstitutionSource) = pv.list(SubstitutionChannelList, 0);
    SP(engine, kSubstitutionTarget) = pv.list(SubstitutionChannelList, 1);
    RunPostStages(engine, 0);
}

// 30
void ChannelSwitching(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kChannelOperationWeight) = pv(L_dose);
    SP(engine, kChannelOperationType) = pv.list(ChannelSwapList);
    RunPostStages(engine, 0);
}

// 31
void ChannelMixer(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    MixChannels(engine, pv(L_outputRedRed), pv(L_outputRedGreen), pv(L_outputRedBlue), pv(L_outputGreenRed),
                pv(L_outputGreenGreen), pv(L_outputGreenBlue), pv(L_outputBlueRed), pv(L_outputBlueGreen),
                pv(L_outputBlueBlue));
}

// Grain added to the input before it is reduced to levels.
void SetInputNoise(ImageEngine& engine, int32_t strength) {
    IA(engine, kInputNoiseShare) = 100;
    IA(engine, kInputNoiseStrength) = strength;
    IA(engine, kInputNoiseGreyness) = 100;
}

// 32: the input made grey, optionally grained, then two levels by the chosen
// method; the threshold matters only to the two threshold methods.
void Binarization(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t method = pv.list(DitherList);
    panel.enableParam(L_threshold, method <= 1);
    IA(engine, kInputSaturation) = -100;
    if (const int32_t noise = pv(L_noiseStrength)) SetInputNoise(engine, noise);
    CommitInputAdjustments(engine);
    ChannelArithmetic(engine, 0, 2, method, 2, pv(L_threshold), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// 33: levels of one channel by the chosen method; the threshold matters only
// to two levels by a threshold method.
void Posterize(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t method = pv.list(DitherList);
    const int32_t tone = pv(L_tone);
    panel.enableParam(L_threshold, !(method > 1 || tone > 2));
    if (const int32_t noise = pv(L_noiseStrength)) {
        SetInputNoise(engine, noise);
        CommitInputAdjustments(engine);
    }
    ChannelArithmetic(engine, pv.list(ChannelList), 2, method, tone, pv(L_threshold), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      0);
}

// 34: the cast of the least saturated pixels removed. WhiteBalance takes its
// dose as the percent of the cast it removes, so "dose" passes unscaled:
// four times the dose would remove 400 % of the cast at 100 and paint the
// opposite cast over the picture.
void WhiteBalanceEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WhiteBalance(engine, pv(L_levelPosition), pv(L_dose));
}

// 35: a filter colour laid over the picture by the chosen blend mode; "show
// color" shows the filter colour alone.
void LensFilters(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kFillColour) = colour(pv(L_hue), pv(L_saturation), pv(L_value));
    RunPostStages(engine, 0);
    if (pv.ticked(L_showColor)) return;
    composeResult(engine, pv.list(CompositingList), 100, 0);
    if (pv.ticked(L_retentionLuminance)) ApplyColourOp(engine, kBlendColour, 100, 0);
    ApplyColourOp(engine, kBlendNormal, pv(L_dose), 0);
}

// 36: fixed per-channel curves, their channels permuted by the preset.
void CrossProcess(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kRedBlock + kCurveSWord) = 50;
    SP(engine, kGreenBlock + kCurveEWord) = 150;
    SP(engine, kGreenBlock + kCurveGWord) = -20;
    SP(engine, kGreenBlock + kShadowWord) = 150;
    SP(engine, kBlueBlock + kCurveSWord) = 100;
    PermuteChannelBlocks(engine, pv(L_preset));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kBlendNormal, pv(L_dose), 0);
}

// 37: a grey gamma-corrected copy laid over the picture.
void BleachBypass(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kAllColoursBlock + kGammaWord) = pv(L_gamma);
    SP(engine, kSaturationSecond) = -100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kBlendLinearLight, pv(L_dose), 0);
}

// 38
void Technicolor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TwoColourTone(engine, pv(L_color1Red) + pv(L_color1Green) * 256 + pv(L_color1Blue) * 65536,
                  pv(L_color2Red) + pv(L_color2Green) * 256 + pv(L_color2Blue) * 65536);
    RunPostStages(engine, 0);
}

// 39: shadow, highlight and S-curve words per channel and the three mix words,
// drawn from a sequence seeded by "random" (the same slider value always
// gives the same colours).
void RandomColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const uint32_t r = uint32_t(pv(L_random));
    uint32_t a = r;
    uint32_t c = NextRandom(r, 3);
    const uint32_t d = NextRandom(c, 3);
    for (int32_t i = 0; i < 3; ++i) {
        a = NextRandom(a);
        SP(engine, kShadowWord + 25 * i) = DrawRandom(a, 200);
    }
    for (int32_t i = 0; i < 3; ++i) {
        c = NextRandom(c);
        SP(engine, kHighlightWord + 25 * i) = DrawRandom(c, 200);
    }
    uint32_t e = d;
    for (int32_t i = 0; i < 3; ++i) {
        e = NextRandom(e);
        SP(engine, kCurveSWord + 25 * i) = DrawRandom(e, 100);
    }
    uint32_t f = NextRandom(d, 3);
    for (int32_t i = 0; i < 3; ++i) {
        f = NextRandom(f);
        SP(engine, kRedMix + i) = DrawRandom(f, 33);
    }
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kBlendNormal, pv(L_opacity), 0);
}

// 40
void RgbMaxMin(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kOpKeepStrongest, pv(L_dose), pv.list(LayerList));
}

// 41
void ExtremelyColorful(CAdjustCtrl& panel, ImageEngine& engine) {
    ApplyColourOp(engine, kOpPureHue, panel.paramValue(L_dose), 0);
}

// 42: the HSV-turned picture shown towards the corners through the radial mask.
void VignetteAdjustment(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetHsvTurn(engine, pv);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kToMarkPlane | kOpRadialTable, pv(L_ratio), 0);
    ApplyColourOp(engine, kOpMarkPlaneMask, 100, 0);
}

// 43: a fill colour shown towards the corners through the radial mask.
void VignetteSpecified(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SP(engine, kFillColour) = colour(pv(L_hue), pv(L_saturation), pv(L_value));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kToMarkPlane | kOpRadialTable, pv(L_ratio), 0);
    ApplyColourOp(engine, kOpMarkPlaneMask, 100, 0);
}

// 44: a four-corner gradient laid over the picture; with "random" the corner
// hues come from the run's random sequence and their sliders are greyed out.
void VignetteGradient(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t random = pv(L_random);
    panel.enableParam(L_hueUpperLeft, random == 0);
    panel.enableParam(L_hueUpperRight, random == 0);
    panel.enableParam(L_hueLowerLeft, random == 0);
    panel.enableParam(L_hueLowerRight, random == 0);
    SetSeed(engine, random);
    FourCornerGradient(engine, pv(L_hueUpperLeft), pv(L_hueUpperRight), pv(L_hueLowerLeft), pv(L_hueLowerRight),
                       pv(L_saturation), pv(L_value), random);
    composeResult(engine, pv.list(CompositingList), pv(L_opacity), 0);
}

// 45
void RainbowVignetteEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RainbowVignette(engine, pv(L_ratio), colour(pv(L_phase), pv(L_saturation), 50));
}

}  // namespace

const std::array<ColourRecipe, 46> kAdjustmentRecipes{
    /* 0 general adjustments */ GeneralAdjustments,
    /* 1 brightness */ Brightness,
    /* 2 contrast */ Contrast,
    /* 3 vividness */ Vividness,
    /* 4 density */ Density,
    /* 5 primary density */ PrimaryDensity,
    /* 6 temperature */ Temperature,
    /* 7 RGB adjust */ RgbAdjust,
    /* 8 CMYK adjust */ CmykAdjust,
    /* 9 HSV adjust */ HsvAdjust,
    /* 10 YUV adjust */ YuvAdjust,
    /* 11 YIQ adjust */ YiqAdjust,
    /* 12 XYZ adjust */ XyzAdjust,
    /* 13 shadow highlight */ ShadowHighlight,
    /* 14 gamma correction */ GammaCorrection,
    /* 15 calculations */ Calculations,
    /* 16 invert colors */ InvertColors,
    /* 17 color repetition */ ColorRepetition,
    /* 18 level correction */ LevelCorrection,
    /* 19 histogram correction */ HistogramCorrection,
    /* 20 high key */ HighKey,
    /* 21 low key */ LowKey,
    /* 22 hue extraction */ HueExtraction,
    /* 23 monotone */ Monotone,
    /* 24 duotone */ Duotone,
    /* 25 multitone */ Multitone,
    /* 26 rainbow tones */ RainbowTones,
    /* 27 metallic tone */ MetallicTone,
    /* 28 color substitution */ ColorSubstitution,
    /* 29 channel substitution */ ChannelSubstitution,
    /* 30 channel switching */ ChannelSwitching,
    /* 31 channel mixer */ ChannelMixer,
    /* 32 binarization */ Binarization,
    /* 33 posterize */ Posterize,
    /* 34 white balance */ WhiteBalanceEffect,
    /* 35 lens filters */ LensFilters,
    /* 36 cross process */ CrossProcess,
    /* 37 bleach bypass */ BleachBypass,
    /* 38 technicolor */ Technicolor,
    /* 39 random color */ RandomColor,
    /* 40 RGB max min */ RgbMaxMin,
    /* 41 extremely colorful */ ExtremelyColorful,
    /* 42 vignette(adjustment) */ VignetteAdjustment,
    /* 43 vignette(specified) */ VignetteSpecified,
    /* 44 vignette(gradient) */ VignetteGradient,
    /* 45 vignette(rainbow) */ RainbowVignetteEffect,
};

}  // namespace kestrova
