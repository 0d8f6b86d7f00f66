/*
 * Tests ContourTrace, which draws black pixels on white paper where a grey picture crosses a
 * level. Each case records one step with runRecorded on a tiny grey picture and compares the
 * result with a hand-drawn expected drawing. The fixture's trace helper passes the threshold, the
 * side, the neighbours flag and an optional spacing that adds extra levels. Later cases cover flat
 * pictures, levels at the ends of the range, a single pixel, one versus three threads, and the
 * columns-first order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/trace/ContourTrace.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// Repeats a luma in all three colour bytes under opaque alpha, e.g. 128 gives 0xFF808080; it
// expects lumas in 0..255.
uint32_t greyWord(int32_t v) { return 0xFF000000u | uint32_t(v) * 0x010101u; }

// A picture of grey levels, row by row.
DibPtr greyPicture(int32_t width, int32_t height, const std::vector<int32_t>& lumas) {
    // Starts white, so any pixel past the end of lumas stays paper; lumas fill row by row from
    // index 0 and must not outnumber width * height.
    DibPtr dib = createDib32(width, height, kWhite);
    for (size_t i = 0; i < lumas.size(); ++i) dib->pixels[i] = greyWord(lumas[i]);
    return dib;
}

// 1 marks a black pixel of the expected drawing, 0 white paper.
std::vector<uint32_t> drawing(const std::vector<int>& ink) {
    std::vector<uint32_t> words;
    for (int v : ink) words.push_back(v ? kBlack : kWhite);
    return words;
}

class ContourTraceTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> trace(const Dib& input, int32_t threshold, int32_t side, int32_t neighbours,
                                int32_t spacing = 0) {
        // Records a single ContourTrace step with the captured arguments and returns the output
        // words; spacing 0 traces only the threshold level.
        return runRecorded(engine, input,
                           [=](ImageEngine& e) { ContourTrace(e, threshold, side, neighbours, spacing); });
    }
};

TEST_F(ContourTraceTest, StepEdgeIsDrawnOnTheTracedSide) {
    // Rows 0..1 black, rows 2..3 white: the level 128 crosses half-way.
    const DibPtr input = greyPicture(3, 4, {0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255});
    // With lumas 0 and 255 the crossing is exactly mid-way, so only side decides the row: 0 marks
    // dark row 1, and 1 marks light row 2.
    EXPECT_EQ(trace(*input, 128, 0, 1), drawing({0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0})) << "below: on the dark row";
    EXPECT_EQ(trace(*input, 128, 1, 1), drawing({0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0})) << "above: on the light row";
}

TEST_F(ContourTraceTest, CrossingIsDrawnOnTheNearerPixel) {
    // Lumas 0 and 130 across a level of 127.5: the crossing lies near the 130 row.
    const DibPtr input = greyPicture(2, 3, {0, 0, 130, 130, 130, 130});
    // 127.5 lies 127.5/130 of the way from 0, so the 130 row (row 1) is nearer and is drawn even
    // with side 0.
    EXPECT_EQ(trace(*input, 128, 0, 1), drawing({0, 0, 1, 1, 0, 0}));
    // Lumas 0 and 255 across 200: nearer the light row as well.
    const DibPtr step = greyPicture(2, 2, {0, 0, 255, 255});
    // Level 200 sits nearer 255, so row 1 is drawn; level 50 sits nearer 0, so row 0 is drawn.
    EXPECT_EQ(trace(*step, 200, 0, 1), drawing({0, 0, 1, 1}));
    EXPECT_EQ(trace(*step, 50, 0, 1), drawing({1, 1, 0, 0}));
}

TEST_F(ContourTraceTest, FourNeighbourhoodsFillDiagonalSteps) {
    // One light corner: the contour cuts it off diagonally from (1, 0) to (0, 1).
    const DibPtr corner = greyPicture(2, 2, {0, 0, 0, 255});
    // Only (1, 0) and (0, 1) touch the diagonal; with neighbours 0 the dark corner (0, 0) is added
    // so the marks join through shared edges.
    EXPECT_EQ(trace(*corner, 128, 0, 1), drawing({0, 1, 1, 0})) << "8-connected: the bare diagonal";
    EXPECT_EQ(trace(*corner, 128, 0, 0), drawing({1, 1, 1, 0})) << "4-connected: filled by the traced pixel";
}

TEST_F(ContourTraceTest, FlatPicturesAndLevelsOutsideTheLumasGiveWhitePaper) {
    // A single luma of 90 has no crossing at any level, not even a level equal to 90.
    const DibPtr flat = greyPicture(4, 3, std::vector<int32_t>(12, 90));
    for (int32_t threshold : {0, 90, 91, 255})
        for (int32_t side : {0, 1}) EXPECT_EQ(trace(*flat, threshold, side, 0), drawing(std::vector<int>(12, 0)));
    const DibPtr step = greyPicture(2, 2, {0, 0, 255, 255});
    EXPECT_EQ(trace(*step, 0, 0, 0), drawing({0, 0, 0, 0})) << "nothing lies below 0";
    EXPECT_EQ(trace(*step, 255, 1, 0), drawing({0, 0, 0, 0})) << "nothing lies above 255";
}

TEST_F(ContourTraceTest, SpacingAddsLevels) {
    // A ramp down the rows: 0, 60, 120, 180, 240. Levels 128 +- 64: 0, 64, 128, 192.
    const DibPtr ramp = greyPicture(2, 5, {0, 0, 60, 60, 120, 120, 180, 180, 240, 240});
    // Only level 128 lies between 120 and 180, nearer 120, so row 2 (words 4 and 5) is drawn.
    EXPECT_EQ(trace(*ramp, 128, 0, 1), drawing({0, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
    // Spacing 64 adds level 64 (nearer 60, row 1) and level 192 (nearer 180, row 3); level 0
    // equals row 0's luma and adds no mark.
    EXPECT_EQ(trace(*ramp, 128, 0, 1, 64), drawing({0, 0, 1, 1, 1, 1, 1, 1, 0, 0}));
}

TEST_F(ContourTraceTest, DegeneratePicturesAndThreads) {
    const DibPtr single = greyPicture(1, 1, {0});
    EXPECT_EQ(trace(*single, 128, 0, 0), drawing({0}));
    const DibPtr input = variedPicture(97, 61);
    // The 97x61 picture spans many lines, so splitting them over three threads must give the same
    // words as one thread.
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { ContourTrace(e, 128, 0, 0, 32); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_FALSE(runs.oneThread.empty());
}

TEST_F(ContourTraceTest, SameResultWhenTheStepRunsByColumns) {
    const DibPtr input = variedPicture(23, 17);
    const std::vector<uint32_t> byColumns = runRecorded(engine, *input, [](ImageEngine& e) {
        // Set before the trace, so the step runs by columns; the output must still match the
        // default order for the same arguments.
        SetColumnsFirst(e);
        ContourTrace(e, 100, 1, 0, 40);
    });
    EXPECT_EQ(byColumns, trace(*input, 100, 1, 0, 40));
}

}  // namespace
}  // namespace kestrova
