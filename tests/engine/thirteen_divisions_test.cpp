#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/ThirteenDivisions.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(ThirteenDivisionsTest, TheInnerRingStaysAndTheOthersTurn) {
    ImageEngine engine;
    ThirteenDivisions(engine, 4);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 4);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (const int32_t division : {-3, 0, 1})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { ThirteenDivisions(e, division); }), in)
            << "a single ring does not turn";
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { ThirteenDivisions(e, 4); });
    // Ring 0 reaches out to radius sqrt(2) / 4 = 0.35 half extents: a pixel out.
    for (const size_t i : {4u + 9 * 4, 3u + 9 * 4, 5u + 9 * 4, 4u + 9 * 3, 4u + 9 * 5}) EXPECT_EQ(out[i], in[i]);
    EXPECT_NE(out[8 + 9 * 4], in[8 + 9 * 4]) << "the outer rings turn";
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { ThirteenDivisions(e, 6); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
