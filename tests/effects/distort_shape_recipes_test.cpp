// The recipes of the rendered shapes, Voronoi cells and glass templates in the
// distortion and transparency categories: each recorded at settings away from
// its defaults and compared, record by record, with the same calls made by
// hand with the words the effects' descriptions give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/transparency/TransparencyCategory.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ExecuteSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/cells/VoronoiCells.h"
#include "engine/primitives/cells/VoronoiEdges.h"
#include "engine/primitives/pattern/RenderShapes.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/relief/ReliefRecipe.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/warp/GlassTemplate.h"
#include "engine/stages/PostStages.h"
#include "framework/CAdjustCtrl.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::Value;
using testing::V;

struct Case {
    int32_t category, effect;
    const char* what;
    std::vector<Value> values;
    std::function<void(ImageEngine&)> expected;
};

class ShapeRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    void check(const Case& c) {
        SCOPED_TRACE(std::to_string(c.effect) + " (" + c.what + ")");
        ImageEngine byHand;
        byHand.resetRun();
        c.expected(byHand);
        testing::record(panel, engine, c.category, c.effect, c.values);
        const StepList &got = engine.run.steps, &want = byHand.run.steps;
        ASSERT_EQ(got.count, want.count);
        EXPECT_EQ(got.overflow, 0);
        EXPECT_EQ(want.overflow, 0);
        for (int32_t i = 0; i < want.count; ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            const StepRecord &g = got.records[size_t(i)], &w = want.records[size_t(i)];
            EXPECT_EQ(g.functions, w.functions);
            EXPECT_EQ(g.arguments, w.arguments);
            EXPECT_EQ(g.repeatIndex, w.repeatIndex);
            EXPECT_EQ(g.independentLines, w.independentLines);
            EXPECT_EQ(g.stages, w.stages);
            for (size_t s = 0; s < w.opSlots.size(); ++s) {
                EXPECT_EQ(g.opSlots[s].opWord, w.opSlots[s].opWord) << s;
                EXPECT_EQ(g.opSlots[s].amount, w.opSlots[s].amount) << s;
                EXPECT_EQ(g.opSlots[s].extra, w.opSlots[s].extra) << s;
            }
            EXPECT_EQ(g.stageParams, w.stageParams);
            EXPECT_EQ(g.inputAdjustments, w.inputAdjustments);
        }
        EXPECT_EQ(engine.run.pendingStageParams, byHand.run.pendingStageParams);
        EXPECT_EQ(engine.run.pendingInputAdjustments, byHand.run.pendingInputAdjustments);
        const RunSettings &a = engine.run.settings, &b = byHand.run.settings;
        EXPECT_EQ(a.seed, b.seed);
        EXPECT_EQ(a.background, b.background);
        EXPECT_EQ(a.columnsFirst, b.columnsFirst);
        EXPECT_EQ(a.copyA, b.copyA);
        EXPECT_EQ(a.copyB, b.copyB);
        EXPECT_EQ(a.alphaInUse, b.alphaInUse);
        EXPECT_EQ(a.sourceAlpha, b.sourceAlpha);
    }
};

constexpr int32_t kD = kDistortCategory;

TEST_F(ShapeRecipes, DistortionShapesCellsAndTemplates) {
    const Case cases[] = {
        {kD, 70, "crumple(shape): hexagons of size 40, three quarters of it apart",
         {V(L_size, 40), V(L_strengthDistortion, 7), V(L_opacity, 60), V(L_random, 3), V(NoiseShapeList, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 339);
             RenderShapes(e, 3 + 0x820000, 0xff0080, 40, 30, -1, 100, 0, 99999999);
             BoxBlur(e, 32, -100, 0, 0, 0);
             ApplyColourOp(e, 136, 100, 0);
             ApplyColourOp(e, 18, 100, 0);
             ApplyColourOp(e, 147, -100, 0);
             ApplyColourOp(e, 45, 0, 127);
             ReliefRecipe(e, 15, 4, 7, 19, 60, 0, 1);
             ReliefRecipe(e, 7, 4, 100, 167, 0, 0, 0);
         }},
        {kD, 84, "glass(shape noise): hearts packed 65537 x size, half the size apart",
         {V(L_size, 70), V(L_strengthDistortion, 20), V(L_opacity, 90), V(L_random, 1), V(NoiseShapeList, 5)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 113);
             RenderShapes(e, 5 + 0x4060000, 0xff0080, 70 * 65537, 35, -1, 100, 256, 99999999);
             ApplyColourOp(e, 147, -100, 0);
             ReliefRecipe(e, 7, 4, 200, 18, 0, 0, 0);
             ReliefRecipe(e, 21, 1, 100, 1, 0, 0, 0);
             ReliefRecipe(e, 15, 4, 20, 19, 90, 0, 1);
         }},
        {kD, 85, "glass(VORONOI): Chebyshev cells of 12 x 12, rhombus relief, 8 x strength",
         {V(L_division, 12), V(L_strengthDistortion, 30), V(L_opacity, 70), V(L_random, 2),
          V(VoronoiDistanceList, 1), V(VoronoiReliefList, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetBackground(e, 0x808080);
             SetSeed(e, 226);
             VoronoiCells(e, 1, 12 * 65537);
             VoronoiEdges(e, 3, 3, 0x1676400, 0);
             TentBlur(e, 4, 0, 0);
             ReliefRecipe(e, 21, 4, 200, 1, 0, 0, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, 159, 100, 0);
             ReliefRecipe(e, 15, 8, 240, 19, 70, 2, 1);
         }},
        {kD, 92, "glass(template): upright ribs along rows",
         {V(L_division, 8)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             GlassTemplate(e, 8);
         }},
        {kD, 92, "glass(template) processed vertically: along columns, the ribs lie across",
         {V(L_division, 28), V(L_processVertical, 1)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetColumnsFirst(e);
             GlassTemplate(e, 28);
         }},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace kestrova
