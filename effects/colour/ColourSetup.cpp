// The parameters of the 74 colour adjustment effects, in effect-number order:
// sliders "label" minimum..maximum, default, step (flags); drop-down lists with
// their default item; check boxes with their default state.

#include "effects/colour/ColourCategory.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"

namespace kestrova {
namespace {

// The controls every "out of focus / four corners / preset / opacity" look shares.
constexpr SliderDefinition OutOfFocus(int32_t d) { return S(L_outOfFocus, 0, 4, d, 1); }
// Gives the four-corners slider of the framed looks: 0 to 100 in steps of 10, with only the
// default chosen per effect. Toy camera passes 70, vintage 30 and hologram 100. Its partner
// OutOfFocus runs 0 to 4 in steps of 1.
constexpr SliderDefinition FourCorners(int32_t d) { return S(L_fourCorners, 0, 100, d, 10); }
// Gives a 0 to 100 slider stepping by 10 under any label. The caller picks only the default, which
// is passed through unchecked, so each call keeps it within range: metallic tone's Percent(L_dose,
// 30) starts at 30, and lens filters' Percent(L_value, 80) at 80. Sliders that need another range
// or step, such as quick sketch's radius 4..64 by 4, call S directly.
constexpr SliderDefinition Percent(const LabelText& label, int32_t d) { return S(label, 0, 100, d, 10); }
// Gives a slider from -100 to 100 stepping by 10 that always starts at 0. A signed slider with
// another start calls S instead: HSV difference noise's value1 starts at -30 and its value2 at 30.
// Hue sliders with wider ranges, such as -180..180 by 30, do the same.
constexpr SliderDefinition Signed100(const LabelText& label) { return S(label, -100, 100, 0, 10); }

}  // namespace

// Holds one row per colour effect, and a row's index is the effect number written beside it.
// Inserting or removing a row renumbers every later effect and shifts the split between
// adjustments (0..45) and looks (46..73) that the recipe families keep. Each row names only the
// lists it uses, in the order sliders, combos, checks. A Combo gives a list and its default item,
// as in lens filters' CompositingList item 18. Sliders sharing a Link number form a group, and
// every row with linked sliders also has fixed-ratio check boxes: shadow highlight links its
// shadow channels as 1 and its highlight channels as 2.
constexpr EffectSetup kColourSetups[] = {
    /* 0 general adjustments */ {
        .sliders = {Signed100(L_brightness), Signed100(L_contrast), Signed100(L_vividness), S(L_hue, -180, 180, 0, 30),
                    Signed100(L_saturation), Signed100(L_value), Signed100(L_shadow), Signed100(L_highlight)},
        .combos = {Combo(ColourExtractionList, 0), Combo(StyleList, 0)}},
    /* 1 brightness */ {
        .sliders = {S(L_red, -100, 100, 0, 10, Link(1)), S(L_green, -100, 100, 0, 10, Link(1)),
                    S(L_blue, -100, 100, 0, 10, Link(1)), Signed100(L_luminance), Signed100(L_value)},
        .checks = {C(L_rgbFixedRatio, On), C(L_nonLinear, On)}},
    /* 2 contrast */ {
        .sliders = {S(L_red, -100, 100, 0, 10, Link(1)), S(L_green, -100, 100, 0, 10, Link(1)),
                    S(L_blue, -100, 100, 0, 10, Link(1)), Signed100(L_luminance), Signed100(L_value)},
        .checks = {C(L_rgbFixedRatio, On), C(L_nonLinear, On)}},
    /* 3 vividness */ {
        .sliders = {Signed100(L_vividness), Signed100(L_saturationRed), Signed100(L_saturationGreen),
                    Signed100(L_saturationBlue), Signed100(L_saturationCyan), Signed100(L_saturationMagenta),
                    Signed100(L_saturationYellow), Percent(L_naturalSaturation, 0), Percent(L_suppressionValue, 0)}},
    /* 4 density */ {.sliders = {Signed100(L_dose)}},
    /* 5 primary density */ {.sliders = {Signed100(L_dose)}},
    /* 6 temperature */ {.sliders = {S(L_temperature, 1000, 10000, 5500, 500)}},
    /* 7 RGB adjust */ {
        .sliders = {S(L_red, -255, 255, 0, 15), S(L_green, -255, 255, 0, 15), S(L_blue, -255, 255, 0, 15)}},
    /* 8 CMYK adjust */ {
        .sliders = {S(L_cyan, -255, 255, 0, 15), S(L_magenta, -255, 255, 0, 15), S(L_yellow, -255, 255, 0, 15),
                    S(L_black, -255, 255, 0, 15)}},
    /* 9 HSV adjust */ {.sliders = {S(L_hue, -360, 360, 0, 30), Signed100(L_saturation), Signed100(L_value)}},
    /* 10 YUV adjust */ {
        .sliders = {S(L_luminance, -255, 255, 0, 15), S(L_differenceU, -128, 128, 0, 8),
                    S(L_differenceV, -128, 128, 0, 8)}},
    /* 11 YIQ adjust */ {
        .sliders = {S(L_luminance, -255, 255, 0, 15), S(L_differenceI, -128, 128, 0, 8),
                    S(L_differenceQ, -128, 128, 0, 8)}},
    /* 12 XYZ adjust */ {
        .sliders = {S(L_luminanceX, -255, 255, 0, 15), S(L_luminanceY, -255, 255, 0, 15),
                    S(L_luminanceZ, -255, 255, 0, 15)}},
    /* 13 shadow highlight */ {
        .sliders = {S(L_shadowRed, -100, 100, 0, 10, Link(1)), S(L_shadowGreen, -100, 100, 0, 10, Link(1)),
                    S(L_shadowBlue, -100, 100, 0, 10, Link(1)), Signed100(L_shadowLuminance),
                    S(L_highlightRed, -100, 100, 0, 10, Link(2)), S(L_highlightGreen, -100, 100, 0, 10, Link(2)),
                    S(L_highlightBlue, -100, 100, 0, 10, Link(2)), Signed100(L_highlightLuminance)},
        .checks = {C(L_fixedRatioShadow, On), C(L_fixedRatioHilight, On)}},
    /* 14 gamma correction */ {
        .sliders = {S(L_red, 1, 500, 100, 10, Hundredths | Link(1)), S(L_green, 1, 500, 100, 10, Hundredths | Link(1)),
                    S(L_blue, 1, 500, 100, 10, Hundredths | Link(1)), S(L_luminance, 1, 500, 100, 10, Hundredths)},
        .checks = {C(L_rgbFixedRatio, On)}},
    /* 15 calculations */ {
        .sliders = {S(L_additive, -255, 255, 0, 15), S(L_multiplier, 1, 255, 1, 15), S(L_division, 1, 256, 1, 16),
                    S(L_remainderOfDivision, 1, 256, 256, 16), S(L_bitShift, -7, 7, 0, 1), S(L_bitRotate, -7, 7, 0, 1),
                    S(L_logicalOr, 0, 255, 0, 15), S(L_logicalAnd, 0, 255, 255, 15),
                    S(L_exclusiveLogicalOr, 0, 255, 0, 15), S(L_comparisonMaximum, 0, 255, 0, 15),
                    S(L_comparisonMinimum, 0, 255, 255, 15)},
        .combos = {Combo(ChannelList, 0)},
        .checks = {C(L_inversionBit, Off)}},
    /* 16 invert colors */ {
        .sliders = {S(L_threshold, 0, 256, 256, 128)},
        .combos = {Combo(ChannelList, 0)},
        .checks = {C(L_inversion, Off)}},
    /* 17 color repetition */ {
        .sliders = {S(L_division, 2, 16, 2, 1), S(L_phase, -255, 255, 0, 15), Percent(L_dose, 100)},
        .combos = {Combo(ChannelList, 0)}},
    /* 18 level correction */ {
        .sliders = {S(L_inputLimitLower, 0, 255, 0, 15), S(L_inputLimitUpper, 0, 255, 255, 15),
                    S(L_outputLimitLower, 0, 255, 0, 15), S(L_outputLimitUpper, 0, 255, 255, 15)},
        .combos = {Combo(LevelChannelList, 0)}},
    /* 19 histogram correction */ {
        .sliders = {Percent(L_strength, 100), S(L_minimumBlack, 0, 2500, 1000, 100, Hundredths),
                    S(L_minimumWhite, 0, 2500, 1000, 100, Hundredths), Percent(L_thresholdRed, 50),
                    Percent(L_thresholdGreen, 50), Percent(L_thresholdBlue, 50)},
        .combos = {Combo(HistogramModeList, 0)}},
    /* 20 high key */ {.sliders = {S(L_correctionValue, 1, 10, 5, 1)}},
    /* 21 low key */ {.sliders = {S(L_correctionValue, 1, 10, 5, 1)}},
    /* 22 hue extraction */ {
        .sliders = {S(L_hue, 0, 360, 0, 30), Percent(L_saturation, 50), S(L_tolerance, 15, 255, 255, 15)}},
    /* 23 monotone */ {
        .sliders = {S(L_hue, -1, 360, -1, 30), Percent(L_saturation, 50), Percent(L_value, 50)},
        .combos = {Combo(ToneSourceList, 0)}},
    /* 24 duotone */ {
        .sliders = {S(L_hue1, 0, 360, 180, 30), S(L_hue2, 0, 360, 300, 30), Percent(L_saturation, 50),
                    Percent(L_concentration, 50), Percent(L_opacity, 100)}},
    /* 25 multitone */ {
        .sliders = {Colour(L_colorDialog, 0), Colour(L_colorDialog2, 255), Colour(L_colorDialog3, 65280),
                    Colour(L_colorDialog4, 65535), Colour(L_colorDialog5, 16711680), Colour(L_colorDialog6, 16711935),
                    Colour(L_colorDialog7, 16776960), Colour(L_colorDialog8, 16777215)},
        .combos = {Combo(ToneCountList, 0)},
        .checks = {C(L_retentionLuminance, Off)}},
    /* 26 rainbow tones */ {
        .sliders = {S(L_phase, -180, 180, 0, 30), Percent(L_saturation, 50), Percent(L_value, 50),
                    S(L_repetition, 1, 4, 3, 1), Percent(L_dose, 100)}},
    /* 27 metallic tone */ {
        .sliders = {Percent(L_brightness, 0), Percent(L_contrast, 50), Percent(L_saturation, 0),
                    S(L_repetition, 1, 8, 5, 1), Percent(L_dose, 30)}},
    /* 28 color substitution */ {
        .sliders = {S(L_tolerance, 0, 255, 30, 15), S(L_hue, -360, 360, 0, 30), Signed100(L_saturation),
                    Signed100(L_value)}},
    /* 29 channel substitution */ {
        .sliders = {Percent(L_dose, 100)},
        .combos = {Combo(SubstitutionChannelList, 0), Combo(SubstitutionChannelList, 3)}},
    /* 30 channel switching */ {.sliders = {Percent(L_dose, 100)}, .combos = {Combo(ChannelSwapList, 0)}},
    /* 31 channel mixer */ {
        .sliders = {S(L_outputRedRed, -200, 200, 100, 10), S(L_outputRedGreen, -200, 200, 0, 10),
                    S(L_outputRedBlue, -200, 200, 0, 10), S(L_outputGreenRed, -200, 200, 0, 10),
                    S(L_outputGreenGreen, -200, 200, 100, 10), S(L_outputGreenBlue, -200, 200, 0, 10),
                    S(L_outputBlueRed, -200, 200, 0, 10), S(L_outputBlueGreen, -200, 200, 0, 10),
                    S(L_outputBlueBlue, -200, 200, 100, 10)}},
    /* 32 binarization */ {
        .sliders = {S(L_threshold, 0, 256, 128, 16), Percent(L_noiseStrength, 0)},
        .combos = {Combo(DitherList, 0)}},
    /* 33 posterize */ {
        .sliders = {S(L_tone, 2, 16, 2, 1), S(L_threshold, 0, 256, 128, 16), Percent(L_noiseStrength, 0)},
        .combos = {Combo(DitherList, 0), Combo(ChannelList, 0)}},
    /* 34 white balance */ {.sliders = {S(L_levelPosition, 0, 255, 30, 15), Percent(L_dose, 100)}},
    /* 35 lens filters */ {
        .sliders = {S(L_hue, 0, 360, 300, 30), Percent(L_saturation, 100), Percent(L_value, 80), Percent(L_dose, 50)},
        .combos = {Combo(CompositingList, 18)},
        .checks = {C(L_retentionLuminance, Off), C(L_showColor, Off)}},
    /* 36 cross process */ {.sliders = {S(L_preset, 0, 5, 0, 1), Percent(L_dose, 100)}},
    /* 37 bleach bypass */ {.sliders = {S(L_gamma, 10, 200, 50, 10, Hundredths), Percent(L_dose, 70)}},
    /* 38 technicolor */ {
        .sliders = {S(L_color1Red, 0, 255, 253, 15), S(L_color1Green, 0, 255, 35, 15), S(L_color1Blue, 0, 255, 80, 15),
                    S(L_color2Red, 0, 255, 52, 15), S(L_color2Green, 0, 255, 250, 15),
                    S(L_color2Blue, 0, 255, 185, 15)}},
    /* 39 random color */ {.sliders = {Percent(L_opacity, 100), S(L_random, 0, 10000, 6900, 100)}},
    /* 40 RGB max min */ {.sliders = {Percent(L_dose, 100)}, .combos = {Combo(LayerList, 0)}},
    /* 41 extremely colorful */ {.sliders = {Percent(L_dose, 100)}},
    /* 42 vignette(adjustment) */ {
        .sliders = {Percent(L_ratio, 50), S(L_hue, -180, 180, 0, 30), Signed100(L_saturation), Signed100(L_value)}},
    /* 43 vignette(specified) */ {
        .sliders = {Percent(L_ratio, 50), S(L_hue, -1, 360, 0, 30), Percent(L_saturation, 100), Percent(L_value, 50)}},
    /* 44 vignette(gradient) */ {
        .sliders = {S(L_hueUpperLeft, 0, 360, 60, 30), S(L_hueUpperRight, 0, 360, 180, 30),
                    S(L_hueLowerLeft, 0, 360, 0, 30), S(L_hueLowerRight, 0, 360, 300, 30), Percent(L_saturation, 100),
                    Percent(L_value, 50), Percent(L_opacity, 100), S(L_random, 0, 10000, 0, 100)},
        .combos = {Combo(CompositingList, 17)}},
    /* 45 vignette(rainbow) */ {
        .sliders = {Percent(L_ratio, 50), S(L_phase, 0, 360, 0, 30), Percent(L_saturation, 70)}},
    /* 46 black & white */ {
        .sliders = {S(L_radius, 2, 8, 4, 1), Percent(L_hardlight, 50), Percent(L_screen, 50)}},
    /* 47 quick sketch */ {.sliders = {S(L_radius, 4, 64, 32, 4)}, .checks = {C(L_rgb, Off)}},
    /* 48 quick HDR */ {
        .sliders = {S(L_radius, 4, 64, 16, 4), Percent(L_dose, 100), S(L_overlay, 2, 10, 2, 1)},
        .checks = {C(L_brighteningCorrection, Off)}},
    /* 49 local contrast */ {
        .sliders = {S(L_radius, 8, 64, 16, 4), Percent(L_dose, 100), Percent(L_concentration, 100),
                    S(L_tone, 8, 128, 128, 8), Percent(L_noiseStrength, 0)}},
    /* 50 lighting compensation */ {.sliders = {S(L_radius, 15, 255, 255, 15), Percent(L_dose, 100)}},
    /* 51 HSV difference noise */ {
        .sliders = {S(L_hue1, -180, 180, -60, 30), Signed100(L_saturation1), S(L_value1, -100, 100, -30, 10),
                    S(L_hue2, -180, 180, 60, 30), Signed100(L_saturation2), S(L_value2, -100, 100, 30, 10),
                    S(L_repetition, 1, 10, 6, 1), Percent(L_dose, 100), Percent(L_random, 0)}},
    /* 52 blue sky */ {
        .sliders = {S(L_hue, 0, 360, 195, 15), Percent(L_saturation, 70), Percent(L_value, 80), Percent(L_dose, 100)}},
    /* 53 dusk */ {
        .sliders = {S(L_hue, 0, 360, 15, 15), Percent(L_saturation, 100), Percent(L_value, 50), Percent(L_dose, 100)}},
    /* 54 autumn season */ {.sliders = {Percent(L_dose, 100)}},
    /* 55 winter */ {.sliders = {Percent(L_dose, 100)}},
    /* 56 toy camera */ {
        .sliders = {OutOfFocus(1), FourCorners(70), Signed100(L_saturation), S(L_preset, 0, 5, 0, 1),
                    Percent(L_opacity, 100)}},
    /* 57 vintage */ {
        .sliders = {OutOfFocus(1), FourCorners(30), S(L_preset, 0, 5, 0, 1), Percent(L_opacity, 100)}},
    /* 58 retro */ {
        .sliders = {OutOfFocus(1), FourCorners(50), S(L_preset, 0, 5, 0, 1), Percent(L_opacity, 100)}},
    /* 59 nightmare */ {
        .sliders = {OutOfFocus(1), FourCorners(30), S(L_preset, 0, 5, 0, 1), Percent(L_opacity, 100)}},
    /* 60 decadent colors */ {
        .sliders = {OutOfFocus(1), FourCorners(50), S(L_preset, 0, 5, 0, 1), Percent(L_opacity, 100)}},
    /* 61 fluorescent color */ {.sliders = {Percent(L_dose, 100)}},
    /* 62 skin beautifying */ {
        .sliders = {Percent(L_brightness, 30), Percent(L_contrast, 30), Percent(L_saturation, 100),
                    S(L_repetition, 1, 7, 4, 1), Percent(L_dose, 30)}},
    /* 63 misregistration */ {
        .sliders = {S(L_horizontalRed, -10, 10, -5, 1), S(L_verticalRed, -10, 10, 0, 1),
                    S(L_horizontalGreen, -10, 10, 0, 1), S(L_verticalGreen, -10, 10, 0, 1),
                    S(L_horizontalBlue, -10, 10, 5, 1), S(L_verticalBlue, -10, 10, 0, 1), Percent(L_dose, 100)}},
    /* 64 analog */ {
        .sliders = {OutOfFocus(2), FourCorners(70), S(L_misalignment, 0, 8, 4, 1), Percent(L_diffusionLight, 50),
                    S(L_scanLine, 0, 4, 0, 1)}},
    /* 65 broken footage */ {
        .sliders = {OutOfFocus(2), FourCorners(70), S(L_misalignment, 0, 8, 8, 1), Percent(L_diffusionLight, 50),
                    Percent(L_strengthDistortion, 10), Percent(L_noiseStrength, 20)}},
    /* 66 old footage */ {
        .sliders = {S(L_numberOfLines, 1, 100, 10, 10), Percent(L_lineConcentration, 50),
                    Percent(L_pointConcentration, 70), Percent(L_dose, 100), Percent(L_random, 50)},
        .checks = {C(L_decadentColor, On)}},
    /* 67 old photographs */ {
        .sliders = {Percent(L_frameSize, 0), S(L_deterioration, 1, 6, 5, 1), S(L_hue, -1, 360, 30, 30),
                    Percent(L_saturation, 20), Percent(L_value, 50), Percent(L_random, 0)}},
    /* 68 ghost */ {
        .sliders = {OutOfFocus(0), FourCorners(20), S(L_misalignment, 0, 8, 1, 1), Percent(L_diffusionLight, 100),
                    S(L_gamma, 10, 200, 50, 10, Hundredths), Percent(L_contrast, 50)}},
    /* 69 hologram */ {
        .sliders = {OutOfFocus(2), FourCorners(100), S(L_misalignment, 0, 8, 4, 1), Percent(L_diffusionLight, 50),
                    Percent(L_distance, 50), S(L_hue, -1, 360, 180, 30)}},
    /* 70 night vision scope */ {
        .sliders = {OutOfFocus(2), FourCorners(100), S(L_misalignment, 0, 8, 4, 1), Percent(L_diffusionLight, 100),
                    Percent(L_noiseStrength, 10), S(L_hue, -1, 360, 120, 30), S(L_scanLine, 0, 4, 2, 1)}},
    /* 71 rainbow scan lines */ {
        .sliders = {Percent(L_sharpness, 50), S(L_smoothness, 0, 8, 1, 1), S(L_angle, -180, 180, 0, 45),
                    Percent(L_magnification, 30), S(L_phase, 0, 360, 0, 60), S(L_scanLine, 1, 4, 2, 1),
                    Percent(L_scanLineOpacity, 50)}},
    /* 72 thermography */ {.sliders = {S(L_smoothness, 1, 4, 2, 1)}},
    /* 73 black light */ {
        .sliders = {S(L_hue1, 0, 360, 240, 30), S(L_hue2, 0, 360, 90, 30), Percent(L_illuminance, 60)}},
};
// Fails the build when the number of rows differs from kColourEffectCount, so adding an effect
// means adding both a row and one to the count. Rows swapped in place keep the count and still
// pass.
static_assert(std::size(kColourSetups) == kColourEffectCount, "one setup row per colour adjustment effect");

}  // namespace kestrova
