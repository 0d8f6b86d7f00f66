/*
 * Tests the tiling primitive that shrinks the picture into a grid of copies: the arguments it
 * records, where each copy lands and what fills the gutters around it, and that banded threaded
 * runs and tiny pictures behave. Expected pixels come from the engine's own bilinear sampler
 * applied to the input, so the comparison holds to the engine's sampling rather than to
 * hand-worked values. Every run goes through runRecorded, which records the steps on the engine
 * and executes them over the given picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Positions.h"
#include "engine/primitives/tile/DuplicateAlign.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

// Reads the picture at a fractional position through the engine's bilinear sampler and packs the
// result into a pixel word. The const_cast is there because fillDescriptor takes a non-const Dib
// pointer.
uint32_t sampled(const Dib& picture, double x, double y) {
    ImageDescriptor d{};
    fillDescriptor(d, const_cast<Dib*>(&picture));
    PixelRecord p{};
    SampleBilinear(d, x, y, p);
    return pixelWord(p);
}

TEST(DuplicateAlignTest, CopiesFillTheirCellsLessAGutterOfTransparency) {
    ImageEngine engine;
    DuplicateAlign(engine, 3, 1);
    // arguments[0] keeps the copies-per-side count as passed, and independentLines 1 marks the
    // step's lines as not depending on one another.
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 3);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(8, 8);
    // One copy at half size in the middle: pixel (2 + i) reads between
    // source pixels 2i and 2i + 1.
    const std::vector<uint32_t> one = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        DuplicateAlign(e, 1, 0);
    });
    const std::vector<uint32_t> corner = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        DuplicateAlign(e, 1, 1);
    });
    ASSERT_EQ(one.size(), 64u);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            // Half size in an 8-pixel picture gives a 4-pixel copy, which sits centred at 2..5 on
            // both axes. Output pixel 2 + i samples at 2i + 0.5; for example x = 4 reads at 4.5.
            // Everything outside the copy must be the word 0.
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
            EXPECT_EQ(one[size_t(x + 8 * y)], inside ? sampled(*input, 2 * (x - 2) + 0.5, 2 * (y - 2) + 0.5) : 0u)
                << x << "," << y;
            // With the second argument 1 the same copy sits in the top-left cell instead, so pixel
            // x reads at 2x + 0.5 and the rest is 0.
            const bool topLeft = x < 4 && y < 4;
            EXPECT_EQ(corner[size_t(x + 8 * y)], topLeft ? sampled(*input, 2 * x + 0.5, 2 * y + 0.5) : 0u)
                << x << "," << y;
        }
    // Two by two: four copies alike, each a third of the picture.
    const DibPtr larger = testing::variedPicture(12, 12);
    const std::vector<uint32_t> four = runRecorded(engine, *larger, [](ImageEngine& e) {
        UseAlpha(e);
        DuplicateAlign(e, 2, 0);
    });
    ASSERT_EQ(four.size(), 144u);
    // In a 12-pixel picture a two-by-two grid has 6-pixel cells. Each copy is 4 pixels wide, a
    // third of 12, leaving a 1-pixel gutter on every side, so alpha is opaque only at 1..4 within
    // the cell.
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const uint32_t p = four[size_t(x + 12 * y)];
            // The top-left cell is compared with the cell to its right and the cell below it.
            EXPECT_EQ(p, four[size_t(x + 6 + 12 * y)]);
            EXPECT_EQ(p, four[size_t(x + 12 * (y + 6))]);
            EXPECT_EQ(p >> 24, (x >= 1 && x < 5 && y >= 1 && y < 5) ? 255u : 0u) << x << "," << y;
        }
}

TEST(DuplicateAlignTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        DuplicateAlign(e, 6, 0);
        DuplicateAlign(e, 5, 1);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // Eight copies per side and zero copies per side are both exercised on the tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DuplicateAlign(e, 8, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DuplicateAlign(e, 0, 1); }));
}

}  // namespace
}  // namespace kestrova
