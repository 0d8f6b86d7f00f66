/*
 * Checks the size and start index of each category in the shipped effect catalog, and which blend
 * composeResult records for a given effect index and dose.
 */
#include <gtest/gtest.h>

#include "effects/EffectCatalog.h"
#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {
namespace {

TEST(Catalog, CountsAndFirstIndexesOfTheEightCategories) {
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    const int32_t counts[] = {74, 139, 134, 80, 154, 114, 157, 150};
    // Each first index is the running sum of the counts before it: 74, 74+139=213, 213+134=347,
    // and so on up to 852+150=1002, the total checked below.
    const int32_t firsts[] = {0, 74, 213, 347, 427, 581, 695, 852};
    for (int c = 0; c < kCategories; ++c) {
        EXPECT_EQ(panel.categories[c].count, counts[c]) << c;
        EXPECT_EQ(panel.categories[c].firstIndex, firsts[c]) << c;
    }
    EXPECT_EQ(panel.totalEffects, 1002);
}

TEST(Compositing, RecordsTheBlendOnlyWhenItChangesSomething) {
    struct Row {
        int32_t index, amount;
        int32_t expectedWord;  // 0: nothing recorded
    } rows[] = {
        {0, 100, 0},                 // the effect's result stands
        {0, 40, kNormal | kOperandSource},    // plain mix at dose 40
        {16, 100, kScreen | kOperandSource},  // screen
    };
    ImageEngine engine;
    for (const Row& r : rows) {
        // Cleared before each row, so the step count reflects only that row's call.
        engine.resetRun();
        composeResult(engine, r.index, r.amount, kOperandSource);
        if (r.expectedWord == 0) {
            EXPECT_EQ(engine.run.steps.count, 0);
            continue;
        }
        ASSERT_EQ(engine.run.steps.count, 1);
        EXPECT_EQ(engine.run.steps.records[0].opSlots[0].opWord, r.expectedWord);
        // The recorded amount is the row's own dose, 40 or 100.
        EXPECT_EQ(engine.run.steps.records[0].opSlots[0].amount, r.amount);
    }
}

}  // namespace
}  // namespace kestrova
