/*
 * Tests ShearStrips, which moves each row (or, with the last argument 1, each column) sideways by
 * whole pixels along a slant about its strip's middle. ShearOffset's values are checked against a
 * table. Whole runs on a coordinate picture are then compared pixel by pixel with the expected
 * source, and the banded runs are compared across thread counts and on tiny pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/ShearStrips.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(ShearStripsTest, OffsetSlantsAlternateStripsAboutTheirMiddles) {
    struct Row {
        double d, height;
        int32_t dose;
        double offset;
    } rows[] = {{0, 10, 100, 0},  {3, 10, 100, 3},   {-3, 10, 100, -3}, {7, 10, 100, 3}, {-7, 10, 100, -3},
                {12, 10, 100, -2}, {4, 10, 50, 2},    {4, 0, 100, 0},    {4, 10, 0, 0},   {4, 10, 300, 4}};
    // The dose scales the offset in percent: 4 at dose 50 gives 2, and a zero height or a zero
    // dose gives 0.
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(ShearOffset(r.d, r.height, r.dose), r.offset) << r.d << " " << r.height;
}

TEST(ShearStripsTest, RowsMoveByWholePixelsAndWhatComesInIsTransparent) {
    ImageEngine engine;
    ShearStrips(engine, 3, 80, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(7, 5);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // A dose of 0 must leave every pixel where it was.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { ShearStrips(e, 4, 0, 0); }), in);
    // One strip, slanted at 45 degrees about the middle row: row y reads y - 2 pixels to its left.
    const std::vector<uint32_t> rows = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        ShearStrips(e, 1, 100, 0);
    });
    const std::vector<uint32_t> columns = runRecorded(engine, *input, [](ImageEngine& e) { ShearStrips(e, 1, 100, 1); });
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            // Worked: row 0 reads x + 2, so x = 5 and 6 fall past the right edge and must come out
            // with alpha 0.
            const int32_t sx = x - (y - 2);
            const uint32_t got = rows[size_t(x + 7 * y)];
            if (sx >= 0 && sx < 7) {
                EXPECT_EQ(got, in[size_t(sx + 7 * y)]) << x << "," << y;
            } else {
                EXPECT_EQ(got >> 24, 0u) << x << "," << y;
            }
            // Columns slant about the middle column 3; pixels read from outside the picture are
            // not checked for columns.
            const int32_t sy = y - (x - 3);
            if (sy >= 0 && sy < 5) {
                EXPECT_EQ(columns[size_t(x + 7 * y)], in[size_t(x + 7 * sy)]) << x << "," << y;
            }
        }
}

TEST(ShearStripsTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    for (int32_t vertical : {0, 1}) {
        const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
            engine, *varied, [=](ImageEngine& e) { ShearStrips(e, 5, 70, vertical); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
        // Requiring a change keeps a run that only copies from passing the thread comparison.
        EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    }
    // Both eight strips and zero strips must run on the smallest pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { ShearStrips(e, 8, 100, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { ShearStrips(e, 0, 100, 1); }));
}

}  // namespace
}  // namespace kestrova
