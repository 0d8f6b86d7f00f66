#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/FractalTrace.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(FractalTraceTest, FixedPointsAndEmptyWindows) {
    ImageEngine engine;
    FractalTrace(engine, -100, 50, -100, 100, 3);
    EXPECT_EQ(engine.run.steps.records[0].arguments[4], 3);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (const int32_t depth : {-4, 1, 3, 99}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { FractalTrace(e, -100, 100, -100, 100, depth); });
        EXPECT_EQ(out[4 + 9 * 3], in[4 + 9 * 3]) << "0 maps to 0: the middle stays at depth " << depth;
    }
    // A window of no size shows its middle everywhere.
    for (const uint32_t word : runRecorded(engine, *input, [](ImageEngine& e) { FractalTrace(e, 30, 30, -60, -60, 5); }))
        EXPECT_EQ(word, in[4 + 9 * 3]);
    // Points flying off fold back into the picture on every side.
    for (const uint32_t word : runRecorded(engine, *input, [](ImageEngine& e) { UseAlpha(e); FractalTrace(e, -100, 50, -100, 100, 3); }))
        EXPECT_EQ(word >> 24, 0xFFu);
    const DibPtr one = coordinatePicture(1, 1);
    EXPECT_EQ(runRecorded(engine, *one, [](ImageEngine& e) { FractalTrace(e, -100, 50, -100, 100, 5); }), pixelsOf(*one));
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { FractalTrace(e, -100, 50, -100, 100, 3); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
