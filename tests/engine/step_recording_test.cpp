/*
 * Checks how steps and their stage data are recorded in engine.run.steps: PushStep repeats and
 * packed cell counts, colour operations joining or starting a copy step, the caps on op slots,
 * stage codes and steps, and pending input and stage parameters moving into the right record.
 * Every test starts from a reset run through SetUp.
 */
#include <gtest/gtest.h>

#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/Recording.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// Records itself as a line step with its two arguments only while the engine is not executing, and
// does nothing during execution.
void TwoArguments(ImageEngine& engine, int32_t a, int32_t b) {
    if (!engine.executing()) RecordStep(engine, TwoArguments, kLineStep, a, b);
}

class StepRecording : public ::testing::Test {
protected:
    ImageEngine engine;
    // Declared after engine, so the reference is bound once the engine exists; it aliases the step
    // list that resetRun clears.
    StepList& list = engine.run.steps;
    void SetUp() override { engine.resetRun(); }
};

TEST_F(StepRecording, RepeatCountRecordsNumberedCopies) {
    TwoArguments(engine, 7, -9);
    ASSERT_EQ(list.count, 1);
    // A step recorded this way stores its function in slot 2 of functions.
    EXPECT_EQ(list.records[0].functions[2], reinterpret_cast<AnyStepFunction>(TwoArguments));
    EXPECT_EQ(list.records[0].arguments[0], 7);
    EXPECT_EQ(list.records[0].arguments[1], -9);

    // PushStep copies the prepared record at index count, so slot 1 is filled first. Three repeats
    // then give records 1 to 3 with repeat indices 0 to 2, and the call returns the new count of
    // 4.
    list.records[1].functions[0] = reinterpret_cast<AnyStepFunction>(CopyInputToOutput);
    EXPECT_EQ(PushStep(engine, 3, 1, 1), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.records[1 + i].repeatIndex, i);
        EXPECT_EQ(list.records[1 + i].functions[0], reinterpret_cast<AnyStepFunction>(CopyInputToOutput));
        EXPECT_EQ(list.records[1 + i].ringFlag, 1);
    }
    EXPECT_EQ(PushStep(engine, 0, 1, 1), 5);  // a count of 0 records one step
}

TEST_F(StepRecording, PackedCountRecordsOneCellStep) {
    struct Row {
        int32_t count, width, height, stagger;
    } rows[] = {
        {0x00080008, 8, 8, 0},
        {-0x00080008, 8, 8, 1},  // negative: staggered cells
        {300, 300, 0, 0},        // above 256 without a height: one cell-mode record with no cells
        {0x00030101, 257, 3, 0},
    };
    // The expected values show the height in the high 16 bits and the width in the low 16 bits.
    // For example, 0x00030101 gives width 0x101 = 257 and height 3, and a negated count gives the
    // same cells with stagger set. Each case adds just one record.
    for (const Row& r : rows) {
        engine.resetRun();
        EXPECT_EQ(PushStep(engine, r.count, 1, 1), 1);
        const StepRecord& step = list.records[0];
        EXPECT_EQ(step.tileGrid.cellWidth, r.width);
        EXPECT_EQ(step.tileGrid.cellHeight, r.height);
        EXPECT_EQ(step.tileGrid.stagger, r.stagger);
        EXPECT_EQ(step.ringFlag, 0);  // cell steps read and write the pictures themselves
        EXPECT_EQ(step.writeBackFlag, 0);
    }
}

TEST_F(StepRecording, ColourOpAfterNullStepStartsACopyStep) {
    NullStep(engine, {});
    // The colour op does not join the null step, whose first stage stays kStageEmpty; it starts a
    // new copy step instead.
    ApplyColourOp(engine, kExponentContrastLuma, 100, 0);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.records[1].functions[0], reinterpret_cast<AnyStepFunction>(CopyInputToOutput));
    EXPECT_EQ(list.records[1].stages[0], kStageColourOp);
    EXPECT_EQ(list.records[1].opSlots[0].opWord, kExponentContrastLuma);
    EXPECT_EQ(list.records[0].stages[0], kStageEmpty);
}

TEST_F(StepRecording, ColourOpOnAnEmptyListStartsACopyStep) {
    ApplyColourOp(engine, kExponentTone, 50, 1);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.records[0].functions[0], reinterpret_cast<AnyStepFunction>(CopyInputToOutput));
    EXPECT_EQ(list.records[0].opSlots[0].amount, 50);
}

TEST_F(StepRecording, SeventeenthColourOpReplacesTheSixteenth) {
    CopyInputToOutput(engine, {});
    // Seventeen different operations: the blend modes from normal to screen.
    for (int32_t mode = kNormal; mode <= kScreen; ++mode) ApplyColourOp(engine, OpWord{mode}, mode, 0);
    const StepRecord& step = list.records[0];
    // Slots 0 to 14 keep the first 15 ops, and the 16th op in slot 15 is overwritten by the 17th,
    // kScreen.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(step.opSlots[i].opWord, kNormal + i);
    EXPECT_EQ(step.opSlots[15].opWord, kScreen);
    int codes = 0;
    // The stage list gains one kStageColourOp code per stored op, so there are 16 and not 17.
    for (int32_t code : step.stages) codes += code == kStageColourOp;
    EXPECT_EQ(codes, 16);
}

TEST_F(StepRecording, StageListIgnoresATwentiethCode) {
    CopyInputToOutput(engine, {});
    for (int i = 0; i < 20; ++i) AddStageCode(engine, kStagePostStages);
    // Codes beyond the stage list's capacity are dropped, and no new step is started for them.
    for (int32_t code : list.records[0].stages) EXPECT_EQ(code, kStagePostStages);
    EXPECT_EQ(list.count, 1);
}

TEST_F(StepRecording, InputAdjustmentsLandOnTheNextStepOnly) {
    engine.run.pendingInputAdjustments[kInputInvert] = 1;
    // Committing moves the pending adjustments onto the next recorded step and clears them, so the
    // following step gets 0.
    CommitInputAdjustments(engine);
    CopyInputToOutput(engine, {});
    CopyInputToOutput(engine, {});
    EXPECT_EQ(list.records[0].inputAdjustments[kInputInvert], 1);
    EXPECT_EQ(list.records[1].inputAdjustments[kInputInvert], 0);
    EXPECT_EQ(engine.run.pendingInputAdjustments[kInputInvert], 0);
}

TEST_F(StepRecording, PostStagesTakeThePendingParametersOfTheLastCall) {
    CopyInputToOutput(engine, {});
    engine.run.pendingStageParams[kFillColour] = 5;
    // With 0, the call appends a stage code to the last step and overwrites its stage parameters,
    // so the value 6 from the later call wins.
    RunPostStages(engine, 0);
    engine.run.pendingStageParams[kFillColour] = 6;
    RunPostStages(engine, 0);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.records[0].stages[0], kStagePostStages);
    EXPECT_EQ(list.records[0].stages[1], kStagePostStages);
    EXPECT_EQ(list.records[0].stageParams[kFillColour], 6);
    RunPostStages(engine, 1);  // a fresh step on request
    EXPECT_EQ(list.count, 2);
}

TEST_F(StepRecording, MoreThanTwentyStepsMarkTheListOverflowed) {
    for (int i = 0; i < 20; ++i) CopyInputToOutput(engine, {});
    EXPECT_EQ(list.overflow, 0);
    CopyInputToOutput(engine, {});
    // The list holds 20 steps; a 21st is not stored, and the overflow flag is set instead.
    EXPECT_EQ(list.count, 20);
    EXPECT_EQ(list.overflow, 1);

    engine.resetRun();
    list.records[0].functions[0] = reinterpret_cast<AnyStepFunction>(CopyInputToOutput);
    // Repeats stop at the capacity of 20 and set the overflow flag in the same way.
    PushStep(engine, 25, 1, 1);  // repeats beyond the list
    EXPECT_EQ(list.count, 20);
    EXPECT_EQ(list.overflow, 1);
}

}  // namespace
}  // namespace kestrova
