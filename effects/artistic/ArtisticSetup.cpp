// The parameters of the 114 artistic filters, in effect-number order: sliders
// "label" minimum..maximum, default, step; drop-down lists with their default
// item; check boxes with their default state. Almost every filter ends its
// sliders with the colour finish ("brightness", "contrast", "saturation",
// "color tone", often "color fade") that its closing step reads; the dithers
// and stamps 0..3 end with the compositing list instead.

#include <iterator>

#include "effects/artistic/ArtisticCategory.h"
#include "labels/ArtisticLists.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
// Each row holds the panel controls of one filter, and its position in the array is that filter's
// effect number, so row 0 is random dither and row 113 is expressionism. Inserting or removing a
// row therefore shifts every later filter onto another filter's controls. Rows use C++20
// designated initializers, which must keep the declared order .sliders, .combos, .checks; any
// member a row leaves out is value-initialized, so most filters simply have no lists or boxes. A
// slider's step sets how many positions it has: brush size 32..64 with step 4 gives (64 - 32) / 4
// + 1 = 9 positions.
constexpr EffectSetup kArtisticSetups[] = {
    /* 0 random dither */ {.sliders = {S(L_thickness, 1, 8, 1, 1), S(L_sharpness, 0, 100, 50, 10)},
                           .combos = {Combo(CompositingList, 0)},
                           .checks = {C(L_rgb, Off)}},
    /* 1 tone dither */
    {.sliders = {S(L_smoothness, 1, 4, 2, 1), S(L_threshold, 5, 255, 30, 5), S(L_brightness, -100, 100, 0, 10)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_rgb, Off)}},
    /* 2 ink painting */
    {.sliders = {S(L_outlineThickness, 4, 16, 16, 1), S(L_threshold, 0, 128, 96, 16)},
     .combos = {Combo(CompositingList, 0)},
     .checks = {C(L_rgb, Off)}},
    /* 3 stamp */
    {.sliders = {S(L_outlineThickness, 2, 6, 4, 1), S(L_threshold, 5, 255, 240, 5), S(L_hue, -1, 360, 0, 30),
                 S(L_saturation, 0, 100, 100, 10), S(L_value, 0, 100, 50, 10)},
     .combos = {Combo(CompositingList, 0)}},
    /* 4 scratch art */
    {.sliders = {S(L_outlineThickness, 2, 7, 3, 1), S(L_outlineStrength, 0, 100, 30, 10),
                 S(L_outlineColor, 0, 100, 100, 10), S(L_bgLightness, 0, 100, 0, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 5 blackboard drawing */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 70, 10), S(L_colorFade, 0, 64, 24, 4),
                 S(L_fourCorners, 0, 100, 100, 10), S(L_hue, -1, 360, 150, 30), S(L_saturation, 0, 100, 50, 10),
                 S(L_value, 0, 100, 20, 10)}},
    /* 6 charcoal drawing */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 100, 10), S(L_threshold, 0, 256, 224, 16),
                 S(L_outlineThickness, 8, 64, 32, 4), S(L_outlineStrength, 0, 100, 50, 10), S(L_hue, -1, 360, 30, 30),
                 S(L_saturation, 0, 100, 50, 10), S(L_value, 0, 100, 80, 10)}},
    /* 7 rough drawing */
    {.sliders = {S(L_brushSize, 16, 64, 32, 4), S(L_outlineStrength, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 8 pencil drawing */
    {.sliders = {S(L_brushSize, 16, 64, 32, 4), S(L_outlineStrength, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 9 high pass drawing */
    {.sliders = {S(L_outlineRadius, 16, 64, 32, 4), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_diagonalLine, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 10 architectural drawings */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_brushConcentration, 0, 100, 30, 10),
                 S(L_outlineStrength, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)}},
    /* 11 soft pencil drawing */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_brushConcentration, 0, 100, 100, 10),
                 S(L_outlineStrength, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 64, 4)}},
    /* 12 hard pencil drawing */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 13 intersection drawing 1 */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 20, 10), S(L_sharpness, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 14 intersection drawing 2 */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)}},
    /* 15 multi line drawing */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_threshold, 0, 255, 200, 5), S(L_interval, 10, 100, 10, 10),
                 S(L_length, 10, 100, 20, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 16 multi curve drawing */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_threshold, 0, 255, 230, 5), S(L_lengthMinimum, 8, 64, 8, 8),
                 S(L_lengthMaximum, 8, 64, 64, 8), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 17 multi gradient depiction */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_outlineStrength, 0, 100, 100, 10),
                 S(L_frequencyOccurrence, 0, 100, 50, 10), S(L_radiusFlattening, 2, 7, 3, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 18 contour trace drawing */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 70, 10), S(L_interval, 1, 8, 3, 1),
                 S(L_outlineStrength, 0, 100, 10, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 19 graffiti */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_sharpness, 0, 100, 50, 10), S(L_opacity, 0, 100, 50, 10),
                 S(L_size, 100, 400, 200, 10), S(L_scattering, 10, 100, 100, 10), S(L_interval, 16, 64, 20, 4),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 8, 4), S(L_random, 0, 100, 50, 10)}},
    /* 20 art brush */
    {.sliders = {S(L_brushSize, 2, 7, 7, 1), S(L_sharpness, 0, 100, 50, 10), S(L_outlineStrength, 0, 100, 30, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 21 round brush */
    {.sliders = {S(L_brushSize, 8, 16, 12, 1), S(L_unpainted, 0, 100, 20, 10), S(L_rank, 0, 100, 10, 10),
                 S(L_threshold, 0, 8, 0, 1), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 22 dry brush */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 10, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 23 wet brush */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 4, 4)}},
    /* 24 sponge brush */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 70, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 8, 4)}},
    /* 25 powder brush */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 26 air brush */
    {.sliders = {S(L_outlineRadius, 16, 64, 64, 4), S(L_outlineStrength, 0, 100, 100, 10),
                 S(L_smoothness, 0, 100, 10, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 27 gel brush */
    {.sliders = {S(L_outlineRadius, 4, 7, 4, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 28 plastic brush */
    {.sliders = {S(L_radiusFlattening, 2, 7, 4, 1), S(L_luster, 0, 100, 80, 10), S(L_smoothness, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 29 metallic brush */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 8, 4)}},
    /* 30 diffusion brush */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 50, 10), S(L_diffusionRange, 0, 300, 300, 50),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 31 rubbing brush */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_opacity, 0, 100, 80, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 32 splatter brush */
    {.sliders = {S(L_range, 20, 40, 30, 1), S(L_radius, 2, 7, 4, 1), S(L_tone, 4, 16, 6, 1),
                 S(L_noiseStrength, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_random, 0, 100, 38, 10)}},
    /* 33 grunge brush */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 10, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 34 pointillism brush */
    {.sliders = {S(L_brushSize, 8, 16, 10, 1), S(L_opacity, 0, 100, 100, 10), S(L_sharpness, 0, 100, 40, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 4, 4)}},
    /* 35 line drawing brush */
    {.sliders = {S(L_brushSize, 16, 32, 24, 4), S(L_sharpness, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_random, 0, 100, 30, 10)}},
    /* 36 box line brush */
    {.sliders = {S(L_size, 32, 64, 32, 4), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 4, 4)}},
    /* 37 square brush */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 70, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 38 concave brush */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_radius, 2, 7, 7, 1), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 39 linear brush */
    {.sliders = {S(L_smoothness, 0, 16, 4, 4), S(L_threshold, 0, 64, 32, 4), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)},
     .checks = {C(L_processVertical, Off)}},
    /* 40 wall painting */
    {.sliders = {S(L_outlineThickness, 1, 3, 2, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 41 stone painting */
    {.sliders = {S(L_detail, 8, 16, 12, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 42 woodblock print */
    {.sliders = {S(L_outlineThickness, 4, 8, 8, 1), S(L_threshold, 5, 255, 235, 5), S(L_tone, 2, 6, 3, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 43 carving knife */
    {.sliders = {S(L_brushSize, 16, 64, 32, 4), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)},
     .checks = {C(L_processVertical, Off)}},
    /* 44 mezzotint */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_sharpness, 0, 100, 100, 10), S(L_opacity, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)},
     .checks = {C(L_processVertical, Off)}},
    /* 45 embroidery painting */
    {.sliders = {S(L_brushSize, 16, 32, 24, 4), S(L_opacity, 0, 100, 50, 10), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_radiusFlattening, 2, 7, 3, 1), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 46 high pass color */
    {.sliders = {S(L_outlineRadius, 1, 4, 2, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_saturation, -100, 100, 30, 10), S(L_dose, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 47 binary color */
    {.sliders = {S(L_outlineRadius, 1, 4, 2, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_threshold, 0, 256, 128, 16),
                 S(L_dose, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 48 CMY colors */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_dose, 0, 100, 80, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 49 HDR(classic) */
    {.sliders = {S(L_preset, 0, 5, 0, 1), S(L_fourCorners, 0, 100, 50, 10), S(L_noiseStrength, 0, 100, 10, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 50 HDR(duo tone) */
    {.sliders = {S(L_hue1, 0, 360, 180, 30), S(L_hue2, 0, 360, 300, 30), S(L_fourCorners, 0, 100, 50, 10),
                 S(L_noiseStrength, 0, 100, 10, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 51 HDR(grunge) */
    {.sliders = {S(L_noiseStrength, 0, 100, 80, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 52 HDR(narrow CG) */
    {.sliders = {S(L_noiseRemoval, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 53 HDR(wide CG) */
    {.sliders = {S(L_noiseRemoval, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 54 postcard */
    {.sliders = {S(L_brushSize, 8, 16, 12, 1), S(L_outlineThickness, 2, 8, 4, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_unpainted, 0, 100, 50, 10), S(L_concentration, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 55 illust */
    {.sliders = {S(L_outlineThickness, 2, 4, 3, 1), S(L_outlineStrength, 0, 100, 100, 10),
                 S(L_noiseRemoval, 0, 20, 10, 1), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 56 illust(CANNY) */
    {.sliders = {S(L_tone, 2, 16, 8, 1), S(L_outlineThreshold, 10, 100, 50, 10), S(L_unpaintedRange, 2, 8, 6, 1),
                 S(L_unpaintedStrength, 0, 100, 50, 10), S(L_unpaintedThreshold, 0, 20, 10, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 57 illust(cutout) */
    {.sliders = {S(L_repetition, 1, 10, 7, 1), S(L_tone, 2, 8, 5, 1), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 58 illust(realistic) */
    {.sliders = {S(L_radiusFlattening, 2, 7, 2, 1), S(L_sharpness, 0, 100, 50, 10), S(L_smoothness, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 59 illust(halftone) */
    {.sliders = {S(L_tone, 4, 16, 10, 1), S(L_border, 0, 100, 50, 10), S(L_smoothness, 1, 4, 3, 1),
                 S(L_outlineStrength, 0, 100, 100, 10), S(L_opacity, 0, 100, 70, 10), S(L_thickness, 4, 16, 6, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 60 illust(crosshatch) */
    {.sliders = {S(L_tone, 4, 16, 10, 1), S(L_border, 0, 100, 50, 10), S(L_smoothness, 1, 4, 3, 1),
                 S(L_outlineStrength, 0, 100, 100, 10), S(L_opacity, 0, 100, 50, 10), S(L_thickness, 2, 8, 4, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 61 illust(xsharpenEX) */
    {.sliders = {S(L_radius, 2, 7, 4, 1), S(L_smoothness, 2, 7, 2, 1), S(L_noiseRemoval, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 62 illust(flat face) */
    {.sliders = {S(L_radius, 2, 7, 4, 1), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 63 illust(rough drawing) */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 30, 10), S(L_outlineThreshold, 10, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 64 illust(dither border) */
    {.sliders = {S(L_outlineRadius, 4, 64, 32, 4), S(L_outlineStrength, 0, 100, 20, 10),
                 S(L_outlineThreshold, 10, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 65 illust(color reduction) */
    {.sliders = {S(L_outlineThickness, 2, 7, 2, 1), S(L_outlineStrength, 0, 100, 30, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 8, 4), S(L_colorReduction, 0, 30, 3, 1)}},
    /* 66 illust(cartoon) */
    {.sliders = {S(L_tone, 4, 16, 10, 1), S(L_border, 0, 100, 50, 10), S(L_smoothness, 1, 4, 1, 1),
                 S(L_outlineStrength, 0, 100, 100, 10), S(L_sharpness, 0, 100, 20, 10), S(L_unpaintedRange, 2, 8, 5, 1),
                 S(L_unpaintedStrength, 0, 100, 50, 10), S(L_unpaintedThreshold, 0, 20, 10, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 67 illust(diamond boundary) */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_tone, 2, 8, 5, 1), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 68 posterize */
    {.sliders = {S(L_tone, 2, 8, 5, 1), S(L_border, 0, 100, 50, 10), S(L_smoothness, 1, 4, 1, 1),
                 S(L_outlineThickness, 1, 3, 1, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 69 poster color */
    {.sliders = {S(L_sharpness, 0, 100, 50, 10), S(L_dose, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 70 portraitist */
    {.sliders = {S(L_radius, 2, 8, 4, 1), S(L_hardlight, 0, 100, 50, 10), S(L_screen, 0, 100, 30, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 71 primary color poster */
    {.sliders = {S(L_smoothness, 1, 4, 4, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_phase, -6, 6, 0, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 72 complement color poster */
    {.sliders = {S(L_smoothness, 8, 32, 16, 4), S(L_tone, 2, 8, 4, 1), S(L_outlineStrength, 0, 100, 70, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 73 gradient poster */
    {.sliders = {S(L_smoothness, 8, 64, 32, 4), S(L_tone, 2, 8, 4, 1), S(L_outlineThickness, 8, 64, 16, 4),
                 S(L_outlineStrength, 0, 100, 80, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 74 silkscreen */
    {.sliders = {S(L_detail, 1, 7, 7, 1), S(L_sharpness, 0, 100, 50, 10), S(L_outlineStrength, 0, 100, 20, 10),
                 S(L_value, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 4, 4)}},
    /* 75 water based pen */
    {.sliders = {S(L_outlineThickness, 1, 5, 2, 1), S(L_outlineStrength, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 76 colored pencils */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 70, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)}},
    /* 77 marker */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 0, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4)}},
    /* 78 pastel color */
    {.sliders = {S(L_detail, 4, 8, 6, 1), S(L_sharpness, 0, 100, 50, 10), S(L_dose, 0, 100, 100, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 79 oil pastel color */
    {.sliders = {S(L_outlineStrength, 0, 100, 50, 10), S(L_dose, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 80 pastel painting */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)}},
    /* 81 oil pastel painting */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)}},
    /* 82 crayon drawing */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)}},
    /* 83 chalk charcoal drawing */
    {.sliders = {S(L_brushSize, 32, 64, 40, 4), S(L_brushConcentration, 0, 100, 30, 10), S(L_sharpness, 0, 100, 40, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 84 retro print */
    {.sliders = {S(L_size, 3, 15, 6, 1), S(L_angle, 0, 90, 45, 5), S(L_deterioration, 1, 6, 5, 1),
                 S(L_hue, 0, 360, 30, 30), S(L_hueDifference, 0, 360, 180, 30), S(L_saturation, 0, 100, 50, 10),
                 S(L_value, 0, 100, 50, 10), S(L_random, 0, 100, 50, 10)},
     .combos = {Combo(PrintToneList, 0), Combo(DitherList, 1)}},
    /* 85 watercolor painting */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 30, 10), S(L_radiusFlattening, 2, 7, 4, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 64, 4)},
     .checks = {C(L_whiteFrame, On)}},
    /* 86 watercolor(unpainted 1) */
    {.sliders = {S(L_radiusFlattening, 2, 7, 3, 1), S(L_tone, 4, 16, 6, 1), S(L_noiseStrength, 0, 100, 100, 10),
                 S(L_unpaintedRange, 2, 8, 3, 1), S(L_unpaintedStrength, 0, 100, 50, 10),
                 S(L_unpaintedThreshold, 0, 20, 5, 1), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 87 watercolor(unpainted 2) */
    {.sliders = {S(L_brushSize, 8, 16, 8, 1), S(L_outlineStrength, 0, 100, 50, 10), S(L_unpainted, 0, 100, 70, 10),
                 S(L_concentration, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 88 watercolor(wetonwet) */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 80, 10), S(L_frequencyOccurrence, 0, 100, 50, 10),
                 S(L_radiusFlattening, 2, 7, 4, 1), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 8, 4)}},
    /* 89 watercolor(pointillism) */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 70, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 24, 4)}},
    /* 90 watercolor(reduction) */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_opacity, 0, 100, 30, 10), S(L_sharpness, 0, 100, 50, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4), S(L_colorReduction, 0, 30, 9, 1)}},
    /* 91 watercolor(sketch) */
    {.sliders = {S(L_brushSize, 32, 64, 48, 4), S(L_brushConcentration, 0, 100, 10, 10),
                 S(L_frequencyOccurrence, 0, 100, 50, 10), S(L_radiusFlattening, 2, 7, 3, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 92 watercolor(smooth) */
    {.sliders = {S(L_brushSize, 8, 16, 12, 1), S(L_opacity, 0, 100, 70, 10), S(L_unpainted, 0, 100, 50, 10),
                 S(L_outlineStrength, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 93 oilcolor painting */
    {.sliders = {S(L_radiusFlattening, 2, 7, 3, 1), S(L_tone, 4, 16, 6, 1), S(L_sharpness, 0, 100, 50, 10),
                 S(L_smoothness, 0, 100, 40, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10)}},
    /* 94 oilcolor(thick coating) */
    {.sliders = {S(L_brushSize, 16, 32, 24, 4), S(L_opacity, 0, 100, 70, 10), S(L_outlineStrength, 0, 100, 10, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 95 oilcolor(relief) */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 96 oilcolor(impasto) */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 97 oilcolor(palette knife) */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 98 oilcolor(reduction) */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_opacity, 0, 100, 30, 10), S(L_sharpness, 0, 100, 40, 10),
                 S(L_outlineStrength, 0, 100, 30, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4), S(L_colorReduction, 0, 30, 9, 1)}},
    /* 99 oilcolor(smooth) */
    {.sliders = {S(L_brushSize, 16, 32, 32, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 40, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 100 oilcolor(acrylic) */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 0, 10), S(L_sharpness, 0, 100, 100, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 8, 4)}},
    /* 101 grunge(spray) */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 70, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 64, 4)}},
    /* 102 grunge(poster) */
    {.sliders = {S(L_toneRed, 2, 16, 8, 1), S(L_toneGreen, 2, 16, 11, 1), S(L_toneBlue, 2, 16, 5, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10)}},
    /* 103 grunge(scratch) */
    {.sliders = {S(L_brushSize, 32, 64, 64, 4), S(L_opacity, 0, 100, 50, 10), S(L_sharpness, 0, 100, 20, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 104 gothic */
    {.sliders = {S(L_brushSize, 16, 32, 20, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 0, 10),
                 S(L_fourCorners, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 0, 4)}},
    /* 105 tempera */
    {.sliders = {S(L_brushSize, 32, 64, 40, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_fourCorners, 0, 100, 80, 10), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)}},
    /* 106 cubism */
    {.sliders = {S(L_brushSize, 32, 64, 40, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_rectangleSize, 32, 64, 64, 4), S(L_rectangleOpacity, 0, 100, 80, 10),
                 S(L_rectangleNoise, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)}},
    /* 107 adaptationism */
    {.sliders = {S(L_brushSize, 32, 64, 40, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_rectangleSize, 32, 64, 64, 4), S(L_rectangleOpacity, 0, 100, 80, 10),
                 S(L_rectangleNoise, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4)},
     .combos = {Combo(TileSplitList, 0)}},
    /* 108 orphism */
    {.sliders = {S(L_numberOfLines, 10, 200, 30, 10), S(L_size, 0, 100, 50, 10), S(L_ratio, 0, 100, 50, 10),
                 S(L_opacity, 0, 100, 30, 10), S(L_sharpness, 0, 100, 50, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 16, 4), S(L_random, 0, 100, 20, 10)},
     .combos = {Combo(SymbolList, 2)}},
    /* 109 blockism */
    {.sliders = {S(L_brushSize, 16, 32, 16, 4), S(L_opacity, 0, 100, 70, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 110 pointillism */
    {.sliders = {S(L_brushSize, 8, 16, 12, 1), S(L_opacity, 0, 100, 100, 10), S(L_sharpness, 0, 100, 40, 10),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 111 impressionism */
    {.sliders = {S(L_brushSize, 16, 32, 20, 4), S(L_opacity, 0, 100, 10, 10), S(L_smoothness, 1, 8, 2, 1),
                 S(L_hue, -1, 360, -1, 30), S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10),
                 S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 16, 4)}},
    /* 112 fauvisme */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 10, 10), S(L_strengthDistortion, 0, 10, 5, 1),
                 S(L_toneRed, 2, 16, 7, 1), S(L_toneGreen, 2, 16, 5, 1), S(L_toneBlue, 2, 16, 3, 1),
                 S(L_brightness, -100, 100, 0, 10), S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10),
                 S(L_colorTone, -100, 100, 0, 10), S(L_colorFade, 0, 64, 32, 4)},
     .checks = {C(L_showContour, Off)}},
    /* 113 expressionism */
    {.sliders = {S(L_brushSize, 32, 64, 32, 4), S(L_opacity, 0, 100, 10, 10), S(L_sharpness, 0, 100, 10, 10),
                 S(L_noiseStrength, 0, 100, 100, 10), S(L_brightness, -100, 100, 0, 10),
                 S(L_contrast, -100, 100, 0, 10), S(L_saturation, -100, 100, 0, 10), S(L_colorTone, -100, 100, 0, 10),
                 S(L_colorFade, 0, 64, 32, 4), S(L_random, 0, 100, 70, 10)}},
};
static_assert(std::size(kArtisticSetups) == kArtisticEffectCount, "one setup row per artistic filter");

}  // namespace kestrova
