// The transparency effects' plain weave, black thread, masking tape and
// inserted dots: their recorded recipes at non-default parameters, words written as their
// descriptions give them.

#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/frame/BlackThread.h"
#include "engine/primitives/frame/MaskingTape.h"
#include "engine/primitives/frame/PlainWeave.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/pattern/ScatterDots.h"
#include "engine/primitives/pattern/TintDots.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/stages/PostStages.h"
#include "labels/CompositingList.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// Lets rows give colour-op words as unsigned hex, reinterpreted as int32_t.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

std::vector<Row> weaveRows() {
    // Plain weave: thickness 40 + interval 20 = 60 gives both periods, and thickness 40 is passed
    // again as the fifth argument. Masking tape: opacity 60 goes into the step while the closing
    // op stays at 100, and seed 339 is 113 × random 3. Hue -1, saturation 0 and value 100 give
    // 0x1670064. The unset length, thickness, angle and opacity record 50, 20, 0 and 90.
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

// Per-row fixture with a fresh panel and engine.
class TransparencyWeaveRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(TransparencyWeaveRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    ASSERT_NE(transparencyCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kTransparencyCategory, row);
    // Every weave row must leave alpha switched on.
    EXPECT_EQ(engine.run.settings.alphaInUse, 1);
}

INSTANTIATE_TEST_SUITE_P(Effects, TransparencyWeaveRow, ::testing::ValuesIn(weaveRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Effect 39 has two rows; the index keeps their generated names
                             // apart.
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

// The black thread records a relief recipe of several steps: the whole
// recording is compared with the steps made by hand.
TEST(TransparencyWeaveRecipes, BlackThreadSewsThreeTimesAfterTheEdgesAndBevelsTheThreads) {
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    ImageEngine engine;
    // Effect 14 at non-default outline, opacity and distortion values, with the original laid
    // under.
    record(panel, engine, kTransparencyCategory, 14,
           {V(L_outlineRadius, 4), V(L_outlineStrength, 50), V(L_opacity, 80), V(L_strengthDistortion, 30),
            V(L_overlappingOriginal, 1)});
    expectSameRecording(engine, [](ImageEngine& e) {
        UseAlpha(e);
        KeepCopyA(e);
        // The 30 set as strength distortion appears as LensGrid's fourth argument.
        LensGrid(e, 3, 1, 32, 30, 0);
        TentBlur(e, 4, 0, 0);
        NeighbourhoodSelect(e, 0x100000, 4, 100);
        EdgeDetect(e, 5, 1, 500);
        ApplyColourOp(e, OpWord{147}, -100, 0);
        ApplyColourOp(e, OpWord{153}, 128, 0);
        MaximumFilter(e, 0, 100);
        // The thread is sewn three times; a recording with more or fewer passes fails the in-order
        // comparison.
        BlackThread(e, 0);
        BlackThread(e, 0);
        BlackThread(e, 0);
        WindowMean(e, 1, -75, int32_t(0x80000000u), 0);
        ApplyColourOp(e, OpWord{37}, -400, 200);
        ApplyColourOp(e, OpWord{156}, 100, 0);
        ApplyColourOp(e, OpWord{0x200ad}, 100, 0);
        ApplyColourOp(e, OpWord{0x4100090}, -255, 0);
        ReliefRecipe(e, ReliefType::kDropShadow, 5, 100, 1, 0, 0, 0);
        // Opacity 80 with extra 1 from overlapping original closes the recipe.
        ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 80, 1);
    });
}

// The blast and the glitter read the alpha as grey, scatter and tint the
// dots, ramp them through the packed colour and blend them with the source
// by the compositing list's item (its index + 1 as the blend mode).
TEST(TransparencyWeaveRecipes, InsertedDotsScatterTintRampAndCompose) {
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    ImageEngine engine;
    // Reads the alpha as grey by queuing input adjustment 1, committing it, then copying input to
    // output, in that order.
    const auto readAlpha = [](ImageEngine& e) {
        e.run.pendingInputAdjustments[1] = 1;
        CommitInputAdjustments(e);
        CopyInputToOutput(e, {});
    };
    // Posts the same four stage words (146, 147, 148, 154) as the fence row, with the same outer
    // values; only the middle colour differs between callers.
    const auto ramp = [](ImageEngine& e, int32_t middle) {
        e.run.pendingStageParams[146] = 0x1676400;
        e.run.pendingStageParams[147] = middle;
        e.run.pendingStageParams[148] = 0x1676464;
        e.run.pendingStageParams[154] = 12;
    };
    // Effect 68: compositing list index 3 must give blend mode 4 in the 0x40000000 op, and seed
    // 226 is 113 × random 2.
    record(panel, engine, kTransparencyCategory, 68,
           {V(L_size, 40), V(L_hue, 200), V(L_saturation, 60), V(L_value, 70), V(L_opacity, 80), V(L_random, 2),
            V(CompositingList, 3)});
    expectSameRecording(engine, [&](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 226);
        readAlpha(e);
        // Size 40 becomes ScatterDots' fourth argument.
        ScatterDots(e, 11, 0xff00ff, 1, 40, 100, 1);
        TintDots(e, 100, -1, 100, 0);
        RenderNoiseLayer(e, 5, 0, 0);
        ApplyColourOp(e, OpWord{18}, 100, 0);
        ramp(e, (200 << 16) + (60 << 8) + 70 + 0x1680000);
        e.run.pendingStageParams[103] = 200;
        RunPostStages(e, 0);
        // Opacity 80 is the blend's amount.
        ApplyColourOp(e, OpWord{0x40000000 + 4}, 80, 0);
        ApplyColourOp(e, OpWord{177}, 100, 0);
    });
    // Effect 70 is recorded with the rainbow on and then off; only TintDots' hue argument differs
    // between the two expectations.
    for (int32_t rainbow : {1, 0}) {
        SCOPED_TRACE(rainbow);
        record(panel, engine, kTransparencyCategory, 70,
               {V(L_size, 50), V(L_hue, 90), V(L_saturation, 40), V(L_value, 60), V(L_opacity, 70), V(L_random, 1),
                V(L_rainbowColor, rainbow), V(CompositingList, 16), V(GlitterShapeList, 7)});
        expectSameRecording(engine, [&](ImageEngine& e) {
            UseAlpha(e);
            // Seed 113 is 113 × random 1.
            SetSeed(e, 113);
            readAlpha(e);
            ScatterDots(e, 7, 0xff00ff, 1, 50, 100, 32);
            // Without the rainbow the dots take "hue"; "saturation" always sets how colourful they are.
            TintDots(e, 100, rainbow ? -1 : 90, 40, 0);
            // Here the ramp's middle is (90 << 16) + 60 + 0x1686400: hue 90 plus 360 in the high
            // word, saturation fixed at 100 (0x64 in bits 8 to 15) and value 60 low. The row's
            // saturation 40 goes to TintDots instead.
            ramp(e, (90 << 16) + 60 + 0x1686400);
            RunPostStages(e, 0);
            RenderClouds(e, int32_t(0x80000003u), 0, 100, 0x1676432, 0, 0, 0);
            ApplyColourOp(e, OpWord{18}, 100, 0);
            // Three box blurs of doubling radius, each followed by op 17, all in this order.
            for (int32_t radius : {4, 8, 16}) {
                BoxBlur(e, radius, -100, 0, 0, 0);
                ApplyColourOp(e, OpWord{17}, 100, 0);
            }
            // Compositing index 16 gives blend mode 17, and opacity 70 is the amount.
            ApplyColourOp(e, OpWord{0x40000000 + 17}, 70, 0);
            ApplyColourOp(e, OpWord{177}, 100, 0);
        });
    }
}

}  // namespace
}  // namespace kestrova
