// The transparency effects' cut pieces, paving and neon circuit: their
// recorded recipes at non-default parameters, compared with the steps
// written by hand from their descriptions.

#include <gtest/gtest.h>

#include "effects/EffectCatalog.h"
#include "effects/transparency/TransparencyCategory.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/mask/MaskDiffusedGlass.h"
#include "engine/primitives/pattern/InsertPattern.h"
#include "engine/stages/PostStages.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

class TransparencyPatternRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

// Seed 113 x random; pieces of half the size to the size at the frequency;
// octagonal glass of the size; alpha inverted; laid over the source by
// their alpha.
TEST_F(TransparencyPatternRecipes, CuttingLaysPiecesBehindOctagonalGlass) {
    record(panel, engine, kTransparencyCategory, 64,
           {V(L_size, 36), V(L_frequencyOccurrence, 70), V(L_random, 3)});
    expectSameRecording(engine, [](ImageEngine& e) {
        SetSeed(e, 339);
        KeepCopyA(e);
        UseAlpha(e);
        InsertPattern(e, -1, 18, 36, 70);
        MaskDiffusedGlass(e, 36, 3);
        ApplyColourOp(e, OpWord{176}, 100, 0);
        ApplyColourOp(e, OpWord{0x40200000}, 100, 0);
    });
}

// The grid of 4, the source's colours at dose 0, the edges tagged; the
// material's sprite (tile 0x6c) from the centre, all ways by best fit, long
// strokes from a frequency of 50; sizes = brush size, chances = frequency.
TEST_F(TransparencyPatternRecipes, PatternedPavingStrokesTheMaterialFromTheGridEdges) {
    for (const int32_t frequency : {40, 50}) {
        SCOPED_TRACE(frequency);
        record(panel, engine, kTransparencyCategory, 65,
               {V(L_brushSize, 40), V(L_frequencyOccurrence, frequency), V(PavingMaterialList, 2)});
        expectSameRecording(engine, [frequency](ImageEngine& e) {
            UseAlpha(e);
            InsertPattern(e, -1, 4, 4, 1000);
            ApplyColourOp(e, OpWord{0x40000001}, 0, 0);
            SetTagging(e, 2816, 1, 100);
            RunPostStages(e, 0);
            BrushStrokes(e, 0x6c + 0x100 + 0x4000000 + (frequency >= 50 ? 0x1000000 : 0), 40, 0, frequency, 1, 0, 0);
            ApplyColourOp(e, OpWord{177}, 100, 0);
        });
    }
}

// Brush size 40 x 6553650 / 100 = 0x280014; the weights 0xffffff00 + 256 with
// the box, which wraps to 0 (strokes at full strength), else 0x100 (the
// largest spread); chances = frequency x 10;
// seed 113 x random; three glows, saturation, the compositing list's item
// at "opacity" over the source, opaque.
TEST_F(TransparencyPatternRecipes, NeonCircuitGlowsStrokesOnBlackAndComposes) {
    for (const int32_t background : {1, 0}) {
        SCOPED_TRACE(background);
        record(panel, engine, kTransparencyCategory, 69,
               {V(L_brushSize, 40), V(L_frequencyOccurrence, 3), V(L_opacity, 60), V(L_random, 2),
                V(L_drawBackgroundColor, background), V(CompositingList, 3)});
        expectSameRecording(engine, [background](ImageEngine& e) {
            UseAlpha(e);
            InsertPattern(e, -1, 4, 4, 1000);
            ApplyColourOp(e, OpWord{0x20004001}, 100, 0);
            SetTagging(e, 2816, 1, 100);
            RunPostStages(e, 0);
            BrushStrokes(e, int32_t(0xb2000166u), 0x280014, background ? 0 : 0x100, 30, 1, 226,
                         0);
            for (const int32_t radius : {4, 8, 16}) {
                BoxBlur(e, radius, -100, 0, 0, 0);
                ApplyColourOp(e, OpWord{17}, 100, 0);
            }
            ApplyColourOp(e, OpWord{147}, 100, 0);
            ApplyColourOp(e, OpWord{0x40000000 + 4}, 60, 0);
            ApplyColourOp(e, OpWord{177}, 100, 0);
        });
    }
}

}  // namespace
}  // namespace kestrova
