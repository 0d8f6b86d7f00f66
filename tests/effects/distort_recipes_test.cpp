// The distortion category: its recorded recipes at non-default parameters
// (words and flags written out as the effects' descriptions give them), the
// enabling rules, the PickModes of its effect table and the handler's
// bounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/geometry/CentreAxisShift.h"
#include "engine/primitives/geometry/ContractExpand.h"
#include "engine/primitives/geometry/Fluctuate.h"
#include "engine/primitives/geometry/InclinePicture.h"
#include "engine/primitives/geometry/LongitudinalSection.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "engine/primitives/geometry/RotatePicture.h"
#include "engine/primitives/geometry/StretchCorners.h"
#include "engine/primitives/geometry/StretchPolygon.h"
#include "engine/primitives/geometry/StretchWave.h"
#include "engine/primitives/geometry/WindSmear.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "engine/primitives/mapping/DistoroteLens.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "engine/primitives/mapping/PerspectiveMap.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/mapping/RotateInSpace.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/texture/PerlinNoise2.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/warp/BlackHole.h"
#include "engine/primitives/warp/FisheyeMap.h"
#include "engine/primitives/warp/FlagWave.h"
#include "engine/primitives/warp/PinchLens.h"
#include "engine/primitives/warp/RingLens.h"
#include "engine/primitives/warp/RippleRings.h"
#include "engine/primitives/warp/ShearStrips.h"
#include "labels/DistortEffects.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/framework/FakePanelControls.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// An OpWord written as the number the effects' descriptions give.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// The two passes (rows, then columns) of a TentBlur.
Items Tent(int32_t radius, int32_t mode) { return {Step(TentBlur, radius, mode, 0), Again()}; }

// Concatenates n copies of items in order, for effects that record the same group once per
// repetition. For example, times(2, {a, b}) gives {a, b, a, b}, and an n of 0 or less gives an
// empty list.
Items times(int32_t n, const Items& items) {
    Items all;
    for (int32_t i = 0; i < n; ++i) all = all + items;
    return all;
}

// Same fixture as in the lattice recipes: a fresh panel and engine per test, the catalog loaded in
// SetUp, and check routing each row to checkRow for the distortion category.
class DistortRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    void check(const AlphaRow& r) { checkRow(panel, engine, kDistortCategory, r); }
};

// Effects 16 and 17 take no values. Each records two RotateInSpace steps at distance 40, turned by
// 90 in opposite directions on its own axis (the horizontal shaft for 16, the vertical for 17). It
// keeps the first with operation 180 and adds the second with 0x900000bc.
TEST_F(DistortRecipes, MovesRotationsAndPerspectivesPassTheirSlidersInOrder) {
    // Effect 0 is checked twice, the second time with the row's picked flag set, and both rows
    // expect the same step. Rows 4 and 5 give their sides as top, bottom, left, right, but the
    // steps take left, top, right, bottom: top 30, bottom -80, left 50 and right -20 become 50,
    // 30, -20, -80. Effects 6 and 7 differ in RotateInSpace's fifth and sixth words (0, 1 when
    // placed, 1, 0 when tiled). Effect 9 negates its multiplier, 70 becoming -70.
    const AlphaRow rows[] = {
        {{0, "the shift in pixels", {V(L_horizontal, -30), V(L_vertical, 70)}, {Step(PixelShift, -30, 70)}}, kAlpha},
        {{0,
          "a picked point: the same step, the primitive moves the point to the middle",
          {V(L_horizontal, -30), V(L_vertical, 70)},
          {Step(PixelShift, -30, 70)},
          {},
          true},
         kAlpha},
        {{1, "the picked point rolled to the middle", {}, {Step(CentreAxisShift, 0, 0)}}, kSourceAlpha},
        {{2,
          "horizontal, vertical, shrink",
          {V(L_horizontal, -40), V(L_vertical, 20), V(L_shrinkWithinRange, 1)},
          {Step(InclinePicture, -40, 20, 1)}},
         kAlpha},
        {{3, "tenths of a degree", {V(L_angle, -450)}, {Step(RotatePicture, -450, 0)}}, kAlpha},
        {{4,
          "left, top, right, bottom, both halves",
          {V(L_sideTop, 30), V(L_sideBottom, -80), V(L_sideLeft, 50), V(L_sideRight, -20)},
          {Step(ContractExpand, 50, 30, -20, -80, 1)}},
         kSourceAlpha},
        {{5,
          "sides left, top, right, bottom, then position, rear and front",
          {V(L_sideTop, 150), V(L_sideBottom, 80), V(L_sideLeft, 50), V(L_sideRight, 120), V(L_positionHorizontal, -30),
           V(L_positionVertical, 40), V(L_valueRear, 20), V(L_valueFront, -10)},
          {Step(PerspectiveMap, 50, 150, 120, 80, -30, 40, 20, -10, 0)}},
         kAlpha},
        {{6,
          "one picture placed (mode 1), never mirrored",
          {V(L_distance, 250), V(L_shaftHorizontal, 30), V(L_shaftVertical, -45), V(L_shaftDepth, 90)},
          {Step(RotateInSpace, 30, -45, 90, 250, 0, 1, 0, 0, 0)}},
         kAlpha},
        {{7,
          "tiled (mode 0), mirrored by the box",
          {V(L_distance, 50), V(L_shaftHorizontal, -20), V(L_shaftVertical, 15), V(L_shaftDepth, -90),
           V(L_mirrorImage, 1)},
          {Step(RotateInSpace, -20, 15, -90, 50, 1, 0, 0, 0, 0)}},
         kSourceAlpha},
        {{8,
          "horizontal, vertical, from the source",
          {V(L_horizontal, 30), V(L_vertical, 70)},
          {Step(StretchLinear, 30, 70, 0)}},
         kSourceAlpha},
        {{9, "the multiplier negated", {V(L_multiplier, 70)}, {Step(StretchCorners, -70, 0)}}, kSourceAlpha},
        {{10,
          "multiplier, lines, shifted",
          {V(L_multiplier, 250), V(L_numberOfLines, 6), V(L_shiftPosition, 1)},
          {Step(StretchWave, 250, 6, 1, 0)}},
         kSourceAlpha},
        {{11,
          "multiplier and corners",
          {V(L_multiplier, 300), V(L_numberOfLines, 5)},
          {Step(StretchPolygon, 300, 5, 0)}},
         kSourceAlpha},
        {{16,
          "a ceiling kept in copy A, a floor added to it, both mirrored tiles at distance 0.40",
          {},
          {Step(RotateInSpace, 90, 0, 0, 40, 1, 0, 0, 0, 0), Op(180, 100, 0),
           Step(RotateInSpace, -90, 0, 0, 40, 1, 0, 0, 0, 0), Op(0x900000bc, 100, 1)},
          {.copyA = 1}},
         kSourceAlpha},
        {{17,
          "two walls: the vertical shaft -90 then 90",
          {},
          {Step(RotateInSpace, 0, -90, 0, 40, 1, 0, 0, 0, 0), Op(180, 100, 0),
           Step(RotateInSpace, 0, 90, 0, 40, 1, 0, 0, 0, 0), Op(0x900000bc, 100, 1)},
          {.copyA = 1}},
         kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortRecipes, SectionsSmoothTheirHeightsFirstAndTheRadialOneClosesItsGapsWithMedians) {
    // Effect 21 turns smoothness 3 into the radius of a two-pass tent blur and height 70 into the
    // section's word, and effect 22 turns smoothness 1 and height 40 the same way before its
    // median steps. Effect 24 blurs with mode 0xc0000002 in a single step with no Again, unlike
    // Tent, then passes waveforms 6 and shaking 80 to Fluctuate. Effect 23's list index 1 becomes
    // WindSmear's second word.
    const AlphaRow rows[] = {
        {{21,
          "columns first, the heights blurred down the columns",
          {V(L_smoothness, 3), V(L_height, 70)},
          {Step(TentBlur, 3, 2, 0), Again(), Step(LongitudinalSection, 70)},
          {.columnsFirst = 1}},
         kSourceAlpha},
        {{22,
          "copy A the blurred heights, copy B the section after a median, the alpha's median laid back",
          {V(L_smoothness, 1), V(L_height, 40)},
          {Step(TentBlur, 1, 2, 0), Again(), Op(180, 100, 0), Step(RadialSection, 40), Step(RankFilter, 3, 50),
           Op(181, 100, 0), Op(0x100001, 100, 0), Op(168, 100, 0), Step(RankFilter, 3, 50), Op(169, 100, 0),
           Op(182, 100, 0), Op(0x8000001, 0, 0), Op(0x4100001, 100, 0)},
          {.copyA = 1}},
         kSourceAlpha,
         1},
        {{24,
          "columns first, a one-way blur down the columns, then the sway",
          {V(L_blurVertical, 30), V(L_waveforms, 6), V(L_strengthShaking, 80)},
          {Step(TentBlur, 30, int32_t(0xc0000002u), 0), Step(Fluctuate, 6, 80)},
          {.columnsFirst = 1, .copyA = 1}},
         kSourceAlpha},
        {{23, "the listed side", {V(L_dose, 70), V(GradientDirectionList, 1)}, {Step(WindSmear, 70, 1)}}, kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortRecipes, WarpsPackTheirListsAndHoldTheFlagAtOneSide) {
    // The fisheye packs the opaque-areas box into bit 30 on top of the projection index:
    // 0x40000000 + 2 = 0x40000002. The black hole's inversion negates its strength, 30 becoming
    // -30. The ripple rings take the direction index 1 before the shape index 3. The flag wave's
    // first word is 1, which no slider sets.
    const AlphaRow rows[] = {
        {{26,
          "opaque areas only at bit 30, the projection below",
          {V(L_dose, 60), V(L_opaqueAreasOnly, 1), V(FisheyeProjectionList, 2)},
          {Step(FisheyeMap, 60, 0x40000002)}},
         kAlpha},
        {{32,
          "size, aspect, multiplier, waveforms, shape, then two zeros",
          {V(L_size, 200), V(L_aspectRatio, 30), V(L_multiplier, -50), V(L_waveforms, 12), V(LensShapeList, 2)},
          {Step(PinchLens, 200, 30, -50, 12, 2, 0, 0)}},
         kSourceAlpha},
        {{39,
          "the direction list before the shape list",
          {V(L_size, 150), V(L_aspectRatio, 70), V(L_dose, 40), V(L_division, 20), V(L_waveforms, 16),
           V(RippleDirectionList, 1), V(LensShapeList, 3)},
          {Step(RippleRings, 150, 70, 40, 20, 16, 1, 3)}},
         kSourceAlpha},
        {{38,
          "the strength negated by inversion",
          {V(L_size, 150), V(L_strengthDistortion, 30), V(L_inversion, 1)},
          {Step(BlackHole, 150, -30)}},
         kSourceAlpha},
        {{31,
          "size, thickness, multiplier, ratio, frame, from the source",
          {V(L_size, 120), V(L_thickness, 40), V(L_multiplier, 150), V(L_ratio, 20), V(L_opacityFrame, 60)},
          {Step(RingLens, 120, 40, 150, 20, 60, 0)}},
         kSourceAlpha},
        {{53,
          "division, dose, process vertical",
          {V(L_division, 4), V(L_dose, 60), V(L_processVertical, 1)},
          {Step(ShearStrips, 4, 60, 1)}},
         kAlpha},
        {{56,
          "held at one side",
          {V(L_strengthDistortion, 70), V(L_wrinkleStrength, 20), V(L_wrinkleDensity, 30), V(L_wrinkleDirection, -45),
           V(L_brightness, 60)},
          {Step(FlagWave, 1, 70, 20, 30, -45, 60)}},
         kAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortRecipes, PolarMappingsPickTheirTypeAndSquareRingsAddBit31) {
    // Staged after the tunnel's Copy. The ratio word holds 100 - 42 = 58 for ratio 42; the other
    // seven words are constants, written as the description gives them.
    const StageWordValues tunnelWords = {{kPatternKind, 4},       {kPatternBlend, 1},  {kPatternFrom, 0x1676400},
                                         {kPatternTo, 0x1676464}, {kPatternRatio, 58}, {kPatternAngle, 360},
                                         {kPatternDivisions, 1},  {kPatternWaves, 16}};
    // The first PolarRemap word picks the mapping: 0 polar, 1 inverse polar, 2 arcuate, 3 tunnel.
    // The rectangle box sets bit 31 of the third word, which is why that word is written as
    // int32_t(0x80000000u).
    const AlphaRow rows[] = {
        {{14, "arcuate, round", {}, {Step(PolarRemap, 2, 0, 0, 0, 0, 0, 0)}}, kSourceAlpha},
        {{14, "arcuate, rectangle", {V(L_rectangle, 1)}, {Step(PolarRemap, 2, 0, int32_t(0x80000000u), 0, 0, 0, 0)}},
         kSourceAlpha},
        {{15,
          "tunnel: ratio 42 puts 100 - 42 in word 165",
          {V(L_ratio, 42), V(L_rectangle, 1)},
          {Step(PolarRemap, 3, 0, int32_t(0x80000000u), 0, 0, 0, 0), Copy(), Post(tunnelWords), Op(36, 100, 0),
           Op(0x10000f, 100, 0)}},
         kSourceAlpha},
        {{18, "polar", {}, {Step(PolarRemap, 0, 0, 0, 0, 0, 0, 0)}}, kSourceAlpha},
        {{19, "inverse polar", {}, {Step(PolarRemap, 1, 0, 0, 0, 0, 0, 0)}}, kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

// The twist's inversion negates the dose, 70 becoming -70. The twisted frame records 8 lobes in
// both of its rows, and its ring arrangement negates the division, 5 becoming -5, while its
// defaults record 9 in that word.
TEST_F(DistortRecipes, LensesSignTheirStrengths) {
    // DistoroteLens's first word is the mode: 1 for the first quarter, 2 for the waning moon, 0
    // for spool and barrel; its last two words are 200 in every row. The moon modes take -dose as
    // the vertical strength with a horizontal of 0. The spool negates both sliders (-40, -70), and
    // the barrel keeps them as they are (40, 70).
    const AlphaRow rows[] = {
        {{27,
          "first quarter: mode 1, vertical strength -dose",
          {V(L_dose, 60)},
          {Step(DistoroteLens, 1, 0, -60, 200, 200)}},
         kSourceAlpha},
        {{28, "waning moon: mode 2", {V(L_dose, 60)}, {Step(DistoroteLens, 2, 0, -60, 200, 200)}}, kSourceAlpha},
        {{29,
          "spool: both negated",
          {V(L_hvFixedRatio, 0), V(L_horizontal, 40), V(L_vertical, 70)},
          {Step(DistoroteLens, 0, -40, -70, 200, 200)}},
         kSourceAlpha},
        {{30,
          "barrel: both as they stand",
          {V(L_hvFixedRatio, 0), V(L_horizontal, 40), V(L_vertical, 70)},
          {Step(DistoroteLens, 0, 40, 70, 200, 200)}},
         kSourceAlpha},
        {{36,
          "twist: inversion negates the dose",
          {V(L_size, 250), V(L_aspectRatio, 30), V(L_dose, 70), V(L_waveforms, 12), V(LensShapeList, 3),
           V(L_inversion, 1)},
          {Step(TwistLens, 250, 30, -70, 12, 3, 0, 0)}},
         kSourceAlpha},
        {{36, "twist: not inverted", {V(L_dose, 70)}, {Step(TwistLens, 100, 50, 70, 8, 0, 0, 0)}}, kSourceAlpha},
        {{37,
          "twisted frame: eight lobes, the ring arrangement negates the division",
          {V(L_range, 120), V(L_aspectRatio, 40), V(L_strengthTwist, 30), V(L_division, 5), V(LensShapeList, 2),
           V(L_inversion, 1), V(L_arrangementRing, 1)},
          {Step(TwistLens, 120, 40, -30, 8, 2, -5, 0)}},
         kSourceAlpha},
        {{37, "twisted frame: defaults", {}, {Step(TwistLens, 160, 50, 20, 8, 0, 9, 0)}}, kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortRecipes, TanglesAddTheirChannelAndSourceFlagsToTheWaveShape) {
    // Channel flags sit at bits 25, 26 and 27, and source flags at bits 31 (copy A) and 30 (copy
    // B); all are added to the wave shape index. For example, shape 1 for red gives 1 + 0x2000000
    // = 0x2000001.
    const uint32_t red = 0x2000000, green = 0x4000000, blue = 0x8000000, fromCopyA = 0x80000000, fromCopyB = 0x40000000;
    // Each seed is 113 times random: 3 gives 339, 2 gives 226, 1 gives 113 and 4 gives 452. Effect
    // 51 repeats its three steps through times by repetition 2, and effect 52's warps take 20, 40
    // and 60, that is, once, twice and three times its strength.
    const AlphaRow rows[] = {
        {{40,
          "one warp, the wave form's index as the shape",
          {V(L_strengthDistortion, 70), V(L_random, 3), V(WaveFormList, 2)},
          {Step(NoiseDisplace, 2, 70)},
          {.seed = 339, .copyA = 1}},
         kSourceAlpha},
        {{41,
          "one warp per channel, red first",
          {V(L_strengthDistortion, 30), V(L_random, 2), V(WaveFormList, 1)},
          {Step(NoiseDisplace, int32_t(1 + red), 30), Step(NoiseDisplace, int32_t(1 + green), 30),
           Step(NoiseDisplace, int32_t(1 + blue), 30)},
          {.seed = 226}},
         kSourceAlpha},
        {{42,
          "each later warp kept as its difference from the one before",
          {V(L_strengthDistortion, 40), V(L_random, 1), V(WaveFormList, 2)},
          {Step(NoiseDisplace, 2, 40), Op(180, 100, 0), Step(NoiseDisplace, 2, 40), Op(0x9000001d, 100, 1),
           Op(180, 100, 0), Step(NoiseDisplace, 2, 40), Op(0x9000001d, 100, 1)},
          {.seed = 113, .copyA = 1}},
         kSourceAlpha},
        {{51,
          "liquid(waveform): rings from copy A, tangled from copy B, twice",
          {V(L_repetition, 2), V(L_strengthDistortion, 30), V(L_random, 4), V(WaveFormList, 1)},
          times(2, {Step(PolarRemap, 5, 1, 0, 0, 0, 0, 0), Op(181, 100, 0),
                    Step(NoiseDisplace, int32_t(1 + fromCopyB), 30)}),
          {.seed = 452, .copyA = 1}},
         kSourceAlpha,
         1},
        {{52,
          "flicker: warps of once, twice and three times the strength, a stretch and a smudge",
          {V(L_strengthDistortion, 20), V(L_random, 1), V(WaveFormList, 2)},
          Items{Step(NoiseDisplace, 2, 20), Op(181, 100, 0), Step(NoiseDisplace, 2, 40), Op(0x88000001, 50, 1),
                Op(181, 100, 0), Step(StretchLinear, 800, 800, 0), Op(0x88000001, 50, 1), Op(180, 100, 0),
                Step(NoiseDisplace, int32_t(2 + fromCopyA), 60), Op(0x88000001, 50, 1), Op(181, 100, 0),
                // copy A is replaced only after the warp that reads it has finished
                Copy(), Op(180, 100, 0), Step(RenderNoiseLayer, 6, 0, 0), Inputs({{kInputChannelMode, 5}})} +
              Tent(10, 3) + Items{Step(SmudgeDisplace, 100, int32_t(0x90000000u)), Op(0x88000001, 50, 1)},
          {.seed = 113, .copyA = 1}},
         kSourceAlpha,
         1},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortRecipes, LiquidsFlowTheBlurredPictureKeptInCopyA) {
    // Each liquid first blurs with a two-pass tent at its smoothness (12, then 8) and keeps the
    // result with operation 180. The Perlin rows seed 133 times random, 266 for random 2;
    // repetition 3 becomes RenderNoiseLayer's first word and magnification 40 becomes
    // PerlinNoise2's. The vortex repeats its ring-and-twist pair by repetition, 2 by default, and
    // inversion turns strength 60 into -60. Waveform 55 passes the vertical pair (5, 60) before
    // the horizontal pair (8, 30), then the shrink box as 1.
    const AlphaRow rows[] = {
        {{47,
          "liquid",
          {V(L_smoothness, 12), V(L_dose, 30), V(L_angle, -45)},
          Tent(12, 2) + Items{Op(180, 100, 0), Step(LiquidFlow, 30, -45)},
          {.copyA = 1}},
         kSourceAlpha},
        {{48,
          "liquid(PERLIN 1): seed 133 x random, the noise's octaves by repetition",
          {V(L_smoothness, 8), V(L_dose, 20), V(L_angle, 90), V(L_repetition, 3), V(L_random, 2)},
          Tent(8, 2) + Items{Op(180, 100, 0), Step(RenderNoiseLayer, 3, 0, 0)} + Tent(8, 0) +
              Items{Step(LiquidFlow, 20, 90), Op(0x20000013, 50, 0)},
          {.seed = 266, .copyA = 1}},
         kSourceAlpha},
        {{49,
          "liquid(PERLIN 2)",
          {V(L_smoothness, 8), V(L_dose, 20), V(L_angle, 90), V(L_magnification, 40), V(L_random, 2)},
          Tent(8, 2) +
              Items{Op(180, 100, 0), Step(PerlinNoise2, 40, 0), Step(LiquidFlow, 20, 90), Op(0x20000013, 50, 0)},
          {.seed = 266, .copyA = 1}},
         kSourceAlpha},
        {{50,
          "liquid(vortex), repetition 3: three ring-and-twist pairs, inverted",
          {V(L_repetition, 3), V(L_strengthDistortion, 60), V(L_inversion, 1)},
          times(3, {Step(PolarRemap, 4, 1, 0, 0, 0, 0, 0), Step(TwistLens, 100, 50, -60, 4, 0, 0, 1)}),
          {.copyA = 1}},
         kSourceAlpha},
        {{50,
          "liquid(vortex) at its defaults: twice, not inverted",
          {},
          times(2, {Step(PolarRemap, 4, 1, 0, 0, 0, 0, 0), Step(TwistLens, 100, 50, 100, 4, 0, 0, 1)}),
          {.copyA = 1}},
         kSourceAlpha},
        {{55,
          "waveform: vertical waves first, the shrink box as the border flag",
          {V(WaveFormList, 1), V(L_horizontalWaveform, 8), V(L_horizontalApply, 30), V(L_verticalWaveform, 5),
           V(L_verticalApply, 60), V(L_shrinkWithinRange, 1)},
          {Step(WaveformShift, 1, 5, 60, 8, 30, 1, 0)}},
         kAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

// The two planes of the horizontal and vertical perspectives cover opposite
// halves of the picture; the join keeps both, where a plain sum would keep
// the second plane's coverage alone.
TEST_F(DistortRecipes, BothPlanesOfTheTwoSidedPerspectivesStayOpaque) {
    // Every pixel of this picture is written opaque, so no fill is needed. Only the output's alpha
    // is checked, so the colours need only vary.
    DibPtr picture = createDib32(32, 24, kDibNoFill);
    for (int32_t i = 0; i < 32 * 24; ++i) picture->pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    struct Case {
        int32_t effect;
        int32_t x1, y1, x2, y2;  // a pixel on each plane
    } cases[] = {{16, 16, 0, 16, 23}, {17, 0, 12, 31, 12}};
    for (const Case& c : cases) {
        // With no values, each effect records at its defaults.
        record(panel, engine, kDistortCategory, c.effect, {});
        const DibPtr out = ExecuteSteps(engine, picture.get());
        ASSERT_NE(out, nullptr);
        // The alpha byte must be 255 on both planes, and each message names the plane that failed.
        EXPECT_EQ(out->row(c.y1)[c.x1] >> 24, 255u) << c.effect << ": the first plane";
        EXPECT_EQ(out->row(c.y2)[c.x2] >> 24, 255u) << c.effect << ": the second plane";
    }
}

// The perspectives are planes that recede to the vanishing line through the
// middle: on a picture whose red runs with the column and green with the row,
// every pixel off the middle line shows the plane (no empty band before the
// line), and the edge of the frame nearest the viewer shows the picture from
// side to side, not a magnified crop of it.
TEST_F(DistortRecipes, TheTwoSidedPerspectivesRecedeFromTheWholePictureToTheLine) {
    // Height 25 gives the floors a single middle row, 25 / 2 = 12; width 32 puts the walls' line
    // at column 16.
    const int32_t width = 32, height = 25;
    DibPtr picture = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) picture->row(y)[x] = 0xFF000000u | uint32_t(x * 8) << 16 | uint32_t(y * 10) << 8;
    auto red = [](uint32_t p) { return int32_t(p >> 16 & 0xFF); };
    auto green = [](uint32_t p) { return int32_t(p >> 8 & 0xFF); };
    for (const int32_t effect : {16, 17}) {
        record(panel, engine, kDistortCategory, effect, {});
        const DibPtr out = ExecuteSteps(engine, picture.get());
        ASSERT_NE(out, nullptr);
        const bool floors = effect == 16;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                // Only the vanishing line itself is spared the opacity check: row 12 for the
                // floors, column 16 for the walls.
                const bool onTheLine = floors ? y == height / 2 : x == width / 2;
                if (!onTheLine) {
                    EXPECT_EQ(out->row(y)[x] >> 24, 255u) << effect << " at " << x << "," << y;
                }
            }
        }
        // Along the edge nearest the viewer (row 0 for the floors, column 0 for the walls), the
        // loop measures the spread of the channel that follows the coordinate: red across a row,
        // green down a column.
        int32_t lowest = 255, highest = 0;
        for (int32_t i = 0; i < (floors ? width : height); ++i) {
            const uint32_t p = floors ? out->row(0)[i] : out->row(i)[0];
            const int32_t v = floors ? red(p) : green(p);
            lowest = std::min(lowest, v), highest = std::max(highest, v);
        }
        // The whole picture would span 248 in red or 240 in green, so a spread of at least 140
        // rules out a magnified crop that shows only part of it.
        EXPECT_GE(highest - lowest, 140) << effect << ": the nearest edge shows the picture across";
    }
}

// The recipes that end in relief finishes, against the same calls made by
// hand with the words their descriptions give: ReliefRecipe records several
// steps of its own.
TEST_F(DistortRecipes, NoiseTanglesFinishWithTheReliefSmearOfTheirStrength) {
    struct Case {
        int32_t effect;
        std::vector<Value> values;
        std::function<void(ImageEngine&)> expected;
    };
    // Each seed is 113 times random: 5 gives 565, 2 gives 226 and 1 gives 113.
    const Case cases[] = {
        {43,
         {V(L_strengthDistortion, 30), V(L_smoothness, 60), V(L_random, 5)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 565);
             RenderNoiseLayer(e, 6, 0, 0);
             // Effect 43's smoothness 60 is the smear's first word, and its strength 30 appears as
             // 300. Effect 45's strength 40 likewise appears as 400, while effects 44 and 46 pass
             // 70 and 20 unchanged.
             ReliefRecipe(e, ReliefType::kSmear, 60, 300, 1, 0, 0, 0);
         }},
        {44,
         {V(L_magnification, 20), V(L_strengthDistortion, 70), V(L_random, 1)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             KeepCopyB(e);
             SetSeed(e, 113);
             // Magnification 20 is PerlinNoise2's first word.
             PerlinNoise2(e, 20, 0);
             ApplyColourOp(e, OpWord{36}, -400, 0);
             ReliefRecipe(e, ReliefType::kSmear, 8, 70, 19, 100, 2, 0);
             ReliefRecipe(e, ReliefType::kShade315, 4, 100, 18, 0, 0, 0);
         }},
        {45,
         {V(L_strengthDistortion, 40), V(L_random, 2)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             KeepCopyA(e);
             SetSeed(e, 226);
             RenderLightArray(e, 100, 100, 100, 0, 25, 0, 0);
             ApplyColourOp(e, OpWord{158}, 32, 1);
             ApplyColourOp(e, OpWord{147}, -100, 0);
             WindowMean(e, 2, -100, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{36}, -100, 0);
             ReliefRecipe(e, ReliefType::kSmear, 8, 400, 19, 100, 2, 1);
         }},
        {46,
         {V(L_strengthDistortion, 20), V(L_octave, 3), V(L_frequency, 700), V(L_hardlight, 40), V(L_random, 1),
          V(CellDistanceList, 4), V(CellFeatureList, 5)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 113);
             // The distance and feature indices 4 and 5, octave 3 and frequency 700 pass in that
             // order. Hardlight 40 becomes the smear's fourth word, after the 19.
             RenderCellNoise(e, 4, 5, 3, 700);
             ReliefRecipe(e, ReliefType::kShade315, 1, 100, 18, 0, 0, 0);
             ReliefRecipe(e, ReliefType::kSmear, 8, 20, 19, 40, 0, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        record(panel, engine, kDistortCategory, c.effect, c.values);
        testing::expectSameRecording(engine, c.expected);
    }
}

// --- The handler ---

class DistortHandler : public ::testing::Test {
protected:
    FakePanelControls controls;
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override {
        // The fake controls are handed to initCatalog so that the enabled state of each trackbar
        // can be read back from them. The category is selected once here, and each test selects
        // its own effects.
        panel.initCatalog(effectCatalog(), &controls);
        panel.selectCategory(kDistortCategory);
    }
    void run(bool picked) {
        // Static, so the pointer stays valid after run returns; every picked run uses these two
        // values.
        static const int32_t kPicked[2] = {2500, 7500};
        engine.pickPoint = picked ? kPicked : nullptr;
        // engine.pickPoint is set only for the span of activateEffect, and clearing it afterwards
        // keeps a picked run from carrying over into the next one.
        engine.resetRun();
        panel.mode = kRunMode;
        panel.activateEffect(engine);
        engine.pickPoint = nullptr;
    }
    // Whether the trackbar of the slider bearing `label` is enabled.
    bool enabled(const LabelText& label) {
        // Labels are matched by address, so the caller must pass the same LabelText object the
        // setup uses, such as L_waveforms, and not a copy.
        for (int32_t row = 0; row < kPanelRows; ++row)
            if (panel.slotAt(row, kSlotLabel).defined && panel.slotAt(row, kSlotLabel).label == &label)
                return controls[kPanelControlIds[row][kSlotTrackbar]].enabled;
        // The recorded failure matters where the caller expects false: returning false alone would
        // let EXPECT_FALSE pass for a slider that is not on the panel.
        ADD_FAILURE() << "no slider " << label.english;
        return false;
    }
};

TEST_F(DistortHandler, APickedPointGreysOutWhatItStandsFor) {
    struct Case {
        int32_t effect;
        const LabelText* governed;
    } cases[] = {{0, &L_horizontal}, {0, &L_vertical}, {56, &L_wrinkleDirection}, {57, &L_angle}};
    // Effect 0's picked point stands for both shifts, effect 56's for the wrinkle direction and
    // effect 57's for its angle. Each case runs picked and then unpicked, to show the slider
    // greyed out and then enabled again.
    for (const Case& c : cases) {
        panel.selectEffect(engine, c.effect);
        run(true);
        EXPECT_FALSE(enabled(*c.governed)) << c.effect;
        run(false);  // the point removed: the slider acts again
        EXPECT_TRUE(enabled(*c.governed)) << c.effect;
    }
}

TEST_F(DistortHandler, WaveformsActOnlyOnTheWaveOutlineOfALens) {
    for (int32_t effect : {32, 36, 39, 97}) {
        panel.selectEffect(engine, effect);
        // Every index of LensShapeList is tried on each of the four lens effects; only index 3,
        // the wave outline, may leave the waveforms trackbar enabled.
        for (int32_t shape = 0; shape < countLabels(LensShapeList); ++shape) {
            setValue(panel, V(LensShapeList, shape));
            run(false);
            EXPECT_EQ(enabled(L_waveforms), shape == 3) << effect << " " << LensShapeList[shape].english;
        }
    }
}

TEST_F(DistortHandler, AnEffectNumberPastTheTableDefinesAndRecordsNothing) {
    for (PanelMode mode : {kSetupMode, kRunMode}) {
        // kDistortEffectCount is one past the last valid effect index, and handle is called
        // directly, without the panel's selectEffect. In both modes nothing may be recorded, and
        // the source-alpha and alpha-in-use settings must add up to 0.
        panel.categories[kDistortCategory].selected = kDistortEffectCount;
        panel.mode = mode;
        engine.resetRun();
        distortCategory().handle(panel, engine);
        EXPECT_EQ(engine.run.steps.count, 0) << mode;
        EXPECT_EQ(engine.run.settings.sourceAlpha + engine.run.settings.alphaInUse, 0) << mode;
    }
}

TEST(DistortEffectTable, PickModesAreThoseOfThePointPickingEffects) {
    // Effects not listed expect no pick mode at all, and the masked comparison ignores flag bits
    // outside PickModeMask.
    std::vector<uint64_t> expected(kDistortEffectCount, 0);
    for (int32_t e : {31, 32, 33, 34, 37, 38, 39, 41, 42, 56, 93, 96, 97}) expected[size_t(e)] = PickCentre;
    for (int32_t e : {0, 1, 4, 5, 6, 7, 16, 17, 35, 53, 94, 95, 107, 108, 114, 123, 124, 127, 129, 131})
        expected[size_t(e)] = PickCross;
    // The range 98 to 106 covers the seven trigonometric iterations and effects 105 and 106.
    for (int32_t e = 98; e <= 106; ++e) expected[size_t(e)] = PickCross;
    for (int32_t e : {3, 57}) expected[size_t(e)] = PickDirection;
    for (int32_t e = 0; e < kDistortEffectCount; ++e)
        EXPECT_EQ(DistortEffects[e].flags & PickModeMask, expected[size_t(e)]) << e << " " << DistortEffects[e].english;
}

// The fixed mappings define nothing; every other effect defines at least one
// parameter (the seven SINCOS iterations their "division").
TEST(DistortSetup, OnlyTheFixedMappingsHaveNoParameters) {
    // The fixed mappings 1, 16, 17, 18 and 19, which the recipe rows above record with no values.
    const std::vector<int32_t> none = {1, 16, 17, 18, 19};
    for (int32_t e = 0; e < kDistortEffectCount; ++e) {
        const EffectSetup& s = distortCategory().setup(e);
        // An effect counts as defining nothing when its first slider, combo and check slots are
        // all empty; later slots are not looked at.
        const bool empty = !s.sliders[0].label && !s.combos[0].items && !s.checks[0].label;
        EXPECT_EQ(empty, std::find(none.begin(), none.end(), e) != none.end()) << e;
    }
}

}  // namespace
}  // namespace kestrova
