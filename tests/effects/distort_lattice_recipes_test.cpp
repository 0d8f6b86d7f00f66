// The distortion effects' trigonometric iterations, lattices, rough stone,
// synthesis, kaleidoscope, missing blocks and torn pieces: their recorded
// recipes at non-default parameters, with every word and flag written out as
// the effects' descriptions give it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/Dib.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "engine/primitives/mapping/Kaleidoscope.h"
#include "engine/primitives/mapping/LatticeLenses.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mapping/SinCosIterate.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/texture/FractureNoise.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// An OpWord written as the number the effects' descriptions give.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// Fixture shared by the rows below. gtest builds a fresh panel and engine for each test, and check
// hands a row to checkRow together with them and the distortion category, so every row is recorded
// through the same catalog.
class DistortLatticeRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // SetUp runs before each test body, so the catalog is loaded into the panel before any row is
    // recorded.
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    void check(const AlphaRow& r) { checkRow(panel, engine, kDistortCategory, r); }
};

// The seven effects 98 to 104 share one primitive. The loop derives each effect's map type as its
// number minus 98 and its division as 3 + type, so each effect gets a different non-default value:
// type 2 is effect 100 with division 5, expected as Step(SinCosIterate, 2, 5).
TEST_F(DistortLatticeRecipes, TheSevenTrigonometricIterationsPassTheirTypeAndTheDivision) {
    for (int32_t type = 0; type < 7; ++type) {
        const int32_t division = 3 + type;  // 1 is the default
        check({{98 + type, "map type, then division", {V(L_division, division)}, {Step(SinCosIterate, type, division)}},
               kSourceAlpha});
    }
}

TEST_F(DistortLatticeRecipes, LatticesPassTheirKindShapeAndSizes) {
    // In 109 and 110 no value sets the kind and the shape, so the expected 1, 0 and 3, 1 come from
    // the effect itself. In 111 and 112 they are the indices of LensKindList and LensShapeList, in
    // that order, placed before size and dose. Only paving changes the last word from 0 to 1, and
    // only it expects a background of -1 and kAlpha. In 123 the two divisions and the angle pass
    // in order, between a leading 1 and a trailing 1.
    const AlphaRow rows[] = {
        {{109,
          "twisted round lenses: kind 1, shape 0, no drawn strengths",
          {V(L_division, 9), V(L_strengthDistortion, 3)},
          {Step(LensGrid, 1, 0, 9, 3, 0)}},
         kSourceAlpha},
        {{110,
          "squeezed square lenses; the seed is \"random\" itself, not 113 times it",
          {V(L_division, 12), V(L_strengthDistortion, 60), V(L_random, 37)},
          {Step(LensGrid, 3, 1, 12, 60, 0)},
          {.seed = 37}},
         kSourceAlpha},
        {{111,
          "the lens kind's index, then the shape's, size, dose, no blend",
          {V(L_size, 40), V(L_dose, 70), V(LensKindList, 2), V(LensShapeList, 3)},
          {Step(LatticeLenses, 2, 3, 40, 70, 0)}},
         kSourceAlpha},
        {{112,
          "paving: blended lenses on a white background, with alpha",
          {V(L_size, 80), V(L_dose, 30), V(LensKindList, 0), V(LensShapeList, 1)},
          {Step(LatticeLenses, 0, 1, 80, 30, 1)},
          {.background = -1}},
         kAlpha},
        {{123,
          "multiplier 1, angular and radial divisions, angle, the middle as centre",
          {V(L_divisionAngle, 9), V(L_divisionDistance, 12), V(L_angle, -45)},
          {Step(Kaleidoscope, 1, 9, 12, -45, 1)}},
         kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortLatticeRecipes, RoughStoneRecordsEveryStepOfItsRow) {
    // Staged words posted between the window mean and the brush strokes; StageWord(83) has no
    // named constant, so it is written by number.
    const StageWordValues markAndTag = {{kMarkFlags, 24576}, {kMarkRadius, 1}, {StageWord(83), 0xff0080},
                                        {kTagMode, 0},       {kTagRadius, 1},  {kTagThreshold, 100}};
    const StageWordValues closing = {{kOutlineType, 5}, {kOutlineRadius, 2}, {kOutlineAmount, 100}, {kSecondType, 1}};
    // Three sliders turn up in the list by value: interval 36 as the brush strokes' second word,
    // range 150 as the amount of operation 89, and height 40 as the radial section's word. From
    // the second tent blur to Op(0x4100001), the list matches step for step the radial section
    // that effect 22 records in the distortion recipes below, where smoothness is 1 and height 40;
    // only the final Op(0xc0000001) follows that sequence here.
    const AlphaRow row = {{117,
                           "strokes from copy A cut into stones, cut to a rectangle, swollen by height",
                           {V(L_range, 150), V(L_interval, 36), V(L_smoothness, 3), V(L_height, 40), V(L_elipse, 0)},
                           {Step(WindowMean, 4, -100, int32_t(0x80000000u), 0),
                            Post(markAndTag),
                            Step(BrushStrokes, 0x40045065, 36, 0, 1000, 1, 0, 0),
                            Again(),
                            Step(BoxBlur, 8, -100, 12, 50, 0),
                            Op(136, 200, 0),
                            Op(18, 100, 0),
                            Step(TentBlur, 3, 0, 0),
                            Again(),
                            Step(NeighbourhoodSelect, 0x400000, 3, 100),
                            Op(180, 100, 0),
                            Op(1, 0, 0),
                            Step(NeighbourhoodSelect, 0x800000, 3, 100),
                            Op(0x10000062, 100, 0),
                            Step(BoxBlur, 64, 400, 0, 0, 0),
                            Op(11, 100, 0),
                            Op(35, -200, 0),
                            Step(RankFilter, 1, 50),
                            Copy(),
                            Post(closing),
                            Op(0x40100001, 100, 0),
                            Op(89, 150, 0),
                            Step(TentBlur, 3, 2, 0),
                            Again(),
                            Op(180, 100, 0),
                            Step(RadialSection, 40),
                            Step(RankFilter, 3, 50),
                            Op(181, 100, 0),
                            Op(0x100001, 100, 0),
                            Op(168, 100, 0),
                            Step(RankFilter, 3, 50),
                            Op(169, 100, 0),
                            Op(182, 100, 0),
                            Op(0x8000001, 0, 0),
                            Op(0x4100001, 100, 0),
                            Op(0xc0000001, 100, 0)},
                           {.copyA = 1}},
                          kAlpha,
                          1};
    check(row);
}

TEST_F(DistortLatticeRecipes, SynthesisBlendsByTheFirstListThenByTheSecond) {
    // Each pass is a Copy, then operation 0x2009d, then a blend whose word is 0x4008001 plus the
    // list item. Item 5 gives 0x4008006, which the row's text calls blend mode 6. With no values
    // the items default to 20 and 28.
    const AlphaRow rows[] = {
        {{121,
          "item k is blend mode k + 1 over the reversed line; the second pass takes the second list",
          {V(CompositingList, 5, 0), V(CompositingList, 12, 1)},
          {Copy(), Op(0x2009d, 100, 0), Op(0x4008001 + 5, 100, 0), Copy(), Op(0x2009d, 100, 0),
           Op(0x4008001 + 12, 100, 0)}},
         kSourceAlpha},
        {{121,
          "the defaults: vivid light, then difference",
          {},
          {Copy(), Op(0x2009d, 100, 0), Op(0x4008001 + 20, 100, 0), Copy(), Op(0x2009d, 100, 0),
           Op(0x4008001 + 28, 100, 0)}},
         kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

// Steps run by rows and by columns in turn, so the first pass blends every
// pixel with its mirror image across the middle column and the second with
// its mirror image across the middle row: darken, then lighten, gives every
// channel max(min(p, mirrored p), min(p flipped, p flipped and mirrored)).
TEST_F(DistortLatticeRecipes, SynthesisDarkensAcrossTheColumnsThenLightensAcrossTheRows) {
    // Odd sizes leave a middle column (x = 2) and a middle row (y = 1) that are their own mirror
    // images, so the expected formula also covers pixels that blend with themselves.
    const int32_t w = 5, h = 3;
    DibPtr picture = createDib32(w, h, kDibNoFill);
    // Every pixel is written here, so the picture needs no fill. Each of the three low bytes
    // follows its own step per pixel index, and the alpha byte is 0xFF on every pixel.
    for (int32_t i = 0; i < w * h; ++i)
        picture->pixels[i] =
            0xFF000000u | uint32_t(i * 37 % 256) | uint32_t(i * 91 % 256) << 8 | uint32_t((200 - i * 13) & 0xFF) << 16;
    const int32_t darken = 10, lighten = 11;  // items of the list: blend modes 11 and 12
    record(panel, engine, kDistortCategory, 121, {V(CompositingList, darken, 0), V(CompositingList, lighten, 1)});
    // The expectations below read channels from picture after the run, so they rely on
    // ExecuteSteps leaving its input as it was.
    const DibPtr out = ExecuteSteps(engine, picture.get());
    // On a null result, ASSERT ends the test here instead of letting the loops dereference it.
    ASSERT_NE(out, nullptr);
    auto channel = [&](int32_t x, int32_t y, int32_t shift) { return (picture->row(y)[x] >> shift) & 0xFFu; };
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            uint32_t want = 0xFF000000u;
            for (int32_t shift : {0, 8, 16}) {
                // Worked for (0, 0): top takes the low bytes of pixels 0 and 4, min(0, 148) = 0;
                // bottom takes those of pixels 10 and 14, min(114, 6) = 6; so the expected low
                // byte is max(0, 6) = 6.
                const uint32_t top = std::min(channel(x, y, shift), channel(w - 1 - x, y, shift));
                const uint32_t bottom = std::min(channel(x, h - 1 - y, shift), channel(w - 1 - x, h - 1 - y, shift));
                want |= std::max(top, bottom) << shift;
            }
            // Streaming x and y names the failing pixel.
            EXPECT_EQ(out->row(y)[x], want) << x << ", " << y;
        }
    }
}

// The recipes that end in relief finishes, against the same calls made by
// hand with the words their descriptions give: ReliefRecipe records several
// steps of its own.
TEST_F(DistortLatticeRecipes, CutOutEffectsFinishWithTheReliefOfTheirAlphaEdge) {
    // Each case pairs an effect's slider values with a lambda that makes by hand the engine calls
    // that its recording should equal.
    struct Case {
        int32_t effect;
        std::vector<Value> values;
        std::function<void(ImageEngine&)> expected;
    };
    const Case cases[] = {
        {126,
         {V(L_length, 20), V(L_ratio, 60), V(L_random, 3)},
         [](ImageEngine& e) {
             // Random 3 gives the seed 339, which is 113 x 3. The seed is set first here but after
             // UseAlpha and KeepCopyA in case 128; each lambda keeps the order expected of its own
             // effect.
             SetSeed(e, 339);
             UseAlpha(e);
             KeepCopyA(e);
             CopyInputToOutput(e, {});
             // Length 20 is the amount of both operation 91 calls, and ratio 60 is RankFilter's
             // second word below.
             ApplyColourOp(e, OpWord{91}, 20, 0);
             CopyInputToOutput(e, {});
             ApplyColourOp(e, OpWord{91}, 20, 0);
             ApplyColourOp(e, OpWord{15}, 100, 0);
             RankFilter(e, 1, 60);
             ApplyColourOp(e, OpWord{0x40100001}, 100, 0);
             ApplyColourOp(e, OpWord{95}, 100, 0);
             ApplyColourOp(e, OpWord{182}, 100, 0);
             ApplyColourOp(e, OpWord{45}, 32, 128);
             ApplyColourOp(e, OpWord{0x40000013}, 100, 0);
             ApplyColourOp(e, OpWord{0x4100001}, 100, 0);
             ReliefRecipe(e, ReliefType::kOuterBevel, 2, 100, 1, 0, 0, 0);
         }},
        {128,
         {V(L_density, 90), V(L_threshold, 128), V(L_random, 2)},
         [](ImageEngine& e) {
             UseAlpha(e);
             KeepCopyA(e);
             SetSeed(e, 226);
             // Density 90 is the first word of the first FractureNoise only; the second takes a
             // fixed 100. Both carry 2 as their second word, and the seed 226 above is 113 x 2.
             FractureNoise(e, 90, 2);
             WindowMean(e, 4, -100, int32_t(0x80000000u), 0);
             // Threshold 128 is the amount of operation 153.
             ApplyColourOp(e, OpWord{153}, 128, 0);
             ApplyColourOp(e, OpWord{0x40100001}, 100, 0);
             ApplyColourOp(e, OpWord{95}, 100, 0);
             ApplyColourOp(e, OpWord{0x4000000f}, 100, 0);
             ApplyColourOp(e, OpWord{180}, 100, 0);
             FractureNoise(e, 100, 2);
             WindowMean(e, 4, -100, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{45}, 64, 192);
             // Two relief finishes follow each other: the smear, then the inner bevel.
             // ReliefRecipe is called by hand exactly as the effect is expected to call it, so its
             // own steps appear on both sides of the comparison.
             ReliefRecipe(e, ReliefType::kSmearCopyA, 4, 2, 19, 100, 0, 0);
             ReliefRecipe(e, ReliefType::kInnerBevel, 2, 100, 1, 0, 0, 0);
         }},
    };
    // SCOPED_TRACE tags any failure in the loop with the effect number. record makes the effect's
    // recording in engine, which expectSameRecording then compares with the calls of the lambda.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        record(panel, engine, kDistortCategory, c.effect, c.values);
        testing::expectSameRecording(engine, c.expected);
    }
}

}  // namespace
}  // namespace kestrova
