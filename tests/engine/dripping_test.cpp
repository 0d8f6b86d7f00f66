/*
 * Exercises Dripping, which runs pixels down their own columns. The `drip` helper replays a
 * recording with a fixed seed, so repeated calls must match. The tests check that dose 0 gives
 * back the input, the top row always stays, a nonzero shrink also keeps the bottom row, and pixels
 * never leave their column. Banded and tiny-picture runs close the file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/Dripping.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

// Seed 565 in every run, so outputs with equal dose and shrink can be compared.
std::vector<uint32_t> drip(ImageEngine& engine, const Dib& input, int32_t dose, int32_t shrink) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        SetSeed(e, 113 * 5);
        Dripping(e, dose, shrink);
    });
}

TEST(DrippingTest, ColumnsRunDownFromTheTopRow) {
    ImageEngine engine;
    // The second argument holds the shrink flag, and the step is flagged as having independent
    // lines.
    Dripping(engine, 70, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    // Each pixel has its own colour, so any move shows.
    const DibPtr input = coordinatePicture(24, 16);
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (int32_t shrink : {0, 1}) {
        // Dose 0 leaves the picture as it is, with or without shrink.
        EXPECT_EQ(drip(engine, *input, 0, shrink), in) << shrink;
        const std::vector<uint32_t> out = drip(engine, *input, 100, shrink);
        EXPECT_NE(out, in) << shrink;
        EXPECT_EQ(out, drip(engine, *input, 100, shrink)) << "the same seed drips alike";
        for (int32_t x = 0; x < 24; ++x) {
            EXPECT_EQ(out[size_t(x)], in[size_t(x)]) << "the top row stays: " << shrink;
            if (shrink != 0) {
                // Row 15 is the last of 16, so with shrink on it is kept as well.
                EXPECT_EQ(out[size_t(x + 24 * 15)], in[size_t(x + 24 * 15)]) << "kept whole: " << x;
            }
        }
    }
    // Pixels move only down their own column: upright stripes stay as they are.
    const DibPtr stripes = testing::pictureOf(24, 16, {});
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 24; ++x) stripes->row(y)[x] = testing::opaque(x * 10, 255 - x * 10, x * 3);
    EXPECT_EQ(drip(engine, *stripes, 100, 0), pixelsOf(*stripes));
    EXPECT_EQ(drip(engine, *stripes, 100, 1), pixelsOf(*stripes));
}

TEST(DrippingTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        SetSeed(e, 113 * 50);
        Dripping(e, 70, 0);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Dripping(e, 100, 0); }));
    // Dose 1000 with shrink on must still run on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Dripping(e, 1000, 1); }));
}

}  // namespace
}  // namespace kestrova
