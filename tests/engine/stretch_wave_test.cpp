/*
 * Tests StretchWaveAxis, which maps each pixel of a line to a source position in ten-thousandths
 * of a pixel, and the recorded StretchWave step built on it. The axis checks pin both ends, demand
 * a non-decreasing table and compare a shifted wave with its unshifted twin. The step checks cover
 * its recording, the copy at multiplier 0, and equal bytes on one and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/StretchWave.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(StretchWaveTest, AxisKeepsItsSidesAndStaysInOrderUpToTheFold) {
    // With multiplier 0 each pixel p maps to p * 10,000, so six pixels run from 0 to 50,000.
    const std::vector<int32_t> flat = StretchWaveAxis(6, 0, 4, 0);
    EXPECT_EQ(flat, (std::vector<int32_t>{0, 10'000, 20'000, 30'000, 40'000, 50'000}));
    struct Row {
        int32_t size, multiplier, lines, shift;
    } rows[] = {{101, 400, 4, 0}, {101, 800, 3, 1}, {64, 800, 8, 0}, {64, 5000, 8, 1}, {40, 300, 0, 0}};
    for (const Row& r : rows) {
        const std::vector<int32_t> t = StretchWaveAxis(r.size, r.multiplier, r.lines, r.shift);
        EXPECT_EQ(t.front(), 0);
        // Whatever the wave, the last pixel stays at the line's end: size 101 gives 1,000,000.
        EXPECT_EQ(t.back(), (r.size - 1) * 10'000);
        for (size_t p = 1; p < t.size(); ++p) EXPECT_GE(t[p], t[p - 1]) << r.multiplier << " at " << p;
    }
    // One wave across 5 pixels at the fold: a quarter wave in (p = 1) the
    // slope is flat, and the shift swaps swelling and shrinking.
    const std::vector<int32_t> wave = StretchWaveAxis(5, 800, 1, 0);
    const std::vector<int32_t> shifted = StretchWaveAxis(5, 800, 1, 1);
    EXPECT_LT(wave[1], 10'000);
    EXPECT_GT(shifted[1], 10'000);
    // The shift mirrors the wave about the undistorted position: if wave[1] is 10,000 - d, then
    // shifted[1] is 10,000 + d.
    EXPECT_EQ(wave[1] + shifted[1], 20'000);
    EXPECT_EQ(wave[2], 20'000);
    // A single pixel maps only to 0, and an empty line gives an empty table.
    EXPECT_EQ(StretchWaveAxis(1, 800, 4, 0), std::vector<int32_t>{0});
    EXPECT_TRUE(StretchWaveAxis(0, 800, 4, 0).empty());
}

TEST(StretchWaveTest, CopiesAtZeroAndRunsInBands) {
    ImageEngine engine;
    StretchWave(engine, 400, 4, 1, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 6);
    // Multiplier 0 must give back the input pixel for pixel.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { StretchWave(e, 0, 4, 0, 0); }), pixelsOf(*input));
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { StretchWave(e, 400, 4, 0, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
