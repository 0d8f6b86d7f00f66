/*
 * Checks the WarpGrid step: what it records, that the picture comes back unchanged when the second
 * or third argument is 0, that the top-left pixel stays put whatever the first argument is, and
 * that one and three threads give the same bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/WarpGrid.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(WarpGridTest, NoDepthCopiesAndTheOriginStays) {
    ImageEngine engine;
    WarpGrid(engine, 150, 50, 2, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 2);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(11, 8);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { WarpGrid(e, 150, 0, 2, 0); }), in);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { WarpGrid(e, 150, 50, 0, 0); }), in);
    // Negative, zero, one and very large first arguments are all tried. Only pixel 0 is compared,
    // because it is the one pixel that no wavelength moves.
    for (const int32_t wavelength : {-20, 0, 1, 150, 1'000'000}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { WarpGrid(e, wavelength, 100, 8, 0); });
        EXPECT_EQ(out[0], in[0]) << "sin 0 moves nothing at the top left, wavelength " << wavelength;
    }
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { WarpGrid(e, 150, 50, 2, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
