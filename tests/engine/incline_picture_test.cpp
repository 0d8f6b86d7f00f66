/*
 * Checks InclinePicture, which takes a horizontal slant, a vertical slant and a shrink flag,
 * through a fixture that records it with alpha on. coordinatePicture inputs give each pixel its
 * own word, so every output pixel can be traced to exactly one source. The tests cover the
 * recorded arguments, full slants described as affine source maps, shrinking that halves the
 * reach, combined full slants that leave nothing, tiny pictures and equal bytes on one and three
 * threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/InclinePicture.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class InclinePictureRun : public ::testing::Test {
protected:
    ImageEngine engine;
    // With alpha on, output pixels that have no source come out with alpha 0, which the checks
    // read as word >> 24.
    std::vector<uint32_t> incline(const Dib& input, int32_t horizontal, int32_t vertical, int32_t shrink) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            InclinePicture(e, horizontal, vertical, shrink);
        });
    }
};

TEST_F(InclinePictureRun, RecordsWithoutTheRingAndRunsInBands) {
    // A direct call outside a run only records the step, so record 0 is this one.
    InclinePicture(engine, 30, -20, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 30);
    EXPECT_EQ(record.arguments[1], -20);
    EXPECT_EQ(record.arguments[2], 1);
    EXPECT_EQ(record.ringFlag, 0);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(InclinePictureRun, FullSlantsMoveRowsAndColumnsByTheirDistanceFromTheMiddle) {
    const DibPtr input = coordinatePicture(5, 5);
    const std::vector<uint32_t> in = pixelsOf(*input);
    struct Row {
        int32_t horizontal, vertical, shrink;
        // Source maps for a 5 x 5 picture with middle (2, 2). For example, horizontal 100 gives sx
        // = x - y + 2: row 4 reads x - 2, so it moves right by 2, row 0 moves left by 2 and row 2
        // stays put.
        int32_t ax, bx, cx, ay, by, cy, divisor;  // source = ((a x + b y + c) / divisor, ...)
        const char* fault;
    } rows[] = {
        {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, "no slant is the picture itself"},
        {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, "no slant needs no shrinking"},
        {100, 0, 0, 1, -1, 2, 0, 1, 0, 1, "rows below the middle move right by their distance"},
        {-100, 0, 0, 1, 1, -2, 0, 1, 0, 1, "a negative slant moves them left"},
        {0, 100, 0, 1, 0, 0, -1, 1, 2, 1, "columns right of the middle move down"},
    };
    for (const Row& r : rows) {
        const std::vector<uint32_t> out = incline(*input, r.horizontal, r.vertical, r.shrink);
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 5; ++x) {
                // A divisor of 1 in every row keeps this integer division exact.
                const int32_t sx = (r.ax * x + r.bx * y + r.cx) / r.divisor;
                const int32_t sy = (r.ay * x + r.by * y + r.cy) / r.divisor;
                const uint32_t word = out[size_t(x + 5 * y)];
                // A source outside 0..4 on either axis means nothing lies behind the pixel, so it
                // must be transparent.
                if (sx < 0 || sx > 4 || sy < 0 || sy > 4)
                    EXPECT_EQ(word >> 24, 0u) << r.fault << ": nothing behind " << x << "," << y;
                else
                    EXPECT_EQ(word, in[size_t(sx + 5 * sy)]) << r.fault << " at " << x << "," << y;
            }
    }
}

TEST_F(InclinePictureRun, ShrinkingKeepsTheSlantedCornersAndFlatSlantsHaveNoSource) {
    const DibPtr input = coordinatePicture(5, 5);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // A full slant doubles the reach across; shrunk to half, the middle row
    // reads every second source pixel and the top row's left end is empty.
    const std::vector<uint32_t> out = incline(*input, 100, 0, 1);
    // After shrinking, the middle row spans output columns 1 to 3 and reads source 0, 2 and 4, so
    // every second pixel.
    EXPECT_EQ(out[1 + 5 * 2], in[0 + 5 * 2]);
    EXPECT_EQ(out[3 + 5 * 2], in[4 + 5 * 2]);
    EXPECT_EQ(out[2 + 5 * 2], in[2 + 5 * 2]);
    EXPECT_EQ(out[0] >> 24, 0u);
    EXPECT_EQ(out[2 + 5 * 1], in[4 + 5 * 0]) << "the top right corner, slanted and shrunk";
    EXPECT_EQ(out[0 + 5 * 1], in[0]) << "the top left corner";
    // Full slants on both axes, both positive or both negative, leave every output pixel
    // transparent when shrunk.
    for (const int32_t sign : {1, -1})
        for (uint32_t word : incline(*input, 100 * sign, 100 * sign, 1)) EXPECT_EQ(word >> 24, 0u);
}

TEST_F(InclinePictureRun, TinyPicturesAndBands) {
    const DibPtr one = coordinatePicture(1, 1);
    // A single pixel comes back unchanged even under full opposite slants with shrinking.
    EXPECT_EQ(incline(*one, 100, -100, 1), pixelsOf(*one));
    const DibPtr column = coordinatePicture(1, 7);
    EXPECT_EQ(incline(*column, 0, 100, 1).size(), 7u);
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        // Uneven slants on an odd-sized picture must give equal bytes on one and three threads and
        // must change the picture.
        InclinePicture(e, 37, -21, 1);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
