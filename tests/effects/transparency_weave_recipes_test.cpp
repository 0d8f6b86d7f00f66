// The transparency effects' plain weave, black thread and masking tape: their
// recorded recipes at non-default parameters, words written as their
// descriptions give them.

#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/frame/BlackThread.h"
#include "engine/primitives/frame/MaskingTape.h"
#include "engine/primitives/frame/PlainWeave.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/relief/ReliefRecipe.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

std::vector<Row> weaveRows() {
    return {
        {13,
         "plain weave: thickness + interval as both periods, the grey strands by linear light over the box",
         {V(L_thickness, 40), V(L_interval, 20), V(L_opacity, 70), V(L_overlappingOriginal, 1)},
         {Step(PlainWeave, 60, 60, 0, 0, 40, 0x1676432), Op(0x80000016u, 70, 1)}},
        {39,
         "masking tape: seed 113 x random, the packed colour with hue + 360, the box as extra",
         {V(L_length, 70), V(L_thickness, 30), V(L_angle, -45), V(L_hue, 200), V(L_saturation, 40), V(L_value, 80),
          V(L_opacity, 60), V(L_random, 3), V(L_overlappingOriginal, 1)},
         {Step(MaskingTape, 70, 30, -45, (200 << 16) + (40 << 8) + 80 + 0x1680000, 60), Op(0x80000001u, 100, 1)},
         {.seed = 339}},
        {39,
         "masking tape with hue -1: 359 in the colour's high word",
         {V(L_hue, -1), V(L_saturation, 0), V(L_value, 100)},
         {Step(MaskingTape, 50, 20, 0, 0x1670064, 90), Op(0x80000001u, 100, 0)},
         {.seed = 5650}},
    };
}

class TransparencyWeaveRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(TransparencyWeaveRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    ASSERT_NE(transparencyRecipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kTransparencyCategory, row);
    EXPECT_EQ(engine.run.settings.alphaInUse, 1);
}

INSTANTIATE_TEST_SUITE_P(Effects, TransparencyWeaveRow, ::testing::ValuesIn(weaveRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

// The black thread records a relief recipe of several steps: the whole
// recording is compared with the steps made by hand.
TEST(TransparencyWeaveRecipes, BlackThreadSewsThreeTimesAfterTheEdgesAndBevelsTheThreads) {
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    ImageEngine engine;
    record(panel, engine, kTransparencyCategory, 14,
           {V(L_outlineRadius, 4), V(L_outlineStrength, 50), V(L_opacity, 80), V(L_strengthDistortion, 30),
            V(L_overlappingOriginal, 1)});
    expectSameRecording(engine, [](ImageEngine& e) {
        UseAlpha(e);
        KeepCopyA(e);
        LensGrid(e, 3, 1, 32, 30, 0);
        TentBlur(e, 4, 0, 0);
        NeighbourhoodSelect(e, 0x100000, 4, 100);
        EdgeDetect(e, 5, 1, 500);
        ApplyColourOp(e, 147, -100, 0);
        ApplyColourOp(e, 153, 128, 0);
        MaximumFilter(e, 0, 100);
        BlackThread(e, 0);
        BlackThread(e, 0);
        BlackThread(e, 0);
        WindowMean(e, 1, -75, int32_t(0x80000000u), 0);
        ApplyColourOp(e, 37, -400, 200);
        ApplyColourOp(e, 156, 100, 0);
        ApplyColourOp(e, 0x200ad, 100, 0);
        ApplyColourOp(e, 0x4100090, -255, 0);
        ReliefRecipe(e, 14, 5, 100, 1, 0, 0, 0);
        ApplyColourOp(e, int32_t(0xc0000001u), 80, 1);
    });
}

}  // namespace
}  // namespace kestrova
