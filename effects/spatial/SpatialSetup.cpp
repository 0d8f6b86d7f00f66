// The parameters of the 139 spatial filters, in effect-number order: sliders
// "label" minimum..maximum, default, step (flags); drop-down lists with their
// default item; check boxes with their default state. Most filters end with
// the compositing list that their final step blends the result by.

#include <iterator>

#include "effects/spatial/SpatialCategory.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
constexpr EffectSetup kSpatialSetups[] = {
    /* 0 unsharp mask */ {.sliders = {S(L_radius, 1, 255, 1, 8), S(L_dose, 0, 1000, 100, 100),
                                      S(L_threshold, 0, 255, 0, 15), S(L_upperLimit, 0, 255, 255, 15)},
                          .combos = {Combo(CompositingList, 0)},
                          .checks = {C(L_inversion, Off)}},
    /* 1 low frequency emphasis */
    {.sliders = {S(L_radius, 1, 8, 4, 1), S(L_dose, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0), Combo(LowPassKindList, 1)}},
    /* 2 blur */
    {.sliders = {S(L_radius, 1, 255, 1, 8), S(L_dose, 0, 100, 100, 10), S(L_threshold, 0, 255, 0, 15),
                 S(L_upperLimit, 0, 255, 255, 15)},
     .combos = {Combo(CompositingList, 0)}},
    /* 3 blur(RGB) */
    {.sliders = {S(L_red, 0, 64, 16, 4), S(L_green, 0, 64, 4, 4), S(L_blue, 0, 64, 32, 4)},
     .combos = {Combo(CompositingList, 0)}},
    /* 4 blur(YUV) */
    {.sliders = {S(L_luminance, 0, 64, 4, 4), S(L_differenceU, 0, 64, 64, 4), S(L_differenceV, 0, 64, 32, 4)},
     .combos = {Combo(CompositingList, 0)}},
    /* 5 blur(HSV) */
    {.sliders = {S(L_hue, 0, 64, 64, 4), S(L_saturation, 0, 64, 32, 4), S(L_value, 0, 64, 4, 4)},
     .combos = {Combo(CompositingList, 0)}},
    /* 6 blur(extraction) */
    {.sliders = {S(L_radius, 8, 64, 32, 4), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0), Combo(ColourExtractionList, 15)}},
    /* 7 blur(strabismus) */
    {.sliders = {S(L_radius, 1, 8, 6, 1), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 8 blur(lens) */
    {.sliders = {S(L_radius, 1, 32, 8, 4), S(L_dose, 0, 100, 100, 10), S(L_brightness, 0, 100, 50, 10),
                 S(L_opacityRange, 0, 100, 20, 10)},
     .combos = {Combo(CompositingList, 0), Combo(LensBlurShapeList, 0)}},
    /* 9 blur(direction) */
    {.sliders = {S(L_radius, 1, 100, 8, 8), S(L_dose, 0, 100, 100, 10), S(L_angle, -180, 180, 0, 15)},
     .combos = {Combo(CompositingList, 0)}},
    /* 10 blur(rotate) */
    {.sliders = {S(L_radius, 1, 100, 8, 8), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 11 blur(expansion) */
    {.sliders = {S(L_radius, 1, 100, 8, 8), S(L_dose, 0, 100, 100, 10), S(L_positionStart, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 12 blur(radial) */
    {.sliders = {S(L_radius, 1, 255, 128, 8), S(L_dose, 0, 100, 100, 10),
                 S(L_multiplier, 100, 800, 200, 100, Hundredths)},
     .combos = {Combo(CompositingList, 0)}},
    /* 13 blur(tilt shift) */
    {.sliders = {S(L_radius, 1, 255, 128, 8), S(L_dose, 0, 100, 100, 10),
                 S(L_multiplier, 100, 800, 100, 100, Hundredths), S(L_angle, -180, 180, 0, 15)},
     .combos = {Combo(CompositingList, 0)}},
    /* 14 blur(miniature) */
    {.sliders = {S(L_radius, 1, 255, 128, 8), S(L_dose, 0, 100, 100, 10),
                 S(L_multiplier, 100, 800, 200, 100, Hundredths)},
     .combos = {Combo(CompositingList, 0)}},
    /* 15 blur(gradient) */
    {.sliders = {S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0), Combo(GradientDirectionList, 3)}},
    /* 16 blur(fluctuation) */
    {.sliders = {S(L_smoothness, 4, 32, 16, 4), S(L_angle, -180, 180, -30, 15), S(L_strengthDistortion, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 17 blur(frosted glass) */
    {.sliders = {S(L_blur, 0, 100, 50, 10), S(L_strengthDistortion, 0, 100, 20, 10), S(L_wrinkleThickness, 1, 4, 1, 1),
                 S(L_wrinkleConcentration, 0, 100, 20, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 18 shake */
    {.sliders = {S(L_directionCount, 2, 8, 4, 1), S(L_distance, 0, 100, 50, 10), S(L_angle, -180, 180, 0, 15),
                 S(L_phase, -1, 360, -1, 60)}},
    /* 19 shake(direction) */
    {.sliders = {S(L_distance, 0, 100, 50, 10), S(L_angle, -180, 180, 0, 15), S(L_phase, -1, 360, -1, 60)},
     .checks = {C(L_fadeOut, Off)}},
    /* 20 shake(rotate) */ {.sliders = {S(L_distance, 0, 100, 50, 10), S(L_phase, -1, 360, -1, 60)}},
    /* 21 shake(expansion) */ {.sliders = {S(L_distance, 0, 100, 50, 10), S(L_phase, -1, 360, -1, 60)}},
    /* 22 orton */
    {.sliders = {S(L_radius, 4, 32, 16, 4), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_inversion, Off)}},
    /* 23 soft focus */
    {.sliders = {S(L_radius, 4, 32, 16, 4), S(L_dose, 0, 100, 60, 10), S(L_brightness, 0, 100, 50, 10),
                 S(L_hue, -1, 360, -1, 30)},
     .combos = {Combo(CompositingList, 0)}},
    /* 24 smoothing */
    {.sliders = {S(L_radius, 4, 32, 16, 4), S(L_detail, 4, 32, 16, 4), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_correctionStrong, Off)}},
    /* 25 recursive */
    {.sliders = {S(L_radius, 4, 64, 64, 4), S(L_levelPosition, 5, 50, 10, 5, Hundredths), S(L_repetition, 1, 5, 1, 1)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_onlyLuminance, Off)}},
    /* 26 bilateral */
    {.sliders = {S(L_radius, 1, 8, 4, 1), S(L_levelPosition, 0, 200, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 27 anisotropic diffusion */
    {.sliders = {S(L_repetition, 1, 10, 10, 1), S(L_levelPosition, 4, 64, 16, 4)},
     .combos = {Combo(CompositingList, 0)}},
    /* 28 smooth range adaptive */
    {.sliders = {S(L_radius, 1, 8, 8, 1), S(L_levelPosition, 8, 200, 48, 4), S(L_repetition, 1, 5, 1, 1)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_diagonalOnly, Off)}},
    /* 29 non local means */
    {.sliders = {S(L_range, 1, 7, 3, 1), S(L_dispersion, 0, 100, 30, 5)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_onlyLuminance, On)}},
    /* 30 fourier transform */
    {.sliders = {S(L_range, 0, 100, 90, 10), S(L_dose, 10, 100, 40, 10)}, .checks = {C(L_showSpectrum, Off)}},
    /* 31 warp sharp */
    {.sliders = {S(L_depth, 0, 256, 128, 16), S(L_blur, 1, 9, 3, 1), S(L_bump, 0, 256, 128, 16),
                 S(L_cubic, -50, 50, -6, 1)},
     .combos = {Combo(CompositingList, 0)}},
    /* 32 msharpen */
    {.sliders = {S(L_threshold, 0, 255, 15, 5), S(L_strength, 0, 255, 255, 15)}, .combos = {Combo(CompositingList, 0)}},
    /* 33 xsharpen */
    {.sliders = {S(L_threshold, 0, 255, 60, 5), S(L_strength, 0, 255, 255, 15)}, .combos = {Combo(CompositingList, 0)}},
    /* 34 moving average */
    {.sliders = {S(L_radius, 1, 64, 4, 4), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 35 gaussian */
    {.sliders = {S(L_radius, 0, 800, 400, 100, Hundredths), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 36 minimum */
    {.sliders = {S(L_radius, 0, 8, 4, 1), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 37 maximum */
    {.sliders = {S(L_radius, 0, 8, 4, 1), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 38 median */
    {.sliders = {S(L_radius, 1, 8, 4, 1), S(L_dose, 0, 100, 100, 10), S(L_rank, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 39 mode value */
    {.sliders = {S(L_radius, 1, 8, 4, 1), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 40 KUWAHARA */
    {.sliders = {S(L_radius, 2, 8, 4, 1), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 41 extraction */
    {.sliders = {S(L_radius, 2, 7, 7, 1), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0), Combo(ExtractionCriterionList, 0), Combo(NeighbourhoodShapeList, 0)},
     .checks = {C(L_invertSelect, On), C(L_sprayEffect, Off)}},
    /* 42 SNN */
    {.sliders = {S(L_radius, 1, 8, 4, 1), S(L_dose, 0, 100, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 43 shock */
    {.sliders = {S(L_smoothness, 0, 8, 4, 1), S(L_repetition, 2, 8, 8, 1), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 44 xsharpenex */
    {.sliders = {S(L_radius, 1, 7, 7, 1), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_rgb, Off)}},
    /* 45 FDOG */
    {.sliders = {S(L_radius, 1, 5, 3, 1), S(L_smoothness, 5, 20, 10, 1), S(L_sharpness, 0, 100, 0, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 46 linify */
    {.sliders = {S(L_radius, 10, 100, 30, 10), S(L_directionCount, 3, 18, 3, 1), S(L_concentration, 0, 100, 100, 10),
                 S(L_colorFade, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 47 distance transformation */
    {.sliders = {S(L_interval, 1, 8, 3, 1)}, .combos = {Combo(CompositingList, 0)}, .checks = {C(L_inversion, Off)}},
    /* 48 carve face */
    {.sliders = {S(L_radius, 2, 7, 7, 1), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0), Combo(CarveKindList, 0)}},
    /* 49 relief */
    {.sliders = {S(L_radius, 0, 8, 2, 1), S(L_dose, 0, 800, 100, 100), S(L_angle, 0, 360, 135, 45),
                 S(L_shadow, 0, 100, 100, 10), S(L_highlight, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 18)}},
    /* 50 polyline */
    {.sliders = {S(L_threshold, 0, 255, 200, 5), S(L_interval, 10, 100, 10, 10), S(L_length, 10, 100, 20, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 51 polycurve */
    {.sliders = {S(L_threshold, 0, 255, 200, 5), S(L_lengthMinimum, 8, 64, 8, 8), S(L_lengthMaximum, 8, 64, 64, 8)},
     .combos = {Combo(CompositingList, 0)}},
    /* 52 CANNY */
    {.sliders = {S(L_smoothness, 2, 8, 2, 1), S(L_thresholdMinimum, 5, 255, 30, 5),
                 S(L_thresholdMaximum, 5, 255, 50, 5), S(L_thresholdSolidBlack, 0, 255, 0, 15),
                 S(L_thickness, 0, 2, 0, 1)},
     .combos = {Combo(CompositingList, 0)}},
    /* 53 ink brush */
    {.sliders = {S(L_outlineThickness, 1, 8, 4, 1), S(L_outlineStrength, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 54 pencil and brush */
    {.sliders = {S(L_outlineThickness, 1, 3, 2, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_brushConcentration, 0, 100, 60, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_blackSolid, On)}},
    /* 55 wavy line brush */
    {.sliders = {S(L_brushSize, 8, 16, 8, 1), S(L_tone, 2, 8, 4, 1), S(L_border, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 56 binary(mosaic) */
    {.sliders = {S(L_thickness, 2, 16, 4, 1), S(L_outlineStrength, 0, 20, 10, 1)},
     .combos = {Combo(CompositingList, 0)}},
    /* 57 binary(halftone dots) */
    {.sliders = {S(L_outlineRadius, 4, 64, 32, 4), S(L_outlineStrength, 0, 100, 20, 10), S(L_thickness, 1, 4, 4, 1)},
     .combos = {Combo(CompositingList, 0)}},
    /* 58 binary(pointillism) */
    {.sliders = {S(L_outlineRadius, 4, 64, 32, 4), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_outlineThreshold, 0, 255, 165, 15)},
     .combos = {Combo(CompositingList, 0)}},
    /* 59 binary(trace) */
    {.sliders = {S(L_outlineThickness, 2, 7, 5, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_colorFade, 0, 64, 0, 4)},
     .combos = {Combo(CompositingList, 0), Combo(TraceOperatorList, 2)},
     .checks = {C(L_fill, Off), C(L_inversion, Off)}},
    /* 60 opening */
    {.sliders = {S(L_repetition, 1, 8, 4, 1), S(L_dose, 0, 100, 100, 10), S(L_multiplier, 1, 10, 1, 1)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_topHat, Off)}},
    /* 61 closing */
    {.sliders = {S(L_repetition, 1, 8, 4, 1), S(L_dose, 0, 100, 100, 10), S(L_multiplier, 1, 10, 1, 1)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_blackHat, Off)}},
    /* 62 thinning */ {.sliders = {S(L_repetition, 1, 10, 1, 1)}, .combos = {Combo(CompositingList, 0)}},
    /* 63 difference(gaussian) */
    {.sliders = {S(L_radius1, 0, 64, 16, 4), S(L_radius2, 0, 64, 32, 4), S(L_multiplier, 1, 20, 10, 1)},
     .combos = {Combo(CompositingList, 0)}},
    /* 64 difference(bilateral) */
    {.sliders = {S(L_radius1, 1, 8, 2, 1), S(L_radius2, 1, 8, 4, 1), S(L_levelPosition, 0, 200, 100, 10),
                 S(L_multiplier, 1, 40, 20, 1)},
     .combos = {Combo(CompositingList, 0)}},
    /* 65 difference(max and min */
    {.sliders = {S(L_radius, 1, 8, 4, 1), S(L_rank1, 0, 100, 25, 5), S(L_rank2, 0, 100, 75, 5),
                 S(L_multiplier, 1, 10, 5, 1)},
     .combos = {Combo(CompositingList, 0)}},
    /* 66 average difference */
    {.sliders = {S(L_radius, 1, 8, 4, 1), S(L_dose, 0, 200, 100, 10)}, .combos = {Combo(CompositingList, 0)}},
    /* 67 GABOR */
    {.sliders = {S(L_radius, 2, 8, 4, 1), S(L_angle, -180, 180, 0, 15), S(L_phase, -180, 180, 0, 15)},
     .combos = {Combo(CompositingList, 0)}},
    /* 68 high pass */
    {.sliders = {S(L_radius, 1, 100, 32, 4), S(L_dose, 0, 1000, 100, 100), S(L_threshold, 1, 255, 255, 15)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_achromaticColor, Off)}},
    /* 69 XDOG */
    {.sliders = {S(L_radius1, 0, 64, 4, 4), S(L_radius2, 0, 64, 8, 4),
                 S(L_sharpness, 0, 10000, 10000, 1000, Hundredths), S(L_threshold, 0, 100, 0, 10, Hundredths),
                 S(L_concentration, 0, 2000, 1000, 100, Hundredths)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_achromaticColor, On)}},
    /* 70 local binary pattern */
    {.sliders = {S(L_radius, 1, 8, 1, 1), S(L_smoothness, 0, 8, 0, 1)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_achromaticColor, On), C(L_noiseAddition, Off)}},
    /* 71 contour detection */
    {.sliders = {S(L_radius, 1, 8, 1, 1), S(L_dose, 0, 800, 100, 100), S(L_smoothness, 0, 8, 0, 1),
                 S(L_saturation, -100, 100, 0, 10), S(L_opacity, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0), Combo(EdgeOperatorList, 0), Combo(LevelChannelList, 0)},
     .checks = {C(L_inversion, Off), C(L_useOriginalColor, Off)}},
    /* 72 contour relief */
    {.sliders = {S(L_radius, 0, 8, 4, 1), S(L_dose, 0, 1000, 100, 100), S(L_hue, -1, 360, -1, 30),
                 S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 73 contour irregularities */
    {.sliders = {S(L_smoothness, 1, 8, 2, 1), S(L_outlineStrength, 0, 100, 100, 10), S(L_angle, 0, 360, 315, 15),
                 S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_noiseAddition, Off)}},
    /* 74 contour trace */
    {.sliders = {S(L_threshold, 0, 255, 128, 16)}, .combos = {Combo(ThresholdSideList, 0), Combo(ConnectivityList, 0)}},
    /* 75 contour fulgore */
    {.sliders = {S(L_radius, 1, 16, 8, 1), S(L_dose, 0, 100, 20, 10), S(L_hue, -1, 360, -1, 30)}},
    /* 76 contour color */
    {.sliders = {S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_vividness, -100, 100, 0, 10),
                 S(L_hue, -180, 180, 0, 30), S(L_saturation, -100, 100, 0, 10), S(L_value, -100, 100, 0, 10),
                 S(L_shadow, -100, 100, 0, 10), S(L_highlight, -100, 100, 0, 10)}},
    /* 77 noise(ghost) */ {.sliders = {S(L_horizontal, 0, 100, 10, 10), S(L_opacity, 0, 100, 50, 10)}},
    /* 78 noise(jitter) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 100, 10), S(L_misalignment, 0, 8, 8, 1), S(L_random, 0, 100, 50, 10)}},
    /* 79 noise(glitch) */
    {.sliders = {S(L_division, 10, 100, 50, 10), S(L_frequencyOccurrence, 0, 100, 50, 10),
                 S(L_gapHorizontal, 0, 100, 10, 10), S(L_colorFade, 0, 100, 50, 10), S(L_misalignment, 0, 8, 4, 1),
                 S(L_random, 0, 100, 50, 10)}},
    /* 80 noise(block) */ {.sliders = {S(L_frequencyOccurrence, 0, 100, 70, 10), S(L_random, 0, 100, 50, 10)}},
    /* 81 noise(DCT) */ {.sliders = {S(L_removalFactor, 0, 100, 20, 10)}, .checks = {C(L_showDCT, Off)}},
    /* 82 noise(rainbow) */ {.sliders = {S(L_interval, 4, 64, 32, 4), S(L_dose, 0, 100, 20, 10)}},
    /* 83 noise(speckle) */
    {.sliders = {S(L_thickness, 0, 2, 1, 1), S(L_frequencyOccurrence, 0, 10, 5, 1), S(L_dose, 0, 100, 50, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 84 noise(scratch) */
    {.sliders = {S(L_numberOfLines, 0, 100, 50, 10), S(L_length, 0, 100, 100, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 40, 10)},
     .checks = {C(L_inversion, Off)}},
    /* 85 noise(harftone) */
    {.sliders = {S(L_size, 4, 8, 6, 1), S(L_angle, 0, 90, 45, 5), S(L_opacity, 0, 100, 50, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(HalftonePointList, 0)}},
    /* 86 image stabilization */
    {.sliders = {S(L_radius, 1, 100, 8, 8), S(L_dose, 0, 800, 100, 100), S(L_angle, -180, 180, 0, 15)}},
    /* 87 scan line removal */
    {.sliders = {S(L_dose, 0, 100, 100, 10)}, .checks = {C(L_oddNumberLine, On), C(L_interpolation, On)}},
    /* 88 jaggy reduction */ {.sliders = {S(L_repetition, 1, 10, 10, 1), S(L_threshold, 0, 255, 90, 15)}},
    /* 89 JPEG noise reduction */ {.sliders = {S(L_blockNR, 0, 100, 100, 10), S(L_mosquitoNR, 0, 100, 100, 10)}},
    /* 90 contour(cracking) */
    {.sliders = {S(L_octave, 1, 4, 2, 1), S(L_frequency, 100, 1000, 300, 100, Hundredths),
                 S(L_outlineStrength, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_contourOnly, On), C(L_smudgeEffect, On)}},
    /* 91 contour(metal plate) */
    {.sliders = {S(L_radius, 1, 4, 2, 1), S(L_reflectance, 0, 100, 50, 10), S(L_outlineStrength, 0, 100, 50, 10)}},
    /* 92 contour(golden gel) */
    {.sliders = {S(L_radius, 2, 8, 4, 1), S(L_dose, 0, 100, 20, 10), S(L_hue, -1, 360, 60, 30),
                 S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 30, 10)}},
    /* 93 contour(gullet hole) */
    {.sliders = {S(L_outlineRadius, 4, 16, 8, 1), S(L_outlineStrength, 0, 100, 100, 10),
                 S(L_frequency, 100, 1000, 800, 100, Hundredths)},
     .combos = {Combo(BackgroundTextureList, 0), Combo(BackgroundTextureList, 7)}},
    /* 94 contour(lava) */
    {.sliders = {S(L_frequency, 100, 1000, 1000, 100, Hundredths), S(L_opacity, 0, 100, 30, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 95 contour(corrosion) */
    {.sliders = {S(L_outlineRadius, 4, 16, 8, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_smoothness, 4, 16, 8, 1),
                 S(L_phase, -180, 180, 0, 30), S(L_saturation, -100, 100, 0, 10), S(L_density, 0, 100, 50, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 96 contour(red rust) */
    {.sliders = {S(L_outlineRadius, 4, 16, 8, 1), S(L_outlineStrength, 0, 100, 20, 10),
                 S(L_frequency, 100, 1000, 500, 100, Hundredths)}},
    /* 97 contour(lawn) */
    {.sliders = {S(L_outlineThickness, 2, 8, 8, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_hue, -1, 360, 90, 30),
                 S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10)}},
    /* 98 contour(blackboard) */ {.sliders = {S(L_outlineThickness, 2, 8, 5, 1), S(L_threshold, 5, 255, 215, 5)}},
    /* 99 contour(sand painting) */
    {.sliders = {S(L_outlineThickness, 4, 8, 6, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_hue, -1, 360, 45, 30),
                 S(L_saturation, 0, 100, 40, 10), S(L_value, 0, 100, 40, 10)}},
    /* 100 contour(iron sand) */ {.sliders = {S(L_outlineThickness, 4, 8, 6, 1), S(L_outlineStrength, 0, 100, 50, 10)}},
    /* 101 contour(wood block) */
    {.sliders = {S(L_outlineThickness, 4, 8, 6, 1), S(L_threshold, 5, 255, 215, 5), S(L_opacity, 0, 100, 50, 10)}},
    /* 102 contour(rust) */
    {.sliders = {S(L_outlineThickness, 1, 4, 2, 1), S(L_outlineStrength, 0, 100, 100, 10), S(L_hue, -1, 360, 15, 30),
                 S(L_saturation, 0, 100, 40, 10), S(L_value, 0, 100, 50, 10)}},
    /* 103 contour(blue print) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_interval, 16, 64, 32, 4), S(L_hue, -1, 360, 210, 30),
                 S(L_saturation, 0, 100, 50, 10)}},
    /* 104 contour(spray) */
    {.sliders = {S(L_outlineRadius, 16, 64, 32, 4), S(L_outlineStrength, 0, 100, 100, 10), S(L_hue, 0, 360, 0, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10)}},
    /* 105 contour(electric lights) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_size, 32, 64, 48, 4), S(L_colorFade, 0, 64, 16, 4),
                 S(L_illuminance, 0, 100, 100, 10), S(L_opacity, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, On)}},
    /* 106 contour(electric) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_size, 100, 400, 200, 10), S(L_scattering, 10, 100, 100, 10),
                 S(L_interval, 16, 64, 32, 4), S(L_colorFade, 0, 64, 0, 4), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, On)}},
    /* 107 contour(lightning) */
    {.sliders = {S(L_octave, 1, 4, 2, 1), S(L_frequency, 100, 1000, 500, 100, Hundredths),
                 S(L_outlineStrength, 0, 100, 50, 10), S(L_hue, -1, 360, 210, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, Off)}},
    /* 108 contour(spark) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_size, 100, 200, 150, 10), S(L_scattering, 10, 50, 30, 10),
                 S(L_interval, 16, 32, 16, 4), S(L_illuminance, 0, 100, 70, 10), S(L_hue, -1, 360, 210, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, On)}},
    /* 109 contour(scorched earth) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_bgLightness, 0, 100, 100, 10), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, On)}},
    /* 110 contour(flame) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_bgLightness, 0, 100, 100, 10), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, On)}},
    /* 111 contour(cloud pattern) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_repetition, 1, 10, 6, 1), S(L_smoothness, 16, 64, 24, 8),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, Off), C(L_rainbowColor, Off)}},
    /* 112 contour(glitter) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_size, 10, 100, 30, 10), S(L_hue, -1, 360, -1, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0), Combo(GlitterShapeList, 0)},
     .checks = {C(L_showContour, On), C(L_rainbowColor, On)}},
    /* 113 contour(defocus) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_size, 10, 100, 20, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0), Combo(DefocusShapeList, 0)},
     .checks = {C(L_showContour, Off)}},
    /* 114 contour(symbol) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_size, 20, 100, 20, 10), S(L_hue, -1, 360, -1, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, Off), C(L_drawBackgroundColor, On)}},
    /* 115 contour(connect lines) */
    {.sliders = {S(L_outlineStrength, 0, 100, 30, 10), S(L_interval, 30, 200, 30, 10), S(L_thickness, 5, 20, 10, 5),
                 S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_showContour, Off)}},
    /* 116 contour(chandelier) */
    {.sliders = {S(L_outlineStrength, 0, 100, 80, 10), S(L_brushSize, 8, 16, 16, 1),
                 S(L_brushConcentration, 0, 100, 100, 10), S(L_saturation, -100, 100, -70, 10),
                 S(L_bgBlur, 8, 64, 32, 4)}},
    /* 117 contour(ink stains) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_brushSize, 32, 64, 48, 4),
                 S(L_frequencyOccurrence, 10, 100, 100, 10), S(L_opacity, 0, 100, 30, 10), S(L_colorFade, 0, 64, 8, 4),
                 S(L_random, 0, 100, 0, 10)}},
    /* 118 contour(pattern paving) */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_brushSize, 32, 64, 64, 4),
                 S(L_frequencyOccurrence, 10, 100, 100, 10)},
     .combos = {Combo(BackgroundTextureList, 6), Combo(PavingStyleList, 0)},
     .checks = {C(L_selectBackground, On)}},
    /* 119 contour(black thread) */
    {.sliders = {S(L_outlineRadius, 2, 7, 7, 1), S(L_outlineStrength, 0, 100, 30, 10), S(L_shadowSize, 1, 8, 6, 1),
                 S(L_strengthDistortion, 0, 100, 10, 10), S(L_bgLightness, 0, 100, 50, 10)},
     .checks = {C(L_coloring, On)}},
    /* 120 contour(mercury) */ {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_reflectance, 0, 100, 100, 10)}},
    /* 121 contour(colored pencils) */
    {.sliders = {S(L_outlineThickness, 2, 5, 3, 1), S(L_outlineStrength, 0, 100, 30, 10)},
     .combos = {Combo(BrushTypeList, 2)}},
    /* 122 contour(water based pen) */
    {.sliders = {S(L_outlineThickness, 1, 5, 3, 1), S(L_outlineStrength, 0, 100, 50, 10)},
     .combos = {Combo(BrushTypeList, 2)}},
    /* 123 contour(crayon) */
    {.sliders = {S(L_outlineThickness, 1, 5, 1, 1), S(L_outlineStrength, 0, 100, 50, 10)},
     .combos = {Combo(BrushTypeList, 2)}},
    /* 124 contour(rainbow brush) */
    {.sliders = {S(L_brushLength, 32, 64, 48, 4), S(L_brushSize, 1, 8, 4, 1), S(L_threshold, 10, 100, 50, 10),
                 S(L_colorFade, 0, 64, 48, 4)}},
    /* 125 contour(water color brush) */
    {.sliders = {S(L_outlineRadius, 8, 64, 16, 4), S(L_outlineStrength, 0, 100, 20, 10),
                 S(L_sharpness, 0, 100, 50, 10)}},
    /* 126 contour(wet brush) */ {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 90, 10)}},
    /* 127 contour(dry brush) */ {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 50, 10)}},
    /* 128 contour(paint) */
    {.sliders = {S(L_outlineRadius, 32, 96, 64, 8), S(L_opacity, 0, 100, 50, 10), S(L_sharpness, 0, 100, 50, 10)}},
    /* 129 contour(brush stroke) */
    {.sliders = {S(L_brushSize, 16, 64, 32, 4), S(L_threshold, 10, 100, 50, 10), S(L_interval, 1, 32, 1, 1),
                 S(L_colorFade, 0, 64, 8, 4)},
     .combos = {Combo(StrokeColourSourceList, 4), Combo(StrokeKindList, 0), Combo(StrokeDirectionList, 12)},
     .checks = {C(L_showContour, On)}},
    /* 130 contour(adaptive mosaic) */
    {.sliders = {S(L_outlineRadius, 4, 64, 16, 4), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_outlineThreshold, 0, 255, 165, 15), S(L_size, 8, 16, 12, 1)},
     .combos = {Combo(MosaicShapeList, 0)}},
    /* 131 contour(tile) */
    {.sliders = {S(L_outlineRadius, 4, 64, 16, 4), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_outlineThreshold, 0, 255, 165, 15), S(L_size, 4, 8, 6, 1)}},
    /* 132 contour(stone grains) */
    {.sliders = {S(L_outlineRadius, 4, 64, 16, 4), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_outlineThreshold, 0, 255, 165, 15), S(L_size, 4, 7, 5, 1)}},
    /* 133 shine(emboss) */
    {.sliders = {S(L_outlineThickness, 4, 8, 6, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_illuminance, 0, 100, 50, 10), S(L_hue1, 0, 360, 60, 30), S(L_hue2, 0, 360, 180, 30)},
     .combos = {Combo(CompositingList, 0)}},
    /* 134 shine(neon tube) */
    {.sliders = {S(L_outlineThickness, 2, 7, 7, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_illuminance, 0, 100, 50, 10), S(L_saturation, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 135 shine(X lines) */
    {.sliders = {S(L_outlineThickness, 2, 7, 5, 1), S(L_outlineStrength, 0, 100, 30, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_illuminance, 0, 100, 70, 10), S(L_saturation, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 136 shine(HV lines) */
    {.sliders = {S(L_outlineThickness, 2, 7, 5, 1), S(L_outlineStrength, 0, 100, 20, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_illuminance, 0, 100, 70, 10), S(L_saturation, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 137 shine(PATON) */
    {.sliders = {S(L_outlineThickness, 2, 7, 5, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_illuminance, 0, 100, 70, 10), S(L_saturation, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 138 shine(VANDERBRUG) */
    {.sliders = {S(L_outlineThickness, 2, 7, 5, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_illuminance, 0, 100, 70, 10), S(L_saturation, 0, 100, 100, 10)},
     .combos = {Combo(CompositingList, 0)}},
};
// This count check ties the table to the size of spatialRecipe's table. Adding an effect therefore
// needs both a row here and a larger kSpatialEffectCount, but a recipe family that has no entry
// for it still compiles. The ranges also feed recipe arithmetic. For 130 adaptive mosaic, size
// 8..16 gives quadtree cells from 32..64 down to max(size/4, 2) = 2..4 (default 12: 48 down to 3).
// For 121 coloured pencils, thickness 3 and strength 30 give 20-pixel strokes at threshold 20 +
// 2*70 = 160.
static_assert(std::size(kSpatialSetups) == kSpatialEffectCount, "one setup row per spatial filter");

}  // namespace kestrova
