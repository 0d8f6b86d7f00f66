// The parameters of the 80 transparency effects, in effect-number order:
// sliders "label" minimum..maximum, default, step (flags); drop-down lists
// with their default item; check boxes with their default state. The cut-out
// objects and frames end with the "opacity" slider and the "overlapping
// original" box their last step blends by; the inserted materials end with
// the compositing list.

#include <iterator>

#include "effects/transparency/TransparencyCategory.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
// No row carries its effect number, so position alone places it. The recipes rescale some values,
// so these ranges set their steps' inputs. Splash's threshold is 256 minus "densely packed": 64 at
// blood splatter's default 192 and 21 at water splash's 235. The fence doubles
// "division(vertical)", so 2 gives 4 rails. Patterned paving's default "frequency occurrence" of
// 100 reaches PavingMode's 50, so it lays long strokes. Neon circuit multiplies its 1..10 by 10.
// Cutting's pieces run from half of "size" to "size", 24 to 48 at the default 48. Cutting and
// paving have no compositing list because they skip closeInsert.
constexpr EffectSetup kTransparencySetups[] = {
    /* 0 transparent(background) */
    {.sliders = {S(L_hue, -180, 180, 0, 30), S(L_saturation, -100, 100, 0, 10), S(L_value, -100, 100, 0, 10),
                 S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(BackgroundTextureList, 0)}},
    /* 1 transparent(bevel) */
    {.sliders = {S(L_range, 1, 30, 2, 1), S(L_opacity, 0, 800, 100, 10), S(L_angle, 0, 360, 135, 15)},
     .checks = {C(L_inside, Off)}},
    /* 2 transparent(shadow) */
    {.sliders = {S(L_range, 1, 30, 2, 1), S(L_opacity, 0, 800, 100, 10), S(L_division, 0, 7, 0, 1),
                 S(L_distance, 0, 100, 5, 10), S(L_angle, 0, 360, 135, 15)},
     .checks = {C(L_inside, Off)}},
    /* 3 transparent(glow) */
    {.sliders = {S(L_range, 1, 30, 10, 1), S(L_opacity, 0, 800, 200, 10), S(L_division, 0, 7, 0, 1),
                 S(L_brightness, 0, 400, 200, 10)},
     .checks = {C(L_inside, Off)}},
    /* 4 transparent(coloring) */
    {.sliders = {S(L_range, 1, 30, 10, 1), S(L_opacity, 0, 800, 200, 10), S(L_division, 0, 7, 0, 1),
                 S(L_hue, -1, 360, 0, 30), S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10)},
     .checks = {C(L_inside, Off)}},
    /* 5 transparent(calculation) */
    {.sliders = {S(L_additive, -255, 255, 0, 15), S(L_multiplier, 1, 255, 1, 15), S(L_division, 1, 256, 1, 16),
                 S(L_remainderOfDivision, 1, 256, 256, 16), S(L_bitShift, -7, 7, 0, 1), S(L_bitRotate, -7, 7, 0, 1),
                 S(L_logicalOr, 0, 255, 0, 15), S(L_logicalAnd, 0, 255, 255, 15),
                 S(L_exclusiveLogicalOr, 0, 255, 0, 15), S(L_comparisonMaximum, 0, 255, 0, 15),
                 S(L_comparisonMinimum, 0, 255, 255, 15)},
     .checks = {C(L_inversionBit, Off)}},
    /* 6 transparent(gradation) */
    {.sliders = {S(L_ratio, 0, 100, 50, 10), S(L_division, 1, 36, 1, 1), S(L_waveforms, 1, 36, 3, 1),
                 S(L_angle, -180, 180, 0, 15)},
     .combos = {Combo(GradationFormList, 0)}},
    /* 7 transparent(scanning) */
    {.sliders = {S(L_width, 1, 32, 4, 1), S(L_interval, 1, 32, 4, 1)}, .combos = {Combo(ScanPatternList, 0)}},
    /* 8 erase(brush strokes) */
    {.sliders = {S(L_range, 10, 50, 32, 1), S(L_smoothness, 0, 64, 32, 8), S(L_random, 0, 10000, 9900, 100)},
     .combos = {Combo(StrokeKindList, 0), Combo(StrokeDirectionList, 13)},
     .checks = {C(L_inversion, On)}},
    /* 9 erase(cloud) */
    {.sliders = {S(L_arrangement, 10, 40, 30, 5), S(L_size, 10, 50, 35, 5), S(L_angle, -180, 180, 0, 15),
                 S(L_random, 0, 100, 42, 10)},
     .checks = {C(L_inversion, On)}},
    /* 10 erase(splash) */
    {.sliders = {S(L_range, 10, 100, 80, 10), S(L_denselyPacked, 135, 255, 195, 15), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_inversion, On)}},
    /* 11 erase(peeling) */
    {.sliders = {S(L_threshold, 0, 255, 210, 15), S(L_random, 0, 100, 50, 10)}},
    /* 12 erase(contour) */
    {.sliders = {S(L_outlineThickness, 2, 8, 4, 1), S(L_threshold, 16, 240, 128, 16), S(L_smoothness, 0, 16, 4, 1)},
     .checks = {C(L_inversion, Off)}},
    /* 13 plain weave */
    {.sliders = {S(L_thickness, 10, 100, 30, 10), S(L_interval, 0, 100, 30, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 14 contour(black thread) */
    {.sliders = {S(L_outlineRadius, 2, 7, 7, 1), S(L_outlineStrength, 0, 100, 30, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_strengthDistortion, 0, 100, 10, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 15 contour(mercury) */
    {.sliders = {S(L_outlineRadius, 2, 7, 7, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 16 contour(embroidery) */
    {.sliders = {S(L_outlineRadius, 2, 7, 7, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 17 voronoi(embroidery) */
    {.sliders = {S(L_brushSize, 8, 16, 10, 1), S(L_interval, 4, 32, 16, 4), S(L_concentration, 0, 100, 100, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(VoronoiDistanceList, 2)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 18 voronoi(metal) */
    {.sliders = {S(L_motherScore, 100, 1000, 100, 100), S(L_thickness, 2, 4, 2, 1), S(L_smoothness, 0, 100, 20, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(VoronoiDistanceList, 0)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 19 Suitable glass wire */
    {.sliders = {S(L_size, 16, 32, 24, 4), S(L_opacity, 0, 100, 100, 10)}, .checks = {C(L_overlappingOriginal, Off)}},
    /* 20 corrugated box packing */
    {.sliders = {S(L_size, 32, 64, 48, 4), S(L_colorFade, 0, 64, 0, 4), S(L_strengthDistortion, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 21 Polygonal tiling */
    {.sliders = {S(L_division, 4, 32, 8, 4), S(L_thickness, 0, 4, 2, 1), S(L_hue, -1, 360, 0, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .combos = {Combo(GlassPavingList, 0)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 22 postage stamps */
    {.sliders = {S(L_division, 5, 20, 10, 1), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 23 frame */
    {.sliders = {S(L_frameSize, 0, 100, 30, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 24 frame(texture) */
    {.sliders = {S(L_frameSize, 0, 100, 30, 10), S(L_opacity, 0, 100, 100, 10)},
     .combos = {Combo(BackgroundTextureList, 0)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 25 frame(mirror)) */
    {.sliders = {S(L_frameSize, 0, 100, 30, 10), S(L_division, 4, 32, 8, 4), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 26 frame(bevel) */
    {.sliders = {S(L_frameSize, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 27 frame(brick) */
    {.sliders = {S(L_horizontal, 8, 64, 64, 4), S(L_vertical, 8, 64, 40, 4), S(L_hue, -1, 360, 15, 15),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 28 ice ball */
    {.sliders = {S(L_size, 10, 200, 70, 10), S(L_repetition, 1, 8, 6, 1), S(L_hue, -1, 360, 210, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 70, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CellDistanceList, 0), Combo(CellFeatureList, 2)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 29 water polo */
    {.sliders = {S(L_size, 10, 200, 70, 10), S(L_hue, -1, 360, 210, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 30 rock ball */
    {.sliders = {S(L_size, 10, 200, 70, 10), S(L_frequency, 100, 1000, 900, 100, Hundredths), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 30, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CellDistanceList, 1), Combo(CellFeatureList, 1)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 31 crystal ball */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off), C(L_transparentCenter, Off)}},
    /* 32 jewelry */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_divisionAngle, 3, 36, 6, 3), S(L_divisionDistance, 1, 36, 6, 3),
                 S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 33 coin */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_outlineStrength, 0, 100, 50, 10), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 20, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 34 curtain */
    {.sliders = {S(L_division, 2, 20, 11, 1), S(L_ratioOpenClose, 0, 100, 50, 10),
                 S(L_distortionLeft, -100, 100, -10, 10), S(L_distortionRight, -100, 100, 10, 10),
                 S(L_hue, -1, 360, 0, 30), S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 35 fence */
    {.sliders = {S(L_divisionHorizontal, 2, 16, 7, 1), S(L_divisionVertical, 2, 8, 2, 1), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 36 loupe */
    {.sliders = {S(L_size, 10, 100, 50, 10), S(L_thickness, 5, 50, 15, 5), S(L_length, 10, 100, 60, 10),
                 S(L_angle, 0, 360, 135, 45), S(L_magnification, 100, 800, 200, 100, Hundredths),
                 S(L_hue, -1, 360, 0, 30), S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off), C(L_interpolation, On)}},
    /* 37 pipe */
    {.sliders = {S(L_division, 1, 16, 4, 4), S(L_interval, 0, 50, 20, 10), S(L_angle, -180, 180, 0, 15),
                 S(L_position, -50, 50, 0, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 38 blind curtains */
    {.sliders = {S(L_division, 1, 16, 4, 4), S(L_ratioOpenClose, 10, 100, 30, 10), S(L_reflectance, 0, 100, 0, 10),
                 S(L_vertical, 0, 100, 30, 10), S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 50, 10),
                 S(L_value, 0, 100, 70, 10), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 39 masking tape */
    {.sliders = {S(L_length, 10, 100, 50, 10), S(L_thickness, 10, 100, 20, 10), S(L_angle, -180, 180, 0, 15),
                 S(L_hue, -1, 360, 50, 30), S(L_saturation, 0, 100, 60, 10), S(L_value, 0, 100, 90, 10),
                 S(L_opacity, 0, 100, 90, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 40 compact disc */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_phase, 0, 180, 0, 30), S(L_hue, -1, 360, -1, 30),
                 S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 41 sphere */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_ratio, 0, 100, 50, 10), S(L_illuminance, 0, 100, 80, 10),
                 S(L_reflectance, 0, 100, 80, 10), S(L_numberOfLines, 4, 10, 4, 1), S(L_hue, -1, 360, -1, 30),
                 S(L_saturation, 0, 100, 30, 10), S(L_value, 0, 100, 60, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 10000, 2500, 100)},
     .checks = {C(L_overlappingOriginal, Off), C(L_reflectionMapping, On)}},
    /* 42 planet */
    {.sliders = {S(L_size, 10, 100, 50, 10), S(L_illuminance, 0, 100, 50, 10), S(L_hue, 0, 360, 30, 30),
                 S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 0, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 43 corona */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_multiplier, 0, 200, 100, 10, Hundredths), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 44 cloud */
    {.sliders = {S(L_size, 10, 200, 80, 10), S(L_ratio, 0, 100, 30, 10), S(L_gamma, 100, 500, 250, 50, Hundredths),
                 S(L_black, 0, 125, 10, 5), S(L_white, 130, 255, 180, 5), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 45 mirror body(square) */
    {.sliders = {S(L_size, 10, 200, 70, 10), S(L_interval, 16, 64, 32, 4), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 46 mirror body(round) */
    {.sliders = {S(L_size, 10, 200, 70, 10), S(L_division, 5, 20, 5, 1), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_illuminance, 0, 20, 10, 1), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 30, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 47 connecting sphere */
    {.sliders = {S(L_size, 30, 200, 80, 10), S(L_interval, 30, 200, 30, 10), S(L_thickness, 5, 20, 10, 5),
                 S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 48 candle light */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_ratio, 10, 100, 20, 10), S(L_strengthDistortion, 0, 100, 0, 10),
                 S(L_hue1, -1, 360, 30, 30), S(L_saturation1, 0, 100, 100, 10), S(L_value1, 0, 100, 50, 10),
                 S(L_hue2, -1, 360, 240, 30), S(L_saturation2, 0, 100, 100, 10), S(L_value2, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 49 soap bubbles */
    {.sliders = {S(L_size, 10, 100, 50, 10), S(L_brightness, -100, 100, 0, 10), S(L_hue, -1, 360, -1, 30),
                 S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 50 blood splatter */
    {.sliders = {S(L_range, 10, 100, 80, 10), S(L_denselyPacked, 192, 255, 192, 1), S(L_hue, -1, 360, 0, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 51 water splash */
    {.sliders = {S(L_range, 10, 100, 50, 10), S(L_denselyPacked, 192, 255, 235, 1), S(L_hue, -1, 360, 210, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 70, 10),
                 S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 52 stain */
    {.sliders = {S(L_size, 10, 200, 50, 10), S(L_strengthDistortion, 0, 100, 10, 10), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 40, 10), S(L_opacity, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 53 slime */
    {.sliders = {S(L_waveforms, 0, 3, 2, 1), S(L_strengthDistortion, 0, 100, 50, 10), S(L_size, 10, 200, 100, 10),
                 S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off), C(L_allAreas, Off)}},
    /* 54 spider web */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_division, 3, 18, 14, 1), S(L_numberOfLines, 3, 18, 7, 1),
                 S(L_strengthDistortion, 0, 10, 3, 1), S(L_opacity, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 55 vascular plants */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_angle, -180, 180, 0, 15), S(L_hue, -1, 360, 120, 30),
                 S(L_saturation, 0, 100, 80, 10), S(L_value, 0, 100, 20, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 56 self similar trees */
    {.sliders = {S(L_size, 10, 200, 50, 10), S(L_angle, -180, 180, 0, 15), S(L_hue, -1, 360, 120, 30),
                 S(L_saturation, 0, 100, 80, 10), S(L_value, 0, 100, 20, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 57 go board */
    {.sliders = {S(L_blackstoneHue, -1, 360, -1, 30), S(L_blackstoneSaturation, 0, 100, 50, 10),
                 S(L_blackstoneValue, 0, 100, 40, 10), S(L_whitestoneHue, -1, 360, -1, 30),
                 S(L_whitestoneSaturation, 0, 100, 50, 10), S(L_whitestoneValue, 0, 100, 100, 10),
                 S(L_boardHue, -1, 360, 30, 30), S(L_boardSaturation, 0, 100, 90, 10), S(L_boardValue, 0, 100, 70, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 10000, 5000, 100), S(L_percentageKalpa, 0, 10, 5, 1)},
     .checks = {C(L_overlappingOriginal, Off)}},
    /* 58 large format photo */
    {.sliders = {S(L_size, 50, 200, 100, 10), S(L_angle, 0, 10, 10, 1), S(L_random, 0, 100, 50, 10)}},
    /* 59 insert(blur) */
    {.sliders = {S(L_radius, 10, 100, 50, 10), S(L_border, 10, 50, 20, 10)}},
    /* 60 insert(mosaic) */
    {.sliders = {S(L_horizontal, 8, 64, 32, 4, Hundredths | Link(1)), S(L_vertical, 8, 64, 32, 4, Hundredths | Link(1)),
                 S(L_opacity, 0, 100, 100, 10), S(L_diffusionRange, 0, 100, 0, 10),
                 S(L_frequencyOccurrence, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(MosaicStyleList, 0)},
     .checks = {C(L_hvFixedRatio, On), C(L_shiftPosition, Off)}},
    /* 61 insert(adaptive mosaic) */
    {.sliders = {S(L_size, 8, 64, 32, 4), S(L_opacity, 0, 100, 100, 10)}, .combos = {Combo(TileSplitList, 0)}},
    /* 62 insert(brush strokes) */
    {.sliders = {S(L_brushSize, 16, 64, 32, 4), S(L_colorFade, 0, 64, 32, 4)},
     .combos = {Combo(StrokeKindList, 0), Combo(StrokeDirectionList, 9)}},
    /* 63 insert(distortion) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 20, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(WaveFormList, 0)}},
    /* 64 insert(cutting) */
    {.sliders = {S(L_size, 32, 64, 48, 4), S(L_frequencyOccurrence, 10, 100, 20, 10), S(L_random, 0, 100, 50, 10)}},
    /* 65 insert(patterned paving) */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_frequencyOccurrence, 10, 100, 100, 10)},
     .combos = {Combo(PavingMaterialList, 0)}},
    /* 66 insert(spark) */
    {.sliders = {S(L_range, 0, 64, 0, 4), S(L_size, 100, 200, 150, 10), S(L_scattering, 10, 50, 30, 10),
                 S(L_interval, 16, 32, 16, 4), S(L_illuminance, 0, 100, 70, 10), S(L_hue, -1, 360, 210, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 16)}},
    /* 67 insert(flame) */
    {.sliders = {S(L_hue, -1, 360, 30, 30), S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 16)}},
    /* 68 insert(blast) */
    {.sliders = {S(L_size, 10, 100, 100, 10), S(L_hue, -1, 360, 30, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(CompositingList, 7)}},
    /* 69 insert(neon circuit) */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_frequencyOccurrence, 1, 10, 10, 1), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 16)},
     .checks = {C(L_drawBackgroundColor, On)}},
    /* 70 insert(glitter) */
    {.sliders = {S(L_size, 10, 100, 30, 10), S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 16), Combo(GlitterShapeList, 0)},
     .checks = {C(L_rainbowColor, On)}},
    /* 71 insert(magic dust) */
    {.sliders = {S(L_size, 3, 13, 8, 1), S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 12), Combo(NoiseShapeList, 5)},
     .checks = {C(L_rainbowColor, On), C(L_crossFilter, Off)}},
    /* 72 insert(defocus) */
    {.sliders = {S(L_size, 10, 200, 150, 10), S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 80, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(CompositingList, 16), Combo(NoiseShapeList, 0)},
     .checks = {C(L_inversion, Off), C(L_drawBackgroundColor, On)}},
    /* 73 insert(symbolic dance) */
    {.sliders = {S(L_size, 20, 100, 20, 10), S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(CompositingList, 16)},
     .checks = {C(L_drawBackgroundColor, Off)}},
    /* 74 insert(soap bubbles) */
    {.sliders = {S(L_size, 10, 100, 30, 10), S(L_saturation, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 16)}},
    /* 75 insert(connecting line) */
    {.sliders = {S(L_interval, 30, 200, 30, 10), S(L_thickness, 5, 20, 10, 5), S(L_hue, -1, 360, -1, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(CompositingList, 7)}},
    /* 76 insert(water drop) */
    {.sliders = {S(L_size, 8, 32, 8, 4), S(L_denselyPacked, 1, 255, 112, 16), S(L_angle, 0, 360, 255, 15),
                 S(L_strengthDistortion, 0, 100, 20, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)}},
    /* 77 insert(freezing) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 100, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)}},
    /* 78 insert(red rust) */
    {.sliders = {S(L_hue, -1, 360, 30, 30), S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 30, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)}},
    /* 79 insert(corrosion) */
    {.sliders = {S(L_smoothness, 1, 8, 3, 1), S(L_phase, -180, 180, 0, 30), S(L_saturation, -100, 100, 0, 10),
                 S(L_density, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)}},
};
// Only the count is checked. A missing or extra row fails to compile. Two rows swapped, or one
// inserted while another is removed, still compiles and gives later effects the wrong parameters.
static_assert(std::size(kTransparencySetups) == kTransparencyEffectCount, "one setup row per transparency effect");

}  // namespace kestrova
