#pragma once

// Compares what a recipe records with the same calls made by hand: for the
// recipes whose steps include ReliefRecipe, which records several steps of
// its own, the expected recording is easiest written as the calls
// themselves, with the words their descriptions give.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/ImageEngine.h"
#include "engine/core/StepRecord.h"

namespace kestrova::testing {

// Every field of every StepRecord, the run settings and the pending words
// of engine against those byHand records (recorded on a fresh run).
inline void expectSameRecording(const ImageEngine& engine, const std::function<void(ImageEngine&)>& byHand) {
    ImageEngine expected;
    expected.resetRun();
    byHand(expected);
    const StepList& got = engine.run.steps;
    const StepList& want = expected.run.steps;
    EXPECT_EQ(got.overflow, 0);
    EXPECT_EQ(want.overflow, 0);
    ASSERT_EQ(got.count, want.count);
    for (int32_t i = 0; i < want.count; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const StepRecord& g = got.records[size_t(i)];
        const StepRecord& w = want.records[size_t(i)];
        EXPECT_EQ(g.functions, w.functions);
        EXPECT_EQ(g.arguments, w.arguments);
        EXPECT_EQ(g.repeatIndex, w.repeatIndex);
        EXPECT_EQ(g.independentLines, w.independentLines);
        EXPECT_EQ(g.stages, w.stages);
        for (size_t s = 0; s < w.opSlots.size(); ++s) {
            EXPECT_EQ(g.opSlots[s].opWord, w.opSlots[s].opWord) << "op " << s;
            EXPECT_EQ(g.opSlots[s].amount, w.opSlots[s].amount) << "op " << s;
            EXPECT_EQ(g.opSlots[s].extra, w.opSlots[s].extra) << "op " << s;
        }
        EXPECT_EQ(g.stageParams, w.stageParams);
        EXPECT_EQ(g.inputAdjustments, w.inputAdjustments);
    }
    const RunSettings &a = engine.run.settings, &b = expected.run.settings;
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.background, b.background);
    EXPECT_EQ(a.columnsFirst, b.columnsFirst);
    EXPECT_EQ(a.fixedOrientation, b.fixedOrientation);
    EXPECT_EQ(a.copyA, b.copyA);
    EXPECT_EQ(a.copyB, b.copyB);
    EXPECT_EQ(a.alphaInUse, b.alphaInUse);
    EXPECT_EQ(a.sourceAlpha, b.sourceAlpha);
    EXPECT_EQ(engine.run.pendingStageParams, expected.run.pendingStageParams);
    EXPECT_EQ(engine.run.pendingInputAdjustments, expected.run.pendingInputAdjustments);
}

// Every word a recipe set for a step went to that step.
inline void expectNothingPending(const ImageEngine& engine) {
    for (int32_t w = 0; w < kStageParamWords; ++w) EXPECT_EQ(engine.run.pendingStageParams[size_t(w)], 0) << "SP " << w;
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w)
        EXPECT_EQ(engine.run.pendingInputAdjustments[size_t(w)], 0) << "IA " << w;
}

}  // namespace kestrova::testing
