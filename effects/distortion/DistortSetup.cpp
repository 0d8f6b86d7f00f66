// The parameters of the 134 distortion effects, in effect-number order:
// sliders "label" minimum..maximum, default, step (flags); drop-down lists
// with their default item; check boxes with their default state. None of
// these effects ends with a compositing step: "glass(cell)" and
// "synthesis(both inverse)" use the compositing list as an ordinary list.

#include <iterator>

#include "effects/distortion/DistortCategory.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
// Lists the panel setup of every distortion effect, one row per effect, and a row's position is
// its effect number. Each row gives sliders as S(label, minimum, maximum, default, step, flags),
// drop-downs as Combo(list, default item) and check boxes as C(label, state); a row of {} gives no
// controls. Recipes read values by label, so slider order within a row need not match call order:
// contraction expansion lists left, right, top, bottom but passes left, top, right, bottom. Ranges
// here bound what recipes receive: spool's horizontal 0..100, times -1 in its recipe, reaches the
// lens as -100..0.
constexpr EffectSetup kDistortSetups[] = {
    /* 0 pixel movement */ {.sliders = {S(L_horizontal, -1000, 1000, 0, 10), S(L_vertical, -1000, 1000, 0, 10)}},
    /* 1 center axis movement */ {},
    /* 2 incline */
    {.sliders = {S(L_horizontal, -100, 100, 0, 10), S(L_vertical, -100, 100, 0, 10)},
     .checks = {C(L_shrinkWithinRange, Off)}},
    /* 3 rotate */ {.sliders = {S(L_angle, -1800, 1800, 0, 100, Hundredths)}, .checks = {C(L_shrinkWithinRange, Off)}},
    /* 4 contraction expansion */
    {.sliders = {S(L_sideLeft, -100, 100, 0, 10), S(L_sideRight, -100, 100, 0, 10), S(L_sideTop, -100, 100, 0, 10),
                 S(L_sideBottom, -100, 100, 0, 10)}},
    /* 5 perspective */
    {.sliders = {S(L_sideTop, 0, 200, 100, 10, Hundredths), S(L_sideBottom, 0, 200, 100, 10, Hundredths),
                 S(L_sideLeft, 0, 200, 100, 10, Hundredths), S(L_sideRight, 0, 200, 100, 10, Hundredths),
                 S(L_positionHorizontal, -100, 100, 0, 10, Hundredths),
                 S(L_positionVertical, -100, 100, 0, 10, Hundredths), S(L_valueRear, -100, 100, 0, 10),
                 S(L_valueFront, -100, 100, 0, 10)}},
    /* 6 spatial axis */
    {.sliders = {S(L_distance, 10, 400, 100, 10, Hundredths), S(L_shaftHorizontal, -90, 90, 0, 5),
                 S(L_shaftVertical, -90, 90, 0, 5), S(L_shaftDepth, -180, 180, 0, 5)}},
    /* 7 ROTZOOM */
    {.sliders = {S(L_distance, 10, 400, 100, 10, Hundredths), S(L_shaftHorizontal, -45, 45, 0, 5),
                 S(L_shaftVertical, -45, 45, 0, 5), S(L_shaftDepth, -180, 180, 0, 5)},
     .checks = {C(L_mirrorImage, Off)}},
    /* 8 stretch(linear) */
    {.sliders = {S(L_horizontal, 0, 100, 100, 10, Hundredths), S(L_vertical, 0, 100, 100, 10, Hundredths)}},
    /* 9 stretch(four corners) */ {.sliders = {S(L_multiplier, 0, 100, 50, 10, Hundredths)}},
    /* 10 stretch(waveform) */
    {.sliders = {S(L_multiplier, 0, 800, 400, 100, Hundredths), S(L_numberOfLines, 3, 8, 4, 1)},
     .checks = {C(L_shiftPosition, Off)}},
    /* 11 stretch(number of angle) */
    {.sliders = {S(L_multiplier, 0, 800, 100, 100, Hundredths), S(L_numberOfLines, 3, 8, 3, 1)}},
    /* 12 13 divisions */ {.sliders = {S(L_division, 4, 8, 4, 1)}},
    /* 13 warp */ {.sliders = {S(L_strengthDistortion, 1, 8, 2, 1)}},
    /* 14 arcuate */ {.checks = {C(L_rectangle, Off)}},
    /* 15 tunnel */ {.sliders = {S(L_ratio, 40, 60, 50, 1)}, .checks = {C(L_rectangle, Off)}},
    /* 16 horizontal perspective */ {},
    /* 17 vertical perspective */ {},
    /* 18 polar transformation */ {},
    /* 19 inverse polar transform */ {},
    /* 20 fractal trace */
    {.sliders = {S(L_sideLeft, -100, 100, -100, 10, Hundredths), S(L_sideRight, -100, 100, 50, 10, Hundredths),
                 S(L_sideTop, -100, 100, -100, 10, Hundredths), S(L_sideBottom, -100, 100, 100, 10, Hundredths),
                 S(L_depth, 1, 5, 3, 1)}},
    /* 21 longitudinal section */ {.sliders = {S(L_smoothness, 0, 4, 2, 1), S(L_height, 0, 100, 50, 10)}},
    /* 22 radial section */ {.sliders = {S(L_smoothness, 0, 4, 2, 1), S(L_height, 0, 100, 50, 10)}},
    /* 23 wind */ {.sliders = {S(L_dose, 0, 100, 50, 10)}, .combos = {Combo(GradientDirectionList, 3)}},
    /* 24 fluctuation */
    {.sliders = {S(L_waveforms, 1, 8, 4, 4), S(L_strengthShaking, 0, 100, 50, 10), S(L_blurVertical, 0, 100, 50, 10)}},
    /* 25 radiation mapping */ {.sliders = {S(L_dose, 0, 100, 100, 10)}, .checks = {C(L_inverseTransform, Off)}},
    /* 26 fisheye effect */
    {.sliders = {S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(FisheyeProjectionList, 0)},
     .checks = {C(L_opaqueAreasOnly, Off)}},
    /* 27 distorote(first quarter) */ {.sliders = {S(L_dose, 0, 100, 20, 10)}},
    /* 28 distorote(waning moon) */ {.sliders = {S(L_dose, 0, 100, 20, 10)}},
    /* 29 distorote(spool) */
    {.sliders = {S(L_horizontal, 0, 100, 100, 10, Hundredths | Link(1)),
                 S(L_vertical, 0, 100, 100, 10, Hundredths | Link(1))},
     .checks = {C(L_hvFixedRatio, On)}},
    /* 30 distorote(barrel) */
    {.sliders = {S(L_horizontal, 0, 100, 100, 10, Hundredths | Link(1)),
                 S(L_vertical, 0, 100, 100, 10, Hundredths | Link(1))},
     .checks = {C(L_hvFixedRatio, On)}},
    /* 31 distorote(ring) */
    {.sliders = {S(L_size, 0, 200, 100, 10), S(L_thickness, 0, 100, 100, 10),
                 S(L_multiplier, 0, 200, 100, 10, Hundredths), S(L_ratio, 0, 100, 50, 10),
                 S(L_opacityFrame, 0, 100, 0, 10)}},
    /* 32 pinch */
    {.sliders = {S(L_size, 0, 400, 100, 10), S(L_aspectRatio, 0, 100, 50, 10),
                 S(L_multiplier, -100, 800, 100, 100, Hundredths), S(L_waveforms, 4, 36, 8, 4)},
     .combos = {Combo(LensShapeList, 0)}},
    /* 33 floral pattern */
    {.sliders = {S(L_division, 1, 4, 2, 1), S(L_magnification, 50, 400, 100, 50, Hundredths),
                 S(L_dose, 0, 100, 50, 10)}},
    /* 34 suction */ {.sliders = {S(L_dose, 0, 100, 50, 10)}},
    /* 35 dripping */
    {.sliders = {S(L_dose, 0, 100, 70, 10), S(L_random, 0, 100, 50, 10)}, .checks = {C(L_shrinkWithinRange, Off)}},
    /* 36 twist */
    {.sliders = {S(L_size, 0, 400, 100, 10), S(L_aspectRatio, 0, 100, 50, 10), S(L_dose, 0, 100, 50, 10),
                 S(L_waveforms, 4, 36, 8, 4)},
     .combos = {Combo(LensShapeList, 0)},
     .checks = {C(L_inversion, Off)}},
    /* 37 twisted frame */
    {.sliders = {S(L_range, 50, 200, 160, 10), S(L_aspectRatio, 0, 100, 50, 10), S(L_strengthTwist, 0, 100, 20, 10),
                 S(L_division, 3, 18, 9, 1)},
     .combos = {Combo(LensShapeList, 0)},
     .checks = {C(L_inversion, Off), C(L_arrangementRing, Off)}},
    /* 38 black hole */
    {.sliders = {S(L_size, 0, 200, 100, 10), S(L_strengthDistortion, 0, 100, 50, 10)}, .checks = {C(L_inversion, Off)}},
    /* 39 ring on the water */
    {.sliders = {S(L_size, 0, 400, 100, 10), S(L_aspectRatio, 0, 100, 50, 10), S(L_dose, 0, 100, 50, 10),
                 S(L_division, 4, 36, 8, 4), S(L_waveforms, 4, 36, 8, 4)},
     .combos = {Combo(LensShapeList, 0), Combo(RippleDirectionList, 0)}},
    /* 40 tangle */
    {.sliders = {S(L_strengthDistortion, 0, 100, 50, 10), S(L_ratio, -100, 100, 0, 10), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(WaveFormList, 0)}},
    /* 41 tangle(RGB) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 50, 10), S(L_ratio, -100, 100, 0, 10), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(WaveFormList, 0)}},
    /* 42 tangle(difference) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 50, 10), S(L_ratio, -100, 100, 0, 10), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(WaveFormList, 0)}},
    /* 43 tangle(PERLIN 1) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 50, 10), S(L_smoothness, 10, 100, 30, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 44 tangle(PERLIN 2) */
    {.sliders = {S(L_magnification, 10, 100, 30, 10), S(L_strengthDistortion, 0, 100, 50, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 45 tangle(spiral) */ {.sliders = {S(L_strengthDistortion, 10, 100, 10, 10), S(L_random, 0, 100, 61, 10)}},
    /* 46 tangle(cellular) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 10, 10), S(L_octave, 1, 8, 1, 1),
                 S(L_frequency, 100, 1000, 500, 100, Hundredths), S(L_hardlight, 0, 100, 70, 10),
                 S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(CellDistanceList, 0), Combo(CellFeatureList, 2)}},
    /* 47 liquid */
    {.sliders = {S(L_smoothness, 4, 64, 24, 4), S(L_dose, 0, 100, 50, 10), S(L_angle, -180, 180, 0, 10)}},
    /* 48 liquid(PERLIN 1) */
    {.sliders = {S(L_smoothness, 4, 64, 24, 4), S(L_dose, 0, 100, 50, 10), S(L_angle, -180, 180, 0, 10),
                 S(L_repetition, 1, 8, 6, 1), S(L_random, 0, 100, 0, 10)}},
    /* 49 liquid(PERLIN 2) */
    {.sliders = {S(L_smoothness, 4, 64, 24, 4), S(L_dose, 0, 100, 50, 10), S(L_angle, -180, 180, 0, 10),
                 S(L_magnification, 10, 200, 100, 10), S(L_random, 0, 100, 0, 10)}},
    /* 50 liquid(vortex) */
    {.sliders = {S(L_repetition, 1, 4, 2, 1), S(L_strengthDistortion, 0, 100, 100, 10)},
     .checks = {C(L_inversion, Off)}},
    /* 51 liquid(waveform) */
    {.sliders = {S(L_repetition, 1, 4, 2, 1), S(L_strengthDistortion, 0, 100, 50, 10), S(L_random, 0, 100, 40, 10)},
     .combos = {Combo(WaveFormList, 0)}},
    /* 52 flicker */
    {.sliders = {S(L_strengthDistortion, 10, 30, 15, 5), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(WaveFormList, 0)}},
    /* 53 shear */
    {.sliders = {S(L_division, 1, 8, 1, 1), S(L_dose, 0, 100, 100, 10)}, .checks = {C(L_processVertical, Off)}},
    /* 54 ripples */ {.sliders = {S(L_division, 8, 32, 16, 4), S(L_angle, 0, 360, 120, 15), S(L_dose, 0, 100, 50, 10)}},
    /* 55 waveform */
    {.sliders = {S(L_horizontalWaveform, 1, 32, 4, 1), S(L_horizontalApply, 0, 100, 20, 10),
                 S(L_verticalWaveform, 1, 32, 4, 1), S(L_verticalApply, 0, 100, 20, 10)},
     .combos = {Combo(WaveFormList, 0)},
     .checks = {C(L_shrinkWithinRange, Off)}},
    /* 56 flag */
    {.sliders = {S(L_strengthDistortion, 0, 100, 50, 10), S(L_wrinkleStrength, 0, 100, 50, 10),
                 S(L_wrinkleDensity, 10, 50, 40, 5), S(L_wrinkleDirection, -180, 180, 0, 15),
                 S(L_brightness, 0, 100, 20, 10)}},
    /* 57 mountain fold */
    {.sliders = {S(L_division, 1, 16, 8, 1), S(L_dose, 0, 100, 50, 10), S(L_angle, -180, 180, 0, 15),
                 S(L_positionHorizontal, -50, 50, 0, 10)}},
    /* 58 wrinkles */
    {.sliders = {S(L_division, 1, 10, 5, 1), S(L_dose, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)}},
    /* 59 wrinkles(diagonal) */
    {.sliders = {S(L_division, 10, 50, 30, 10), S(L_dose, 0, 100, 100, 10), S(L_contrast, 0, 100, 50, 10),
                 S(L_random, 0, 100, 20, 10)}},
    /* 60 wrinkles(texture) */
    {.sliders = {S(L_repetition, 1, 4, 4, 1), S(L_denselyPacked, 16, 64, 24, 4),
                 S(L_strengthDistortion, 0, 100, 100, 10), S(L_overlay, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)}},
    /* 61 film(diagonal) */
    {.sliders = {S(L_density, 10, 100, 20, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_random, 0, 100, 50, 10)}},
    /* 62 film(direction) */
    {.sliders = {S(L_size, 100, 200, 200, 10), S(L_ratio, 10, 100, 10, 10), S(L_interval, 16, 64, 32, 4),
                 S(L_range, 0, 200, 0, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_opacity, 0, 100, 80, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(StreakLayoutList, 1)}},
    /* 63 film(flow) */
    {.sliders = {S(L_smoothness, 16, 64, 40, 4), S(L_strengthDistortion, 0, 100, 50, 10), S(L_random, 0, 100, 50, 10)}},
    /* 64 oil blob */
    {.sliders = {S(L_density, 10, 100, 50, 10), S(L_strengthDistortion, 0, 100, 10, 10), S(L_random, 0, 100, 60, 10)}},
    /* 65 metal blob */
    {.sliders = {S(L_density, 10, 100, 80, 10), S(L_strengthDistortion, 0, 100, 50, 10), S(L_random, 0, 100, 50, 10)}},
    /* 66 mosaic rock */
    {.sliders = {S(L_strengthDistortion, 0, 10, 5, 1), S(L_density, 10, 200, 100, 10), S(L_hardlight, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 67 crumple */
    {.sliders = {S(L_density, 10, 100, 50, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_opacity, 0, 100, 20, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 68 crumple(stone grains) */
    {.sliders = {S(L_size, 30, 100, 30, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 69 crumple(rock) */
    {.sliders = {S(L_density, 10, 100, 30, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_opacity, 0, 100, 50, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 70 crumple(shape) */
    {.sliders = {S(L_size, 10, 100, 50, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(NoiseShapeList, 0)}},
    /* 71 crumple(PERLIN 2) */
    {.sliders = {S(L_magnification, 10, 100, 50, 10), S(L_strengthDistortion, 0, 10, 5, 1),
                 S(L_opacity, 0, 100, 50, 10), S(L_random, 0, 100, 50, 10)}},
    /* 72 crumple(geometric prism) */
    {.sliders = {S(L_density, 10, 100, 20, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_opacity, 0, 100, 50, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 73 peeling */
    {.sliders = {S(L_density, 10, 100, 50, 10), S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)}},
    /* 74 cracks in glass */
    {.sliders = {S(L_octave, 1, 4, 1, 1), S(L_frequency, 100, 1000, 800, 100, Hundredths),
                 S(L_strengthDistortion, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CellDistanceList, 0), Combo(CellFeatureList, 2)}},
    /* 75 cracks in plaster */
    {.sliders = {S(L_density, 10, 100, 50, 10), S(L_strengthDistortion, 0, 10, 5, 1), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 76 dissolution */ {.sliders = {S(L_strengthDistortion, 0, 100, 50, 10), S(L_smoothness, 10, 100, 30, 10)}},
    /* 77 freezing */
    {.sliders = {S(L_blur, 0, 100, 20, 10), S(L_strengthDistortion, 0, 100, 100, 10),
                 S(L_concentration, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)}},
    /* 78 frozen */
    {.sliders = {S(L_smoothness, 1, 64, 8, 4), S(L_reflectance, 0, 200, 200, 10),
                 S(L_strengthDistortion, 0, 100, 50, 10), S(L_hue, -1, 360, -1, 30), S(L_saturation, 0, 100, 100, 10),
                 S(L_value, 0, 100, 50, 10), S(L_opacity, 0, 100, 60, 10), S(L_random, 0, 100, 0, 10)}},
    /* 79 glass(cellular) */
    {.sliders = {S(L_octave, 1, 4, 2, 1), S(L_frequency, 100, 1000, 500, 100, Hundredths),
                 S(L_strengthDistortion, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CellDistanceList, 0), Combo(CellFeatureList, 2)}},
    /* 80 glass(polygon) */
    {.sliders = {S(L_frequency, 100, 1000, 200, 100, Hundredths), S(L_strengthDistortion, 0, 10, 5, 1),
                 S(L_opacity, 0, 100, 50, 10), S(L_random, 0, 100, 50, 10)}},
    /* 81 glass(tonal lines) */
    {.sliders = {S(L_smoothness, 32, 64, 48, 4), S(L_division, 4, 8, 6, 1), S(L_strengthDistortion, 0, 100, 50, 10)},
     .checks = {C(L_noiseAddition, Off)}},
    /* 82 glass(PERLIN 2) */
    {.sliders = {S(L_magnification, 30, 100, 50, 10), S(L_strengthDistortion, 0, 100, 50, 10),
                 S(L_random, 0, 100, 20, 10)}},
    /* 83 glass(geometric prism) */
    {.sliders = {S(L_density, 10, 100, 20, 10), S(L_strengthDistortion, 0, 100, 50, 10), S(L_opacity, 0, 100, 50, 10),
                 S(L_random, 0, 100, 50, 10)}},
    /* 84 glass(shape noise) */
    {.sliders = {S(L_size, 10, 100, 30, 10), S(L_strengthDistortion, 0, 100, 50, 10), S(L_opacity, 0, 100, 30, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(NoiseShapeList, 0)}},
    /* 85 glass(VORONOI) */
    {.sliders = {S(L_division, 4, 16, 8, 1), S(L_strengthDistortion, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10),
                 S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(VoronoiDistanceList, 2), Combo(VoronoiReliefList, 0)}},
    /* 86 glass(paving) */
    {.sliders = {S(L_division, 4, 16, 4, 1), S(L_strengthDistortion, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)},
     .combos = {Combo(GlassPavingList, 1)}},
    /* 87 glass(adaptation line) */
    {.sliders = {S(L_size, 32, 64, 48, 4), S(L_strengthDistortion, 0, 100, 50, 10), S(L_opacity, 0, 100, 100, 10)}},
    /* 88 glass(linear noise) */
    {.sliders = {S(L_magnification, 10, 30, 10, 10), S(L_strengthDistortion, 0, 100, 20, 10),
                 S(L_opacity, 0, 100, 100, 10), S(L_random, 0, 100, 30, 10)},
     .combos = {Combo(LinearNoiseList, 6)}},
    /* 89 glass(cell) */
    {.sliders = {S(L_smoothness, 16, 64, 32, 4), S(L_strengthDistortion, 0, 100, 100, 10), S(L_hue, -1, 360, -1, 30),
                 S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 50, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 20)}},
    /* 90 glass(tile) */
    {.sliders = {S(L_size, 32, 64, 48, 4), S(L_strengthDistortion, 0, 100, 50, 10), S(L_opacity, 0, 100, 50, 10)},
     .combos = {Combo(GlassTileList, 0)}},
    /* 91 glass(screen) */
    {.sliders = {S(L_strengthDistortion, 0, 100, 50, 10), S(L_opacity, 0, 100, 50, 10)},
     .combos = {Combo(GlassScreenList, 0)}},
    /* 92 glass(template) */ {.sliders = {S(L_division, 4, 32, 16, 4)}, .checks = {C(L_processVertical, Off)}},
    /* 93 droste effect */
    {.sliders = {S(L_innerDiameterRing, 5, 50, 25, 5), S(L_outerDiameterRing, 5, 50, 50, 5),
                 S(L_angle, -180, 180, 40, 5)}},
    /* 94 iteration */ {.sliders = {S(L_division, 1, 32, 8, 4)}},
    /* 95 iteration(rotation) */ {.sliders = {S(L_division, 1, 32, 32, 4), S(L_angle, 0, 360, 210, 30)}},
    /* 96 iteration(polar) */
    {.sliders = {S(L_division, 1, 10, 2, 1), S(L_horizontal, 0, 100, 0, 10), S(L_vertical, 0, 100, 0, 10)}},
    /* 97 iteration(ripples) */
    {.sliders = {S(L_division, 1, 10, 2, 1), S(L_waveforms, 4, 36, 8, 4)}, .combos = {Combo(LensShapeList, 0)}},
    /* 98 iteration(SINCOS 1) */ {.sliders = {S(L_division, 1, 10, 1, 1)}},
    /* 99 iteration(SINCOS 2) */ {.sliders = {S(L_division, 1, 10, 1, 1)}},
    /* 100 iteration(SINCOS 3) */ {.sliders = {S(L_division, 1, 10, 1, 1)}},
    /* 101 iteration(SINCOS 4) */ {.sliders = {S(L_division, 1, 10, 1, 1)}},
    /* 102 iteration(SINCOS 5) */ {.sliders = {S(L_division, 1, 10, 1, 1)}},
    /* 103 iteration(SINCOS 6) */ {.sliders = {S(L_division, 1, 10, 1, 1)}},
    /* 104 iteration(SINCOS 7) */ {.sliders = {S(L_division, 1, 10, 1, 1)}},
    /* 105 iteration(random) */
    {.sliders = {S(L_division, 1, 10, 5, 1), S(L_dose, 0, 100, 100, 10), S(L_random, 0, 100, 50, 10)}},
    /* 106 iteration(contour) */
    {.sliders = {S(L_division, 1, 8, 4, 1), S(L_distance, 0, 90, 30, 10), S(L_outlineStrength, 0, 100, 100, 10)},
     .checks = {C(L_overlappingOriginal, On)}},
    /* 107 declination rotation */ {.sliders = {S(L_division, 3, 10, 5, 1)}},
    /* 108 declination extension */
    {.sliders = {S(L_divisionAngle, 10, 360, 50, 10), S(L_dose, -100, 800, 100, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_depictionShadow, On)}},
    /* 109 lattice(swirl) */ {.sliders = {S(L_division, 4, 16, 4, 1), S(L_strengthDistortion, 0, 10, 10, 1)}},
    /* 110 lattice(stretching) */
    {.sliders = {S(L_division, 4, 16, 6, 1), S(L_strengthDistortion, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)}},
    /* 111 lattice(transform) */
    {.sliders = {S(L_size, 16, 100, 64, 4), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(LensKindList, 1), Combo(LensShapeList, 0)}},
    /* 112 lens(paving) */
    {.sliders = {S(L_size, 16, 100, 64, 4), S(L_dose, 0, 100, 100, 10)},
     .combos = {Combo(LensKindList, 2), Combo(LensShapeList, 0)}},
    /* 113 lens(random) */
    {.sliders = {S(L_size, 10, 200, 100, 10), S(L_dose, 0, 100, 100, 10), S(L_random, 0, 100, 0, 10)},
     .combos = {Combo(LensKindList, 0), Combo(LensShapeList, 0)},
     .checks = {C(L_threeDimensional, On)}},
    /* 114 radial division */ {.sliders = {S(L_division, 5, 36, 9, 1), S(L_dose, 0, 100, 50, 10)}},
    /* 115 linear division */
    {.sliders = {S(L_division, 1, 32, 8, 4), S(L_dose, 0, 100, 10, 10), S(L_random, 0, 100, 40, 10)},
     .combos = {Combo(TileDirectionList, 1)},
     .checks = {C(L_rewind, Off)}},
    /* 116 extrusion */
    {.sliders = {S(L_size, 8, 32, 20, 4), S(L_height, 0, 100, 50, 10), S(L_random, 0, 100, 50, 10)}},
    /* 117 rough stone */
    {.sliders = {S(L_range, 0, 200, 200, 10), S(L_interval, 24, 48, 24, 4), S(L_smoothness, 1, 4, 2, 1),
                 S(L_height, 0, 50, 20, 10)},
     .checks = {C(L_elipse, On)}},
    /* 118 duplicate(random) */
    {.sliders = {S(L_magnification, 10, 50, 30, 10), S(L_frameSize, -1, 100, -1, 10), S(L_random, 0, 100, 50, 10)},
     .checks = {C(L_overlappingOriginal, On)}},
    /* 119 duplicate(align) */ {.sliders = {S(L_repetition, 1, 8, 6, 1)}},
    /* 120 duplicate(seamless) */ {.sliders = {S(L_opacity, 0, 10, 2, 1)}, .combos = {Combo(TileDirectionList, 0)}},
    /* 121 synthesis(both inverse) */ {.combos = {Combo(CompositingList, 20), Combo(CompositingList, 28)}},
    /* 122 synthesis(radial) */
    {.sliders = {S(L_repetition, 3, 9, 6, 1), S(L_magnification, 10, 200, 100, 10)},
     .checks = {C(L_inversion, Off), C(L_equalization, On)}},
    /* 123 kaleidoscope */
    {.sliders = {S(L_divisionAngle, 3, 36, 6, 3), S(L_divisionDistance, 1, 36, 6, 3), S(L_angle, -360, 360, 0, 15)}},
    /* 124 mirrored tiles */ {.sliders = {S(L_division, 1, 32, 8, 4)}, .combos = {Combo(TileDirectionList, 0)}},
    /* 125 diffusion tiles */
    {.sliders = {S(L_size, 8, 64, 32, 4), S(L_dose, 0, 100, 10, 10), S(L_random, 0, 100, 50, 10)}},
    /* 126 missing blocks */
    {.sliders = {S(L_length, 10, 50, 30, 10), S(L_ratio, 0, 100, 80, 10), S(L_random, 0, 100, 0, 10)}},
    /* 127 missing glass */
    {.sliders = {S(L_division, 3, 36, 24, 1), S(L_dose, 0, 50, 10, 5), S(L_random, 0, 100, 0, 10)}},
    /* 128 tear to pieces */
    {.sliders = {S(L_density, 50, 100, 75, 5), S(L_threshold, 16, 240, 64, 16), S(L_random, 0, 100, 0, 10)}},
    /* 129 tear up */
    {.sliders = {S(L_interval, 0, 100, 10, 10), S(L_random, 0, 100, 50, 10)}, .checks = {C(L_processHorizontal, Off)}},
    /* 130 tear */ {.sliders = {S(L_division, 2, 8, 4, 1), S(L_angle, 0, 90, 15, 5), S(L_random, 0, 100, 63, 10)}},
    /* 131 burnt holes */
    {.sliders = {S(L_size, 10, 200, 50, 10), S(L_strengthDistortion, 0, 100, 10, 10), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 40, 10)},
     .checks = {C(L_depictionFlames, Off)}},
    /* 132 page curl */ {.sliders = {S(L_dose, 0, 100, 50, 10), S(L_ratio, 0, 100, 80, 10)}},
    /* 133 shredder */
    {.sliders = {S(L_interval, 4, 8, 6, 1), S(L_strengthDistortion, 0, 100, 20, 10), S(L_random, 0, 100, 50, 10)}},
};
// The check compares counts only, so a row inserted or dropped mid-list shifts every later effect
// onto the wrong parameters; it fails the build only when the totals differ.
static_assert(std::size(kDistortSetups) == kDistortEffectCount, "one setup row per distortion effect");

}  // namespace kestrova
