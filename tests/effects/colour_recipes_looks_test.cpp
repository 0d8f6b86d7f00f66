// The recorded StepLists of colour adjustment effects 46..73 (sketches and
// photographic looks), one table row per effect: the parameter values set on
// the panel and, in recording order, the steps the recipe must record with
// the colour operations and post-stage blocks that attach to each of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/colour/ColourCategory.h"
#include "effects/colour/ColourRecipes.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/texture/FilmScratches.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// The shared blocks of the looks, as the recipes record them.

// Twice a one-pass soft blur with lifted, faded shadows and misaligned
// channels, then diffused light, less contrast and dark corners by the
// vignette operation.
Items AnalogBlock(int32_t outOfFocus, int32_t misalignment, int32_t diffusion, int32_t corners,
                  ColourOperation vignette) {
    // One pass is a tent-blur step carrying fixed post-stage words (gain 20, contrast 100, luma
    // linear -25, second saturation -13), followed by the line smear at 75 with the misalignment
    // as its extra. Only the radius and the smear extra vary with the caller. Row 70 spells out
    // passes like these by hand with gain 10 and no saturation word, so it cannot use this block.
    const Items pass = {Step(TentBlur, outOfFocus, kOnePassTent, 0),
                        Post({{allColoursBlock(kGainCurve), 20}, {allColoursBlock(kContrastCurve), 100},
                              {lumaBlock(kLinearCurve), -25}, {kSaturationSecond, -13}}),
                        Op(kLineSmear, 75, misalignment)};
    // The pieces are joined in recording order: pass, pass, then a box-blur step of radius 8 that
    // carries lighten, the contrast tone and the vignette. For row 64 (out of focus 3,
    // misalignment 6, diffusion 80, corners 40) this gives TentBlur 3 twice, each with smear extra
    // 6, then lighten 80 and the vignette at 40. TheAnalogueBlockIsTheSameInEveryLook relies on
    // these being three consecutive records.
    return pass + pass +
           Items{Step(BoxBlur, 8, -100, 0, 0, 0), Op(kLighten, diffusion, 0), Op(kExponentContrastTone, -50, 0),
                 Op(vignette, corners, kBlack)};
}

// The faded print; words are the post-stage words after the channel preset.
Items Decadent(Item blur, const StageWordValues& words, int32_t corners, int32_t amount) {
    // The blur item leads the look. It is a GaussianBlur step when out of focus is above zero, or
    // a Copy at 0, as in the two rows for effect 60. The exponent tone and the caller's words
    // attach to that item, then fixed tone and tint operations, the corner overlay at corners, and
    // a final normal blend at amount. The rows for effect 66 pass amount 0 when decadent colour is
    // off and the dose (40) when it is on.
    return {blur,
            Op(kExponentTone, 25, 0),
            Post(words),
            Op(kExponentContrastTone, 0, 33),
            Op(kTintThenContrast, 0, -33),
            Op(kRadialColourOverlay, corners, kBlack),
            Op(kNormal, amount, 0)};
}
// These are the words used without a channel preset. Row 60 with preset 4 (red <- blue, green <-
// red) passes its own list instead. There, blue's linear -25 moves to the red block and red's gain
// 10 moves to the green block, while the saturation word stays first.
const StageWordValues kDecadentWords = {
    {kSaturationFirst, -40}, {redBlock(kGainCurve), 10}, {blueBlock(kLinearCurve), -25}};

// One layer of pencil lines; its first operation attaches to the step before.
Items SketchLayer(ColourOperation firstOp, int32_t firstAmount, int32_t hardlight, int32_t d) {
    // firstOp has no step of its own, so it lands on whatever step precedes the layer. In row 46,
    // the first layer's kLumaToMarkPlane joins the WindowMean step. Later layers open with kNormal
    // at 0 on the previous layer's box-blur step. d is this layer's box-blur radius; row 46 passes
    // 3, 6 and 12 for radius 3 at x1, x2 and x4.
    return {Op(firstOp, firstAmount, 0), Step(BoxBlur, d, -100, 0, 0, 0), Op(kLumaInverseOverlay, 100, 0),
            Op(kHardLight | kOperandMarkGrey | kDestinationSaved, hardlight, 0)};
}

// The scratches and dust of "old footage", before its print look.
Items ScratchesAndDust(int32_t lines, int32_t lineConcentration, int32_t pointConcentration) {
    // Each Step opens a record, and the Op and Post items after it attach to that record until the
    // next Step. The point concentration becomes the soft-light amount on the second WindowMean
    // step. The closing kNormal from the source at 0 sits on the last WindowMean step, before the
    // Decadent blur item opens the next record.
    return {Step(FilmScratches, lines, lineConcentration), Step(MaximumFilter, 2, 100),
            Step(WindowMean, 2, -84, kWindowPerChannel, 0), Op(kLumaToMarkPlane, 100, 0),
            Step(RenderNoiseLayer, 7, 0, 0), Op(kChannelOutputRange, 64, 255),
            Step(WindowMean, 2, 1600, kWindowPerChannel, 0), Op(kSoftLight | kOperandMarkGrey, pointConcentration, 0),
            Step(WindowMean, 1, -75, kWindowPerChannel, 0), Op(kLumaToMarkPlane, 100, 0),
            Op(kNormal | kOperandSource, 0, 0)};
}

// Each row gives the effect number, a note, the slider values set, the expected items and optional
// extras (seed, copyA, background, columnsFirst). Effects 47, 60 and 66 appear twice to cover both
// sides of a switch. Expected arguments are the sliders after the recipe's scaling. Row 50's
// radius 90 gives 90, 45 and 22. Row 51's value -40 becomes lightness -160. Row 62's repetition 3
// gives 7, and brightness 20 gives 40. Row 63 packs green (-4, 1) as 65536 + 0xFFFC. Row 71's
// sharpness 30 gives 240, and opacity 75 gives 37.
const Row kRows[] = {
    {46, "three layers at radius x1, x2, x4; the last screen op writes with other bits",
     {V(L_radius, 3), V(L_hardlight, 70), V(L_screen, 40)},
     Items{Step(WindowMean, 4, -100, kWindowPerChannel, 0), Op(kDetailAdd, 0x800FF9C, 0), Op(kSaturation, -100, 0)} +
         SketchLayer(kLumaToMarkPlane, 100, 70, 3) +
         Items{Op(kScreen | kOperandSaved | kDestinationMarkLuma, 40, 0)} + SketchLayer(kNormal, 0, 70, 6) +
         Items{Op(kScreen | kOperandSaved | kDestinationMarkLuma, 40, 0)} + SketchLayer(kNormal, 0, 70, 12) +
         Items{Op(kScreen | kOperandSaved, 40, 0)}},
    {47, "\"RGB\" ticked keeps the colour: s = 0",
     {V(L_radius, 20), V(L_rgb, 1)},
     {Step(TentBlur, 20, kOnePassTent, 0), Op(kSaveToCopyA | kExchangeLines, 100, 0),
      Step(TentBlur, 20, kOnePassTent, 0), Op(kSaturation, 0, 0), Op(kInvert | kDestinationSaved, 100, 0),
      Op(kSaturation | kExchangeLines | kOperandCopyA, 0, 0), Op(kChannelOutputRange, 5, 255),
      Op(kColourDodge | kExchangeLines | kOperandSaved, 100, 0)},
     {.copyA = 1}},
    {47, "grey lines: s = -100",
     {V(L_radius, 8)},
     {Step(TentBlur, 8, kOnePassTent, 0), Op(kSaveToCopyA | kExchangeLines, 100, 0),
      Step(TentBlur, 8, kOnePassTent, 0), Op(kSaturation, -100, 0), Op(kInvert | kDestinationSaved, 100, 0),
      Op(kSaturation | kExchangeLines | kOperandCopyA, -100, 0), Op(kChannelOutputRange, 5, 255),
      Op(kColourDodge | kExchangeLines | kOperandSaved, 100, 0)},
     {.copyA = 1}},
    {48, "overlay - 2 repeated overlays; 14 operations still fit one step",
     {V(L_radius, 24), V(L_dose, 70), V(L_overlay, 10), V(L_brighteningCorrection, 1)},
     Items{Step(BoxBlur, 24, -100, 0, 0, 0), Op(kSaturation, -100, 0), Op(kInvert, 100, 0),
           Op(kOverlay | kDestinationSaved, 100, 0)} +
         Items(8, Op(kOverlay | kOperandSaved | kDestinationSaved, 100, 0)) +
         Items{Op(kOverlay | kOperandSaved, 100, 0), Op(kSoftColour, 100, 0), Op(kNormal, 70, 0)}},
    {49, "argument order radius, tone, dose x 4",
     {V(L_radius, 32), V(L_dose, 60), V(L_concentration, 40), V(L_tone, 64), V(L_noiseStrength, 30)},
     {Step(LocalContrast, 32, 64, 240, 40, 30)}},
    {50, "radius, radius >> 1, radius >> 2 with weights 100, 50, 33",
     {V(L_radius, 90), V(L_dose, 80)},
     {Step(TentBlur, 90, 0, 0), Again(), Op(kPictureAccumulation | kOperandSource, 0, 0), Copy(),
      Op(kPictureAccumulation | kOperandSource, 100, 1),
      Step(TentBlur, 45, 0, 0), Again(), Op(kPictureAccumulation | kOperandSource, 0, 0), Copy(),
      Op(kPictureAccumulation | kOperandSource, 50, 1),
      Step(TentBlur, 22, 0, 0), Again(), Op(kPictureAccumulation | kOperandSource, 0, 0), Copy(),
      Op(kPictureAccumulation | kOperandSource, 33, 1),
      Op(kPictureAccumulation | kOperandSource, 80, 2), Op(kColourOfUpper | kOperandSource, 100, 0)}},
    {51, "each HSV block on a fresh step; value x 4; seed is the plain slider",
     {V(L_hue1, -90), V(L_saturation1, 20), V(L_value1, -40), V(L_hue2, 30), V(L_saturation2, -10), V(L_value2, 50),
      V(L_repetition, 4), V(L_dose, 80), V(L_random, 37)},
     {Step(RenderNoiseLayer, 4, 0, 1), Op(kLumaToMarkPlane, 100, 0), Op(kNormal, 0, 0), Copy(),
      Post({{kHueTurn, -90}, {kChromaChange, 20}, {kLightnessChange, -160}}), Op(kSaveToCopyA, 100, 0),
      Op(kNormal, 0, 0), Copy(), Post({{kHueTurn, 30}, {kChromaChange, -10}, {kLightnessChange, 200}}),
      Op(kMarkPlaneMask | kOperandCopyA, 100, 0), Op(kNormal | kOperandSource, 80, 0)},
     {.seed = 37, .copyA = 1}},
    {52, "sky colour packed as hue, saturation, value",
     {V(L_hue, 210), V(L_saturation, 60), V(L_value, 90), V(L_dose, 70)},
     {Copy(), Op(kSoftLight | kExchangeLines | kOperandConstant, 50, colour(210, 60, 90)),
      Op(kSoftLight | kExchangeLines | kOperandConstant, 50, colour(210, 60, 90)),
      Op(kExponentContrastTone, -50, 200), Op(kVerticalGradient, 50, 1), Op(kNormal, 70, 0)}},
    {53, "dusk's stronger contrast and curve",
     {V(L_hue, 30), V(L_saturation, 80), V(L_value, 40), V(L_dose, 90)},
     {Copy(), Op(kSoftLight | kExchangeLines | kOperandConstant, 50, colour(30, 80, 40)),
      Op(kSoftLight | kExchangeLines | kOperandConstant, 50, colour(30, 80, 40)),
      Op(kExponentContrastTone, -100, 0), Op(kVerticalGradient, 100, 0), Op(kNormal, 90, 0)}},
    {54, "fixed mixer",
     {V(L_dose, 40)},
     {Step(MixChannels, 80, 200, -150, 0, 100, 0, 0, 0, 100), Op(kNormal, 40, 0)}},
    {55, "gammas per channel in the tone blocks",
     {V(L_dose, 60)},
     {Copy(), Op(kColourDistance, -255, colour(100, 100, 50)), Op(kSaveLine, 100, 0),
      Post({{redBlock(kGamma), 200}, {greenBlock(kGamma), 250}, {blueBlock(kGamma), 300}}),
      Op(kLumaOfUpper | kExchangeLines | kOperandSaved, 50, 0), Op(kNormal, 60, 0)}},
    {56, "preset 5 swaps the red and blue blocks; saturation word set after the swap",
     {V(L_outOfFocus, 3), V(L_fourCorners, 50), V(L_saturation, -40), V(L_preset, 5), V(L_opacity, 80)},
     {Inputs({{kInputGain, 20}, {kInputLinearContrast, 30}, {kInputSaturation, 20}}), Step(TentBlur, 3, 0, 0),
      Again(),
      Post({{redBlock(kContrastCurve), -50}, {blueBlock(kExponentCurve), -50}, {greenBlock(kContrastCurve), 50},
            {kSaturationSecond, -40}}),
      Op(kRadialColourOverlay, 50, kBlack), Op(kNormal | kOperandSource, 80, 0)}},
    {57, "preset 3: red <- green, green <- blue, blue <- red",
     {V(L_outOfFocus, 2), V(L_fourCorners, 60), V(L_preset, 3), V(L_opacity, 70)},
     {Step(TentBlur, 2, kOnePassTent, 0),
      Post({{redBlock(kContrastCurve), 30}, {greenBlock(kGainCurve), -30}, {blueBlock(kLinearCurve), 50},
            {kSaturationSecond, -30}}),
      Op(kRadialColourOverlay, 60, kBlack), Op(kExponentContrastTone, 50, 50), Op(kNormal, 75, 0),
      Step(TentBlur, 2, kOnePassTent, 0),
      Post({{redBlock(kContrastCurve), 30}, {greenBlock(kGainCurve), -30}, {blueBlock(kLinearCurve), 50},
            {kSaturationSecond, -30}}),
      Op(kRadialColourOverlay, 60, kBlack), Op(kExponentContrastTone, 50, 50), Op(kNormal, 75, 0),
      Op(kTintThenContrast, 25, -10), Op(kNormal | kOperandSource, 70, 0)}},
    {58, "preset 1 swaps green and blue; the tint block after the vignette",
     {V(L_outOfFocus, 4), V(L_fourCorners, 20), V(L_preset, 1), V(L_opacity, 90)},
     {Step(TentBlur, 4, kOnePassTent, 0),
      Post({{allColoursBlock(kGainCurve), 15}, {allColoursBlock(kContrastCurve), 100}, {lumaBlock(kLinearCurve), -25},
            {kSaturationSecond, -25}}),
      Step(TentBlur, 4, kOnePassTent, 0),
      Post({{allColoursBlock(kGainCurve), 15}, {allColoursBlock(kContrastCurve), 100}, {lumaBlock(kLinearCurve), -25},
            {kSaturationSecond, -25}}),
      Step(BoxBlur, 8, -100, 0, 0, 0), Op(kLighten, 50, 0), Op(kExponentContrastTone, -50, 0),
      Op(kRadialColourOverlay, 20, kBlack),
      Post({{redBlock(kLinearCurve), 75}, {blueBlock(kContrastCurve), 15}, {greenBlock(kGainCurve), -10}}),
      Op(kTintThenContrast, 25, -10), Op(kNormal | kOperandSource, 90, 0)}},
    {59, "preset 2 swaps red and green; out of focus 0 still records the blur",
     {V(L_outOfFocus, 0), V(L_fourCorners, 80), V(L_preset, 2), V(L_opacity, 50)},
     {Step(WindowMean, 1, -100, kWindowPerChannel, 0), Op(kDetailAdd, 0x40050190, 0),
      Post({{kSpeckleProbability, 100}, {kSpeckleStrength, 3}, {kSpeckleGreyness, 100}}),
      Step(TentBlur, 0, kOnePassTent, 0),
      Post({{greenBlock(kContrastCurve), 10}, {redBlock(kLinearCurve), 100}, {blueBlock(kGainCurve), -30},
            {kSaturationSecond, -33}}),
      Op(kRadialColourOverlay, 80, kBlack), Step(TentBlur, 0, kOnePassTent, 0),
      Post({{greenBlock(kContrastCurve), 10}, {redBlock(kLinearCurve), 100}, {blueBlock(kGainCurve), -30},
            {kSaturationSecond, -33}}),
      Op(kRadialColourOverlay, 80, kBlack), Op(kNormal | kOperandSource, 50, 0)}},
    {60, "blur > 0 is a Gaussian of sigma blur x 100; preset 4: red <- blue, green <- red",
     {V(L_outOfFocus, 3), V(L_fourCorners, 40), V(L_preset, 4), V(L_opacity, 60)},
     Decadent(Step(GaussianBlur, 300),
              {{kSaturationFirst, -40}, {redBlock(kLinearCurve), -25}, {greenBlock(kGainCurve), 10}}, 40, 60)},
    {60, "blur 0 copies the input",
     {V(L_outOfFocus, 0), V(L_fourCorners, 40), V(L_opacity, 60)},
     Decadent(Copy(), kDecadentWords, 40, 60)},
    {61, "glow from two-pass blurs",
     {V(L_dose, 70)},
     {Step(BoxBlur, 4, -100, 0, 0, 0), Op(kColourOfUpper, 100, 0),
      Post({{allColoursBlock(kContrastCurve), 100}, {allColoursBlock(kHighlightCurve), 100}}),
      Op(kSaveToCopyA, 100, 0), Step(TentBlur, 255, 0, 0), Again(),
      Op(kLumaChromaTransferLimited | kOperandCopyA, 0xC80000, 0), Op(kSaveToCopyA, 100, 0),
      Step(TentBlur, 16, 0, 0), Again(), Op(kLumaChromaTransferLimited | kOperandCopyA, -589874, 0),
      Op(kNormal | kOperandSource, 70, 0)},
     {.copyA = 1}},
    {62, "repetition x 2 + 1, brightness and contrast x 2",
     {V(L_brightness, 20), V(L_contrast, 40), V(L_saturation, 60), V(L_repetition, 3), V(L_dose, 50)},
     {Step(BoxBlur, 32, -100, 0, 0, 0), Op(kReliefDifference | kDestinationMarkLuma, 100, 0),
      Op(kSaturation | kOperandSource | kExchangeLines, -100, 0), Op(kSaveLine, 100, 0), Op(kPeriodicMap, 7, 1),
      Op(kNormal | kOperandSaved, 50, 0), Op(kExponentContrastTone, 40, 80),
      Step(WindowMean, 8, -90, kWindowPerChannel, 0), Op(kHardLight | kExchangeLines | kOperandMarkGrey, 100, 0),
      Op(kSoftenedScreen | kOperandSource, 100, 0), Op(kSaturation, 120, 0), Op(kNormal | kOperandSource, 50, 0)}},
    {63, "offsets packed vertical x 65536 + (horizontal AND 0xFFFF)",
     {V(L_horizontalRed, 3), V(L_verticalRed, -2), V(L_horizontalGreen, -4), V(L_verticalGreen, 1),
      V(L_horizontalBlue, 0), V(L_verticalBlue, 5), V(L_dose, 70)},
     {Step(ShiftChannels, -2 * 65536 + 3, 65536 + 0xFFFC, 5 * 65536, 70), Again()}},
    {64, "scan lines after the analogue block",
     {V(L_outOfFocus, 3), V(L_fourCorners, 40), V(L_misalignment, 6), V(L_diffusionLight, 80), V(L_scanLine, 3)},
     AnalogBlock(3, 6, 80, 40, kRadialColourOverlay) + Items{Op(kDiagonalStripes, 10, 3)}},
    {65, "wave, analogue block, grey bands, speckles",
     {V(L_outOfFocus, 1), V(L_fourCorners, 30), V(L_misalignment, 5), V(L_diffusionLight, 20),
      V(L_strengthDistortion, 40), V(L_noiseStrength, 60)},
     Items{Step(WaveformShift, 0, 1, 0, 3, 40, 1, 0)} + AnalogBlock(1, 5, 20, 30, kRadialColourOverlay) +
         Items{Step(ScatterPattern, 1, 1, 100, 0, 360, 0, 0, 0, 100, 1), Op(kOverlay, 50, 0),
               Post({{kSpeckleProbability, 100}, {kSpeckleStrength, 60}}), Step(ScatterSmooth, 0, -100, 0, 64)}},
    {66, "\"decadent color\" off: the print look at amount 0",
     {V(L_numberOfLines, 30), V(L_lineConcentration, 80), V(L_pointConcentration, 40), V(L_dose, 70),
      V(L_random, 12), V(L_decadentColor, 0)},
     ScratchesAndDust(30, 80, 40) + Decadent(Step(GaussianBlur, 100), kDecadentWords, 50, 0) +
         Items{Op(kScreen | kExchangeLines | kOperandMarkGrey, 70, 0)},
     {.seed = 12, .background = -1, .columnsFirst = 1}},
    {66, "\"decadent color\" on: the print look at the dose",
     {V(L_dose, 40)},
     ScratchesAndDust(10, 50, 70) + Decadent(Step(GaussianBlur, 100), kDecadentWords, 50, 40) +
         Items{Op(kScreen | kExchangeLines | kOperandMarkGrey, 40, 0)},
     {.seed = 50, .background = -1, .columnsFirst = 1}},
    {67, "deterioration x 50 / 6 truncates (250 / 6 = 41); seed random x 113",
     {V(L_frameSize, 30), V(L_deterioration, 5), V(L_hue, 200), V(L_saturation, 40), V(L_value, 60), V(L_random, 9)},
     {Step(TextureOverlay, 80, 0, 255), Op(kLumaToMarkPlane, 100, 0), Op(kNormal, 0, 0),
      Post({{kOutlineType, 21}, {kOutlineRadius, 4}, {kOutlineAmount, 141}, {kSecondType, 1}}),
      Op(kAgedToneWornBorder, 5 * 65536 + 30, colour(200, 40, 60))},
     {.seed = 9 * 113}},
    {68, "two analogue blocks, two glows",
     {V(L_outOfFocus, 2), V(L_fourCorners, 60), V(L_misalignment, 3), V(L_diffusionLight, 70), V(L_gamma, 120),
      V(L_contrast, 80)},
     Items{Step(BoxBlur, 64, -100, 0, 0, 0), Op(kLumaInverseOverlay, 50, 0), Op(kSaveLine, 100, 0),
           Post({{allColoursBlock(kGamma), 120}, {kSaturationSecond, -100}}), Op(kLinearLight | kOperandSaved, 80, 0),
           Op(kSaturation, -100, 0)} +
         AnalogBlock(2, 3, 70, 60, kRadialColourOverlay) + AnalogBlock(2, 3, 70, 60, kRadialColourOverlay) +
         Items{Step(BoxBlur, 8, -100, 0, 0, 0), Op(kMultiply, 100, 0), Step(BoxBlur, 8, -100, 0, 0, 0),
               Op(kMultiply, 100, 0)}},
    {69, "the radial colour as the analogue block's vignette; tint at saturation and value 50",
     {V(L_outOfFocus, 1), V(L_fourCorners, 80), V(L_misalignment, 2), V(L_diffusionLight, 30), V(L_distance, 70),
      V(L_hue, 300)},
     Items{Step(ShakeCopies, 1, 70, 100, 90, -1, 0, 0), Op(kNormal, 66, 0)} +
         AnalogBlock(1, 2, 30, 80, kRadialColour) +
         Items{Step(ScatterPattern, 1, 1, 100, 0, 360, 0, 0, 0, 100, 1), Op(kOverlay, 10, 0),
               Op(kDiagonalStripes, 10, 2), Step(BoxBlur, 64, 100, 0, 0, 0),
               Op(kColourOfUpper | kExchangeLines | kOperandConstant, 50, colour(300, 50, 50))}},
    {70, "its own analogue passes without the saturation word; phosphor colour last",
     {V(L_outOfFocus, 3), V(L_fourCorners, 70), V(L_misalignment, 2), V(L_diffusionLight, 60),
      V(L_noiseStrength, 40), V(L_hue, 90), V(L_scanLine, 4)},
     {Step(TentBlur, 3, kOnePassTent, 0),
      Post({{allColoursBlock(kGainCurve), 10}, {allColoursBlock(kContrastCurve), 100}, {lumaBlock(kLinearCurve), -25}}),
      Op(kLineSmear, 75, 2), Step(TentBlur, 3, kOnePassTent, 0),
      Post({{allColoursBlock(kGainCurve), 10}, {allColoursBlock(kContrastCurve), 100}, {lumaBlock(kLinearCurve), -25}}),
      Op(kLineSmear, 75, 2), Step(BoxBlur, 8, -100, 0, 0, 0), Op(kLighten, 60, 0),
      Op(kExponentContrastTone, -50, 0), Op(kRadialColourOverlay, 70, kBlack), Op(kDiagonalStripes, 25, 4),
      Post({{kSpeckleProbability, 100}, {kSpeckleStrength, 40}, {kSpeckleGreyness, 100}}),
      Step(ScatterSmooth, 0, -100, 0, 64), Post({{kGradientColours, colour(90, 100, 50)}})}},
    {71, "sharpness x 8; opacity / 2 truncates",
     {V(L_sharpness, 30), V(L_smoothness, 3), V(L_angle, 45), V(L_magnification, 60), V(L_phase, 120),
      V(L_scanLine, 3), V(L_scanLineOpacity, 75)},
     {Step(BoxBlur, 64, 240, 0, 0, 0), Step(BoxBlur, 3, -100, 0, 0, 0), Op(kDiagonalStripes, 37, 3),
      Post({{kSecondType, 45}, {kSecondP1, 45}, {kSecondP2, 60}, {kSecondP3, 120}}), Step(BoxBlur, 8, -100, 0, 0, 0),
      Op(kLumaOfUpper, 100, 0)},
     {.columnsFirst = 1}},
    {72, "five-colour map blue to red",
     {V(L_smoothness, 3)},
     {Step(BoxBlur, 3, -99, 0, 0, 0),
      Post({{gradientColour(0), colour(240, 100, 50)}, {gradientColour(1), colour(180, 100, 50)},
            {gradientColour(2), colour(120, 100, 50)}, {gradientColour(3), colour(60, 100, 50)},
            {gradientColour(4), colour(0, 100, 50)}, {kGradientType, 14}}),
      Step(BoxBlur, 8, -100, 0, 0, 0), Op(kLumaOfUpper, 100, 0)}},
    {73, "the two hues decoded to 0x00BBGGRR: red and green",
     {V(L_hue1, 0), V(L_hue2, 120), V(L_illuminance, 80)},
     {Step(RangeSmooth, 8, 48, 0), Op(kSaturation, 60, 0), Op(kTwoColourByChroma, 0x0000FF, 0x00FF00)}},
};

// Before each test, the fixture loads the effect catalog into a fresh panel and selects the colour
// category; the engine receives what the panel records.
class ColourLookRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    // Tests read engine.run.steps directly (records, count, overflow) after an effect is
    // activated.
    ImageEngine engine;
    void SetUp() override {
        // The catalog is loaded before the category is chosen, so every test starts on the colour
        // category of a freshly loaded catalog.
        panel.initCatalog(effectCatalog());
        panel.selectCategory(kColourCategory);
    }
};

TEST_F(ColourLookRecipes, EveryLookRecordsItsRecipe) {
    // checkRow receives every row in table order, and one panel and engine are reused across all
    // rows, so a row's outcome may depend on the rows checked before it.
    for (const Row& row : kRows) checkRow(panel, engine, kColourCategory, row);
}

TEST_F(ColourLookRecipes, EveryLookHasARowAndIsAvailable) {
    // The vector is indexed by effect number, so every row's effect must be below
    // kColourEffectCount.
    std::vector<bool> covered(kColourEffectCount, false);
    // Duplicate rows for effects 47, 60 and 66 just set the same flag again.
    for (const Row& row : kRows) covered[size_t(row.effect)] = true;
    // Only effects from 46 up to the count are required here, matching the range the table covers.
    for (int32_t effect = 46; effect < kColourEffectCount; ++effect) {
        EXPECT_TRUE(covered[size_t(effect)]) << effect;
        // Besides having a row, each effect must be offered by the panel in the colour category.
        EXPECT_TRUE(panel.effectAvailable(kColourCategory, effect)) << effect;
    }
}

// The analogue block is one sequence wherever it is used: the three records it
// makes in "analog", "broken footage", "ghost" and "hologram" agree, up to the
// vignette operation and what the caller adds after the block.
TEST_F(ColourLookRecipes, TheAnalogueBlockIsTheSameInEveryLook) {
    // Each use names a look and the index of its block's first tent-blur record.
    struct Use {
        int32_t effect;
        // This is 0 in effect 64, where the block opens the recipe, and 1 where one step precedes
        // it (the wave in 65, the leading box blur in 68, the shake copies in 69). It is 4 for
        // 68's second block, after the box blur and the first block's three records.
        int32_t firstRecord;
    } uses[] = {{64, 0}, {65, 1}, {68, 1}, {68, 4}, {69, 1}};
    // The first use's trimmed records; every later use is compared against them.
    std::vector<StepRecord> reference;
    for (const Use& use : uses) {
        SCOPED_TRACE(use.effect);
        // Every use is recorded with the same four slider values, so the blocks can differ only by
        // the recipe's own steps. Effect 68 is recorded twice, once per block.
        record(panel, engine, kColourCategory, use.effect,
               {V(L_outOfFocus, 3), V(L_fourCorners, 40), V(L_misalignment, 6), V(L_diffusionLight, 80)});
        // These are the two tent-blur passes and the box-blur step, copied into a new vector so
        // the edits below leave the engine's records untouched.
        std::vector<StepRecord> block(engine.run.steps.records.begin() + use.firstRecord,
                                      engine.run.steps.records.begin() + use.firstRecord + 3);
        // The box-blur record's first three operations belong to the block;
        // "hologram" draws its corners with the radial colour instead.
        for (size_t s = 3; s < kOpSlots; ++s) block[2].opSlots[s] = {};
        // Slot 2 is the block's third operation on the box-blur record, the vignette. Mapping 69's
        // kRadialColour back to the overlay lets it match the reference taken from 64.
        if (block[2].opSlots[2].opWord == kRadialColour) block[2].opSlots[2].opWord = kRadialColourOverlay;
        // The box-blur record's stages and stage parameters are emptied in every use, so the
        // stageParams comparison below only bites on the two tent-blur records.
        block[2].stages = {};
        block[2].stageParams = {};
        // The first use becomes the reference and is not compared with itself.
        if (reference.empty()) {
            reference = block;
            // These checks confirm the block's step functions sit in functions[3] of the tent
            // record and functions[5] of the box record; later uses must match the whole arrays.
            EXPECT_EQ(block[0].functions[3], reinterpret_cast<AnyStepFunction>(TentBlur));
            EXPECT_EQ(block[2].functions[5], reinterpret_cast<AnyStepFunction>(BoxBlur));
            continue;
        }
        // Functions, arguments and stage parameters are compared as whole values. Op slots are
        // compared field by field, so a mismatch reports the record and slot index.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(block[i].functions, reference[i].functions) << i;
            EXPECT_EQ(block[i].arguments, reference[i].arguments) << i;
            EXPECT_EQ(block[i].stageParams, reference[i].stageParams) << i;
            for (size_t s = 0; s < kOpSlots; ++s) {
                EXPECT_EQ(block[i].opSlots[s].opWord, reference[i].opSlots[s].opWord) << i << " " << s;
                EXPECT_EQ(block[i].opSlots[s].amount, reference[i].opSlots[s].amount) << i << " " << s;
                EXPECT_EQ(block[i].opSlots[s].extra, reference[i].opSlots[s].extra) << i << " " << s;
            }
        }
    }
}

// No look records more than 20 steps or more than 16 operations on a step at
// any end of its sliders (the largest: "lighting compensation" and "ghost",
// 9 steps; "quick HDR" at overlay 10, 14 operations).
TEST_F(ColourLookRecipes, NoLookOutgrowsTheStepList) {
    // Every effect from 46 up is tried at both ends of each defined slider, one slider at a time,
    // with the other values reset.
    for (int32_t effect = 46; effect < kColourEffectCount; ++effect) {
        panel.selectEffect(engine, effect);
        for (int32_t row = 0; row < kPanelRows; ++row) {
            const ParamSlot slider = panel.slotAt(row, kSlotLabel);
            // Panel rows without a defined slider are skipped.
            if (!slider.defined) continue;
            for (int32_t value : {slider.minimum, slider.maximum}) {
                // The reset before each value keeps one slider's extreme from carrying into the
                // next trial.
                panel.resetPanel();
                panel.setParamValue(slider, value);
                engine.resetRun();
                // Run mode is set before activation so that the effect records its steps into the
                // freshly reset run.
                panel.mode = kRunMode;
                panel.activateEffect(engine);
                // Overflow must stay 0: no recipe may try to record past the step list.
                EXPECT_EQ(engine.run.steps.overflow, 0) << effect;
                // The step count is held at 9, the largest any look records, not at the step
                // list's capacity.
                EXPECT_LE(engine.run.steps.count, 9) << effect;
                // The last op slot of every record must remain empty, so no step may fill all
                // kOpSlots operation slots.
                for (int32_t i = 0; i < engine.run.steps.count; ++i)
                    EXPECT_EQ(engine.run.steps.records[size_t(i)].opSlots[kOpSlots - 1].opWord, 0) << effect;
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
