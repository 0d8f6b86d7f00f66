// The recorded StepLists of the light renderings on the picture's outlines,
// one table row per case: the parameter values set on the panel and, in
// recording order, the steps the recipe must record with their colour
// operations and post-stage blocks. These recipes keep copy B besides copy
// A, so the rows are checked here with both copies and the seed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/spatial/SpatialCategory.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/light/OutlineBolts.h"
#include "engine/primitives/light/OutlineStamps.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "framework/CAdjustCtrl.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// Every OutlineStamps and OutlineBolts row below records this same value.
constexpr int32_t kThreshold48 = 48;  // where the outline picture counts as an outline
// Written as hue -1, saturation 100, value 100, in the same argument order as colour(120, 80, 40)
// for hue 120. It is the colour of the white bolts and sparks and the top stop of Tinted.
constexpr int32_t kWhiteColour = colour(-1, 100, 100);

// Two passes of a TentBlur of the given radius, with mode 0 and offset 0.
Items Tent(int32_t radius) { return {Step(TentBlur, radius, 0, 0), Again()}; }

// The greyed outlines kept in copy A, the picture (scaled to top, the
// outlines multiplied in when shown) kept in copy B, the outlines again.
Items Background(int32_t strength, int32_t top, bool showContour) {
    // Strength is 100 in most rows. The second row for effect 105, with outline strength 30,
    // records 60.
    Items items = Tent(1) + Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, strength),
                                  Op(kSaveToCopyA, 100, 0), Op(kNormal | kOperandSource, 0, 0)};
    // At top 255 no output-range op is recorded, which is why the rows for effects 108 and 112 to
    // 114 have none.
    if (top < 255) items.push_back(Op(kChannelOutputRange, 0, top));
    // The multiply by copy A comes before the save to copy B, so copy B keeps the picture with the
    // outlines multiplied in.
    if (showContour) items.push_back(Op(kMultiply | kOperandCopyA, 100, 0));
    // Copy A is made the working picture again, so the light steps that follow start from the
    // outlines.
    return items + Items{Op(kSaveToCopyB, 100, 0), Op(kNormal | kOperandCopyA, 0, 0)};
}

// Radii are taken in the given order. Each adds a box blur of that radius and a screen at amount,
// so Glow({4, 8}, 40) records blur 4, screen 40, blur 8, screen 40.
Items Glow(std::vector<int32_t> radii, int32_t amount) {
    Items items;
    for (int32_t r : radii) items = items + Items{Step(BoxBlur, r, -100, 0, 0, 0), Op(kScreen, amount, 0)};
    return items;
}

// The light mapped from black through the tint to white.
Item Tinted(int32_t tint) {
    return Post({{gradientColour(0), kBlack}, {gradientColour(1), tint}, {gradientColour(2), kWhiteColour},
                 {kGradientType, 12}});
}

// Screens the light over copy B, the picture that Background saved. Most rows end with it.
const Item kOntoBackground = Op(kScreen | kOperandCopyB, 100, 0);
// A normal mix with the source at the given amount, recorded last in the rows that set an opacity,
// for example 70 in the first row for effect 105.
Item Opacity(int32_t amount) { return Op(kNormal | kOperandSource, amount, 0); }

// A Row plus its expected seed, which these tests check on their own.
struct LightRow {
    Row row;
    int32_t seed;  // the recorded seed, 113 x "random"
};

const std::vector<LightRow>& lightRows() {
    // Several row names trace derived numbers. Bulbs at size 40 record 20, half the size. Sparks
    // of size 200 record 24, which is 200 % of 12, and their scattering of 45 records 15, a third.
    // Arcs at 300 % of interval 24 reach 72. Lines over interval 60 reach 90. Dots of size 50
    // record 10, a fifth.
    static const std::vector<LightRow> rows = {
        {{105,
          "bulbs every size / 2, dimmed by the illuminance, glowing over the colour fade",
          {V(L_size, 40), V(L_colorFade, 8), V(L_illuminance, 40), V(L_opacity, 70), V(L_showContour, 0)},
          Background(100, 110, false) +
              Items{Step(OutlineStamps, kStampBulb, 5, 20, kThreshold48, kRainbowColours, -1, 0, 0),
                    Op(kChannelOutputRange, 0, 135)} +
              Glow({4, 8}, 40) + Items{kOntoBackground, Opacity(70)}},
         0},
        {{105,
          "no colour fade, no glow",
          {V(L_colorFade, 0), V(L_outlineStrength, 30)},
          Background(60, 110, true) +
              Items{Step(OutlineStamps, kStampBulb, 6, 24, kThreshold48, kRainbowColours, -1, 0, 0),
                    Op(kChannelOutputRange, 0, 255), kOntoBackground}},
         0},
        {{106,
          "arcs reaching size % of the interval, as jagged as the scattering",
          {V(L_size, 300), V(L_interval, 24), V(L_scattering, 50), V(L_colorFade, 12), V(L_random, 20)},
          Background(100, 180, true) +
              Items{Step(OutlineBolts, kBoltArcs, 24, kThreshold48, 72, 50, 10, colour(200, 100, 60), 0)} +
              Glow({6, 12}, 100) + Glow({3}, 100) + Items{kOntoBackground}},
         2260},
        {{107,
          "hue -1: bolts of the picture's colours, untinted",
          {V(L_hue, -1), V(L_octave, 3), V(L_frequency, 300), V(L_random, 10), V(L_showContour, 1)},
          Background(100, 120, true) +
              Items{Step(OutlineBolts, kBoltBranching, 64, kThreshold48, 96, 30, 12, kFromSourcePicture, 3)} +
              Glow({4, 12}, 100) + Items{kOntoBackground}},
         1130},
        {{107,
          "white bolts tinted by the panel's colour",
          {V(L_hue, 120), V(L_saturation, 80), V(L_value, 40)},
          Background(100, 120, false) +
              Items{Step(OutlineBolts, kBoltBranching, 64, kThreshold48, 96, 50, 12, kWhiteColour, 2),
                    Tinted(colour(120, 80, 40))} +
              Glow({4, 12}, 100) + Items{kOntoBackground}},
         5650},
        {{108,
          "sparks of size % of 12 pixels, scattered by a third of the scattering, tinted",
          {V(L_size, 200), V(L_scattering, 45), V(L_interval, 24), V(L_illuminance, 30), V(L_hue, 0)},
          Background(100, 255, true) +
              Items{Step(OutlineStamps, kStampSpark, 24, 24, kThreshold48, kWhiteColour, -1, 15, kStampVarySize),
                    Tinted(colour(0, 100, 50))} +
              Glow({8, 16}, 30) + Items{kOntoBackground}},
         5650},
        {{108,
          "hue -1: sparks of the picture's colours",
          {V(L_hue, -1), V(L_random, 0)},
          Background(100, 255, true) +
              Items{Step(OutlineStamps, kStampSpark, 18, 16, kThreshold48, kFromSourcePicture, -1, 10,
                         kStampVarySize)} +
              Glow({8, 16}, 70) + Items{kOntoBackground}},
         0},
        {{109,
          "burnt bands grained, mapped through the colour and multiplied over the dimmed picture",
          {V(L_bgLightness, 40), V(L_hue, 0), V(L_opacity, 50)},
          Background(100, 135, true) +
              Items{Step(MinimumFilter, 2, 100),
                    Inputs({{kInputNoiseProbability, 100}, {kInputNoiseStrength, 10}, {kInputNoiseGreyness, 100}}),
                    Step(BoxBlur, 5, -100, 0, 0, 0), Op(kChannelInputRange, 80, 255), Tinted(colour(0, 100, 50)),
                    Op(kMultiply | kOperandCopyB, 100, 0), Opacity(50)}},
         5650},
        {{110,
          "light lines streaked upwards, warped from copy A, tinted and screened",
          {V(L_bgLightness, 0), V(L_value, 70), V(L_random, 30), V(L_showContour, 0)},
          Background(100, 55, false) +
              Items{Op(kInvert, 100, 0), Op(kChannelInputRange, 100, 255), Step(MaximumFilter, 1, 100),
                    Step(StreakBlur, 16, -100, 0, 0), Op(kChannelInputRange, 0, 150), Op(kSaveToCopyA, 100, 0),
                    Step(NoiseDisplace, int32_t(kNoiseFromCopyA), 8), Tinted(colour(30, 100, 70)),
                    kOntoBackground}},
         3390},
        {{111,
          "rainbow clouds keep their colours",
          {V(L_repetition, 3), V(L_smoothness, 40), V(L_rainbowColor, 1)},
          Background(100, 190, false) +
              Items{Op(kInvert, 100, 0), Step(BoxBlur, 20, -100, 0, 0, 0), Op(kChannelInputRange, 0, 80),
                    Op(kSaveToCopyA, 100, 0),
                    Step(RenderClouds, 6 | kCloudsColour, 0, 0, kWhiteColour, 0, 0, 0),
                    Op(kChannelInputRange, 100, 200), Op(kMultiply | kOperandCopyA, 100, 0), kOntoBackground}},
         5650},
        {{111,
          "grey clouds",
          {V(L_random, 0)},
          Background(100, 190, false) +
              Items{Op(kInvert, 100, 0), Step(BoxBlur, 12, -100, 0, 0, 0), Op(kChannelInputRange, 0, 80),
                    Op(kSaveToCopyA, 100, 0),
                    Step(RenderClouds, 12 | kCloudsColour, 0, 0, kWhiteColour, 0, 0, 0), Op(kSaturation, -100, 0),
                    Op(kChannelInputRange, 100, 200), Op(kMultiply | kOperandCopyA, 100, 0), kOntoBackground}},
         0},
        {{112,
          "the listed shape in the panel's colour without the rainbow",
          {V(GlitterShapeList, 3), V(L_size, 40), V(L_rainbowColor, 0), V(L_hue, 120), V(L_showContour, 0)},
          Background(100, 255, false) +
              Items{Step(OutlineStamps, kStampHorizontal, 20, 30, kThreshold48, colour(120, 100, 50), -1, 10,
                         kStampVarySize)} +
              Glow({4, 8}, 100) + Items{kOntoBackground}},
         5650},
        {{112,
          "dots are a fifth of the size",
          {V(GlitterShapeList, 8), V(L_size, 50)},
          Background(100, 255, true) +
              Items{Step(OutlineStamps, kStampRing, 10, 37, kThreshold48, kRainbowColours, -1, 12, kStampVarySize)} +
              Glow({4, 8}, 100) + Items{kOntoBackground}},
         5650},
        {{112,
          "hue -1 without the rainbow: the picture's colours",
          {V(L_rainbowColor, 0)},
          Background(100, 255, true) +
              Items{Step(OutlineStamps, kStampDiagonalCross, 15, 22, kThreshold48, kFromSourcePicture, -1, 7,
                         kStampVarySize)} +
              Glow({4, 8}, 100) + Items{kOntoBackground}},
         5650},
        {{113,
          "hearts as bokeh over the picture blurred out of focus",
          {V(DefocusShapeList, 5), V(L_size, 40)},
          Background(100, 255, false) +
              Items{Step(OutlineStamps, kStampHeart, 20, 40, kThreshold48, kFromSourcePicture, -1, 20,
                         kStampBokeh | kStampVarySize),
                    Op(kSaveToCopyA, 100, 0), Op(kNormal | kOperandCopyB, 0, 0)} +
              Tent(10) + Items{Op(kChannelOutputRange, 0, 200), Op(kScreen | kOperandCopyA, 100, 0)}},
         5650},
        {{114,
          "no background colour: symbols of random hues on the picture, the outlines over them",
          {V(L_drawBackgroundColor, 0), V(L_size, 40), V(L_showContour, 1)},
          Background(100, 255, true) +
              Items{Step(OutlineStamps, kStampSymbols, 20, 40, kThreshold48, kRainbowColours, kFromSourcePicture, 10,
                         kStampCover | kStampVarySize),
                    Op(kMultiply | kOperandCopyA, 100, 0)}},
         0},
        {{114,
          "the background in the panel's colour, symbols of the picture's",
          {V(L_hue, 240), V(L_value, 80), V(L_random, 40)},
          Background(100, 255, false) +
              Items{Step(OutlineStamps, kStampSymbols, 10, 20, kThreshold48, kFromSourcePicture,
                         colour(240, 100, 80), 5, kStampCover | kStampVarySize)}},
         4520},
        {{115,
          "lines reaching one and a half intervals, in the panel's colour",
          {V(L_interval, 60), V(L_thickness, 15), V(L_hue, 30), V(L_opacity, 40)},
          Background(60, 160, false) +
              Items{Step(OutlineBolts, kBoltLines, 60, kThreshold48, 90, 0, 15, colour(30, 100, 50), 0)} +
              Glow({4, 8}, 100) + Items{kOntoBackground, Opacity(40)}},
         5650},
        {{134,
          "tubes of the picture's hues, half saturated away, glowing by the illuminance",
          {V(L_outlineThickness, 4), V(L_saturation, 30), V(L_illuminance, 80)},
          Items{Step(BoxBlur, 6, -100, 0, 0, 0), Op(kPureHue, 100, 0), Op(kSaturation, -70, 0), Op(kSaveToCopyA, 100, 0),
                    Op(kNormal | kOperandSource, 0, 0), Op(kChannelOutputRange, 0, 70), Op(kSaveToCopyB, 100, 0),
                    Op(kNormal | kOperandSource, 0, 0)} +
              Tent(3) +
              Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 150), Op(kThreshold, 160, 0),
                    Op(kInvert, 100, 0), Step(MaximumFilter, 1, 100), Op(kMultiply | kOperandCopyA, 100, 0)} +
              Glow({4, 12}, 80) + Items{kOntoBackground}},
         0},
    };
    return rows;
}

// A fresh panel and engine for each row. The catalogue is loaded into the panel before each one.
class SpatialLightRecipeRow : public ::testing::TestWithParam<LightRow> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(SpatialLightRecipeRow, RecordsItsStepsInOrder) {
    const LightRow& light = GetParam();
    const Row& row = light.row;
    // Every failure below carries the row's name.
    SCOPED_TRACE(nameOf(row));
    ASSERT_NE(spatialCategory().recipe(row.effect), nullptr);
    // Sets the row's values on the panel for the effect and records that effect's recipe into
    // engine.
    record(panel, engine, kSpatialCategory, row.effect, row.values);
    checkRecording(engine, row.items);
    // The seed is 113 x random: random 30 gives 3390 and random 40 gives 4520. Rows that set no
    // random still expect a fixed value, such as 5650 or 0.
    EXPECT_EQ(engine.run.settings.seed, light.seed);
    // Every light row expects both copies on, since Background saves the outlines in copy A and
    // the picture in copy B.
    EXPECT_EQ(engine.run.settings.copyA, 1);
    EXPECT_EQ(engine.run.settings.copyB, 1);
    // No stage-parameter word may stay pending after recording. This covers the Tinted gradient
    // blocks too.
    for (int32_t w = 0; w < kStageParamWords; ++w) EXPECT_EQ(engine.run.pendingStageParams[w], 0) << "SP " << w;
    // Likewise, every input-adjustment word, such as the saturation -100 recorded before
    // EdgeDetect, must read zero afterwards.
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w)
        EXPECT_EQ(engine.run.pendingInputAdjustments[w], 0) << "IA " << w;
}

INSTANTIATE_TEST_SUITE_P(Effects, SpatialLightRecipeRow, ::testing::ValuesIn(lightRows()),
                         [](const ::testing::TestParamInfo<LightRow>& info) {
                             // The index keeps the names unique, because most effects here have
                             // more than one row.
                             return "effect" + std::to_string(info.param.row.effect) + "_" +
                                    std::to_string(info.index);
                         });

}  // namespace
}  // namespace kestrova
