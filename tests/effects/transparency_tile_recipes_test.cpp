// The transparency effects' pattern tiles, polygon tilings and brick frames:
// their recorded recipes at non-default parameters, words written as their
// descriptions give them, and the inserted mosaics filling only the
// transparent areas.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/pattern/PolygonTiling.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// As in the scene tests, lets rows give colour-op words as unsigned hex; each word is
// reinterpreted as int32_t.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// The mosaic row sets hvFixedRatio to 0, so horizontal 24 and vertical 40 are recorded separately;
// the adaptive mosaic passes its single size 48 for both.
std::vector<Row> tileRows() {
    // Thickness 3 records PolygonTiling 4 with MaximumFilter 2, while thickness 0 records 0 and
    // -1; an unset division records 8. With hue -1, saturation 40 and value 70 the colour is
    // 0x1672846. In the mosaic row, style 13 fills the low bits of 0xb000000d, spread 30 and
    // frequency 60 share the last argument, and seed 226 is 113 × random 2.
    return {
        {21,
         "polygonal tiling: the lattice in the packed colour, alpha from the saved ramp, the box as extra",
         {V(L_division, 12), V(L_thickness, 3), V(L_hue, 200), V(L_saturation, 40), V(L_value, 70), V(L_opacity, 60),
          V(L_overlappingOriginal, 1), V(GlassPavingList, 4)},
         {Step(PolygonTiling, 12, 4, 0), Step(MaximumFilter, 2, 100), Op(0x200ad, 100, 0),
          Op(0x20004001, 100, (200 << 16) + (40 << 8) + 70 + 0x1680000), Op(0x4100001, 100, 0),
          Op(0xc0000001, 60, 1)},
         {.background = -1}},
        {21,
         "polygonal tiling with hue -1 and thickness 0: 359 in the colour's high word, the filter at -1",
         {V(L_thickness, 0), V(L_hue, -1), V(L_saturation, 40), V(L_value, 70)},
         {Step(PolygonTiling, 8, 0, 0), Step(MaximumFilter, -1, 100), Op(0x200ad, 100, 0),
          Op(0x20004001, 100, 0x1672846), Op(0x4100001, 100, 0), Op(0xc0000001, 100, 0)},
         {.background = -1}},
        {60,
         "insert(mosaic): the style index over 0xb0000000, the spread low and the frequency high",
         {V(L_hvFixedRatio, 0), V(L_horizontal, 24), V(L_vertical, 40), V(L_opacity, 70), V(L_diffusionRange, 30),
          V(L_frequencyOccurrence, 60), V(L_random, 2), V(L_shiftPosition, 1), V(MosaicStyleList, 13)},
         {Step(PatternTiles, int32_t(0xb000000du), 24, 40, 70, 1, 0, 30 + (60 << 16))},
         {.seed = 226}},
        {61,
         "insert(adaptive mosaic): the fan's value 0x24 over 0xa0000000",
         {V(L_size, 48), V(L_opacity, 30), V(TileSplitList, 3)},
         {Step(PatternTiles, int32_t(0xa0000024u), 48, 48, 30, 0, 0, 0)}},
    };
}

// Per-row fixture with a fresh panel and engine for every tile row.
class TransparencyTileRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(TransparencyTileRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    ASSERT_NE(transparencyCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kTransparencyCategory, row);
    // Every tile row must also leave alpha in use after recording.
    EXPECT_EQ(engine.run.settings.alphaInUse, 1);
}

INSTANTIATE_TEST_SUITE_P(Effects, TransparencyTileRow, ::testing::ValuesIn(tileRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Effect 21 has two rows, so the index keeps names such as effect21_0
                             // and effect21_1 apart.
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

class TransparencyTileRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

// These effects record relief recipes of many steps, so each case is compared with a whole
// recording built by hand rather than with a row of steps.
TEST_F(TransparencyTileRecipes, WiresBoardsAndFramesRecordTheirTilesAndReliefFinishes) {
    struct Case {
        int32_t effect;
        const char* what;
        std::vector<Value> values;
        // Builds the expected recording on another engine by calling the same step functions in
        // the order the recipe must use.
        std::function<void(ImageEngine&)> expected;
    };
    const Case cases[] = {
        {19,
         "glass wire: the colour-line adaptive tiles, bevelled, closed over the source",
         {V(L_size, 20), V(L_opacity, 70), V(L_overlappingOriginal, 1)},
         [](ImageEngine& e) {
             // Glass wire: size 20 becomes both tile dimensions, and the tiles are drawn at 100.
             // Opacity 70 with the original laid under appears only in the closing op, as amount
             // 70 and extra 1.
             UseAlpha(e);
             KeepCopyA(e);
             KeepCopyB(e);
             PatternTiles(e, 0x4000023, 20, 20, 100, 0, 0, 0);
             MaximumFilter(e, 2, 100);
             WindowMean(e, 2, -84, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{173}, 100, 0);
             ReliefRecipe(e, ReliefType::kCloudsVivid, 4, 100, 1, 0, 0, 0);
             ApplyColourOp(e, OpWord{0x8100001}, 100, 0);
             ReliefRecipe(e, ReliefType::kDropShadow, 10, 100, 1, 0, 0, 0);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 70, 1);
         }},
        {20,
         "corrugated board: 4 x color fade as the fade, 2 x strength to the smear, seed 113 x random",
         {V(L_size, 40), V(L_colorFade, 12), V(L_strengthDistortion, 30), V(L_opacity, 80), V(L_random, 3),
          V(L_overlappingOriginal, 1)},
         [](ImageEngine& e) {
             // Corrugated board keeps copy A before turning alpha on, the reverse of the glass
             // wire. The comparison is in order, so swapping the two calls fails. Seed 339 is 113
             // × random 3.
             KeepCopyA(e);
             UseAlpha(e);
             SetSeed(e, 339);
             // The last argument 48 is 4 × colour fade 12.
             PatternTiles(e, 26, 40, 40, 100, 0, 0, 48);
             RenderNoiseLayer(e, 6, 0, 0);
             ApplyColourOp(e, OpWord{0x200000b4}, 100, 0);
             // The smear's strength 60 is 2 × strength distortion 30.
             ReliefRecipe(e, ReliefType::kSmearCopyA, 16, 60, 1, 0, 0, 0);
             ApplyColourOp(e, OpWord{0x110002d}, 64, 192);
             ReliefRecipe(e, ReliefType::kDropShadow, 10, 400, 1, 0, 0, 0);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 80, 1);
         }},
        {27,
         "brick frame: the packed colour as background, bricks of horizontal x vertical in running bond",
         {V(L_horizontal, 20), V(L_vertical, 12), V(L_hue, 120), V(L_saturation, 50), V(L_value, 80),
          V(L_opacity, 90)},
         [](ImageEngine& e) {
             KeepCopyA(e);
             UseAlpha(e);
             // Brick frame: the background is the colour packed from hue 120, saturation 50 and
             // value 80, plus 0x1680000.
             SetBackground(e, (120 << 16) + (50 << 8) + 80 + 0x1680000);
             // Bricks are horizontal 20 by vertical 12; the 1 must match the brick row's running
             // bond.
             PatternTiles(e, 30, 20, 12, 100, 1, 0, 0);
             MaximumFilter(e, 2, 100);
             ApplyColourOp(e, OpWord{0x200000b4}, 100, 0);
             ScatterSmooth(e, 1, 0, 0, 64);
             RankFilter(e, 1, 50);
             RenderNoiseLayer(e, 6, 0, 0);
             ApplyColourOp(e, OpWord{19}, 100, 0);
             SetNeighbourhood(e, 9, 3, 200, 1, 0, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{0x10100001}, 100, 0);
             TentBlur(e, 1, 1, 0);
             ReliefRecipe(e, ReliefType::kInnerBevel, 8, 100, 1, 0, 0, 0);
             WindowMean(e, 2, 200, int32_t(0x80000000u), 0);
             ApplyColourOp(e, OpWord{0x100001}, 100, 0);
             // Overlapping original is unset here, so the closing op takes opacity 90 with extra
             // 0.
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 90, 0);
         }},
    };
    // One panel and engine record every case in turn; SCOPED_TRACE names the case when a
    // comparison fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.effect) + " " + c.what);
        record(panel, engine, kTransparencyCategory, c.effect, c.values);
        expectSameRecording(engine, c.expected);
    }
}

// The inserted mosaics leave the opaque half of a picture as it was and
// fill the clear half with opaque tiles.
TEST_F(TransparencyTileRecipes, InsertedMosaicsFillOnlyTheTransparentAreas) {
    // The left half (x < 20) is opaque and the right half has alpha 0, while colour still varies
    // across both, so the result shows which half each mosaic changed.
    DibPtr picture = createDib32(40, 30, kDibNoFill);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            picture->row(y)[x] = (x < 20 ? 0xFF000000u : 0u) | uint32_t(x * 6) << 16 | uint32_t(y * 8) << 8 | 90u;
    // Both inserted mosaics are recorded at their default values.
    for (int32_t effect : {60, 61}) {
        SCOPED_TRACE(effect);
        record(panel, engine, kTransparencyCategory, effect, {});
        const DibPtr out = ExecuteSteps(engine, picture.get());
        ASSERT_NE(out, nullptr);
        for (int32_t y = 0; y < 30; ++y)
            for (int32_t x = 0; x < 40; ++x) {
                // The opaque half must come back word for word, and every formerly clear pixel
                // must be fully opaque. ASSERT ends the test at the first bad pixel, so one fault
                // is reported once.
                if (x < 20) ASSERT_EQ(out->row(y)[x], picture->row(y)[x]) << x << ", " << y;
                else ASSERT_EQ(out->row(y)[x] >> 24, 255u) << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace kestrova
