/*
 * Runs ExecuteSteps over small generated pictures to pin down how the executor carries out a
 * recorded step list: plain copies, background fill, rows and columns in turn, the cursor and
 * per-line random state, the ring of neighbouring lines, cell mode, the picked point and centre
 * geometry, aborts, threads and size limits. Steps are recorded on the fixture's engine before
 * each ExecuteSteps call. Within a test, resetRun starts a new list between cases. The helpers
 * LogCall and CopyPreviousLine push themselves as callback steps when called outside execution,
 * and the executor then calls them again for each line. The shared vectors calls and cells gather
 * what the loggers see, so every test that reads them clears them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/Recording.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;

// Each test gets its own engine, and SetUp resets its run so the step list is empty when the body
// starts.
class Executor : public ::testing::Test {
protected:
    ImageEngine engine;
    void SetUp() override { engine.resetRun(); }
};

// With nothing recorded, the output still matches the input, progress begins with a total of 0
// lines and ends once, and the cursor shows nothing executing afterwards.
TEST_F(Executor, EmptyStepListCopiesTheInputAndStillReportsProgress) {
    const DibPtr input = coordinatePicture(3, 2);
    std::vector<int32_t> begun;
    int ended = 0;
    // The progress fields are used here as an enabled flag, then callbacks for the start (given
    // the line total), for each finished line and for the end.
    engine.progress = {true, [&](int32_t total) { begun.push_back(total); }, nullptr, [&] { ++ended; }};
    const DibPtr output = ExecuteSteps(engine, input.get());
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(pixelsOf(*output), pixelsOf(*input));
    EXPECT_EQ(begun, std::vector<int32_t>{0});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine.run.cursor.executing, 0);
}

// Two copies in a row must leave every shape unchanged, including pictures one pixel wide or tall,
// so both the row pass and the column pass handle every line length.
TEST_F(Executor, CopyStepReproducesOddShapes) {
    for (auto [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}, {17, 9}}) {
        // Without the reset each shape would add two more copies to the list left by the previous
        // one.
        engine.resetRun();
        const DibPtr input = coordinatePicture(w, h);
        CopyInputToOutput(engine, {});
        CopyInputToOutput(engine, {});  // the second runs by columns
        const DibPtr output = ExecuteSteps(engine, input.get());
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(pixelsOf(*output), pixelsOf(*input)) << w << " x " << h;
    }
}

TEST_F(Executor, BackgroundFillReplacesColourAndKeepsAlpha) {
    const DibPtr input = testing::pictureOf(2, 1, {0x80102030, 0xFF405060});
    // The setting is 0x00BBGGRR while the output words have red in bits 16 to 23, so 0x0000FF
    // comes out as 0xFF0000 under each pixel's own alpha.
    struct Row {
        int32_t setting;
        std::vector<uint32_t> expected;
    } rows[] = {
        {0x0000FF, {0x80FF0000, 0xFFFF0000}},  // 0x00BBGGRR red; alpha not in use stays
        {0xFF0000, {0x800000FF, 0xFF0000FF}},  // blue
        {-1, {0x80000000, 0xFF000000}},        // transparent black; colour only without alpha in use
    };
    // Each setting runs on a list of its own, and the input alphas 0x80 and 0xFF survive because
    // alpha is not in use.
    for (const Row& r : rows) {
        engine.resetRun();
        SetBackground(engine, r.setting);
        const DibPtr output = ExecuteSteps(engine, input.get());
        EXPECT_EQ(pixelsOf(*output), r.expected);
    }
    // The reset keeps the last row's background step out of this list.
    engine.resetRun();
    SetBackground(engine, -1);
    UseAlpha(engine);  // with alpha in use the fill's alpha is written too
    EXPECT_EQ(pixelsOf(*ExecuteSteps(engine, input.get())), (std::vector<uint32_t>{0, 0}));
}

// Committing the read-source adjustment before the copy makes the copy see the input past the
// green fill; the second half, without it, shows the copy reading the filled output.
TEST_F(Executor, StepReadingTheSourceSeesPastTheBackground) {
    const DibPtr input = coordinatePicture(4, 3);
    SetBackground(engine, 0x00FF00);
    engine.run.pendingInputAdjustments[kInputReadSource] = 1;
    CommitInputAdjustments(engine);
    CopyInputToOutput(engine, {});
    EXPECT_EQ(pixelsOf(*ExecuteSteps(engine, input.get())), pixelsOf(*input));

    engine.resetRun();
    SetBackground(engine, 0x00FF00);
    CopyInputToOutput(engine, {});  // reads the output picture: the flat background
    // Every word is the green fill with full alpha, whatever the input pixel was.
    for (uint32_t word : pixelsOf(*ExecuteSteps(engine, input.get()))) EXPECT_EQ(word, 0xFF00FF00u);
}

// Records what the executor tells a step on every call.
struct Call {
    int32_t step, columns, line, x, y, length, first, last, firstOfRun;
    // The engine's random state as it stands when the step is entered, so the per-line seeding can
    // be checked.
    uint32_t random;
};
// Lives for the whole test program and is shared by every test using LogCall, so each of those
// tests clears it before running.
std::vector<Call> calls;

// Serves as both recorder and step: outside execution it pushes itself as a callback step and
// returns, and during execution it logs the cursor for the current line.
void LogCall(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) {
        PushCallbackStep(engine, LogCall, 1, 1);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    calls.push_back({c.stepIndex, c.columns, c.lineNumber, c.lineStartX, c.lineStartY, c.lineLength,
                     c.firstLineOfStep, c.lastLine, c.firstLineOfRun, engine.randomState});
    // Keeps the picture passing through while the line is logged.
    CopyInputToOutput(engine, {});
}

// Two logged steps on a 5 x 3 picture: by default the first runs by rows (3 lines) and the second
// by columns (5 lines). SetColumnsFirst swaps that order, and SetFixedOrientation keeps both in
// the first one, so fixed rows give 3 + 3 = 6 lines.
TEST_F(Executor, StepsAlternateRowsAndColumnsUnlessFixed) {
    const DibPtr input = coordinatePicture(5, 3);
    struct Row {
        bool columnsFirst, fixed;
        int32_t firstColumns, secondColumns, total;
    } rows[] = {
        {false, false, 0, 1, 3 + 5},
        {true, false, 1, 0, 5 + 3},
        {false, true, 0, 0, 3 + 3},
        {true, true, 1, 1, 5 + 5},
    };
    for (const Row& r : rows) {
        engine.resetRun();
        calls.clear();
        if (r.columnsFirst) SetColumnsFirst(engine);
        if (r.fixed) SetFixedOrientation(engine);
        LogCall(engine, {});
        LogCall(engine, {});
        // The total given at the start and the per-line count must both cover every line of both
        // steps.
        int32_t total = -1, done = 0;
        engine.progress = {true, [&](int32_t t) { total = t; }, [&] { ++done; }, nullptr};
        ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr);
        EXPECT_EQ(total, r.total);
        EXPECT_EQ(done, r.total);
        ASSERT_EQ(calls.size(), size_t(r.total));
        EXPECT_EQ(calls.front().columns, r.firstColumns);
        // calls.front() is the first step's first line and calls.back() the second step's last
        // line, so these two checks see one line of each step.
        EXPECT_EQ(calls.back().columns, r.secondColumns);
    }
}

// With seed 1000 on a 4 x 3 picture the row step logs 3 calls and the column step 4, so calls[2]
// is the last row and calls[5] the third column.
TEST_F(Executor, CursorAndRandomSeedFollowTheLine) {
    const DibPtr input = coordinatePicture(4, 3);
    SetSeed(engine, 1000);
    LogCall(engine, {});
    LogCall(engine, {});
    calls.clear();
    ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr);
    ASSERT_EQ(calls.size(), 3u + 4u);
    // Rows: line starts (0, y); columns: (x, 0). Each line's random state is
    // line index * 54321 + seed, the same in every step.
    const Call& row2 = calls[2];
    EXPECT_EQ(row2.x, 0);
    EXPECT_EQ(row2.y, 2);
    EXPECT_EQ(row2.length, 4);
    EXPECT_EQ(row2.last, 1);
    EXPECT_EQ(row2.random, 2u * 54321u + 1000u);
    const Call& column2 = calls[3 + 2];
    EXPECT_EQ(column2.x, 2);
    EXPECT_EQ(column2.y, 0);
    EXPECT_EQ(column2.length, 3);
    EXPECT_EQ(column2.last, 0);
    EXPECT_EQ(column2.random, row2.random);
    // Only the run's very first line has firstOfRun set, while firstLineOfStep is set again on
    // calls[3], the column step's first line.
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[0].firstOfRun, 1);
    EXPECT_EQ(calls[1].first, 0);
    EXPECT_EQ(calls[3].first, 1);  // each step starts afresh
    EXPECT_EQ(calls[3].firstOfRun, 0);
}

// Writes the ring line one line back (the previous row, or the previous column).
void CopyPreviousLine(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) {
        PushCallbackStep(engine, CopyPreviousLine, 1, 1);
        return;
    }
    // Ring entry 7 holds the line before the current one, and its first 8 records are padding, so
    // record 8 + i is pixel i.
    for (int32_t i = 0; i < engine.run.cursor.lineLength; ++i)
        engine.run.lines.output[i] = engine.run.lines.ring[7][8 + i];
}

// Every output row equals the input row above it, and row 0 reads a clamped row -1 that has row
// 0's colour with alpha 0.
TEST_F(Executor, LineRingHoldsNeighbouringLinesClampedAtTheEdges) {
    const DibPtr input = coordinatePicture(3, 4);
    UseAlpha(engine);  // so the alpha of clamped reads shows in the picture
    CopyPreviousLine(engine, {});
    const DibPtr output = ExecuteSteps(engine, input.get());
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            const uint32_t above = input->row(std::max(y - 1, 0))[x];
            // Row 0 reads row -1: the edge row's colour, with alpha 0.
            EXPECT_EQ(output->row(y)[x], y == 0 ? above & 0x00FFFFFF : above) << x << "," << y;
        }
    }
}

TEST_F(Executor, LineRingPaddingRepeatsTheEdgePixelWithoutAlpha) {
    const DibPtr input = coordinatePicture(3, 2);
    // Static so the lambda below can reach it without capturing anything.
    static std::vector<PixelRecord> padding;
    padding.clear();
    // A step that keeps the 8 padding records before and after row 1.
    StepFunction0 keep = [](ImageEngine& e, const StepRecord&) {
        // Only row 1 is kept, and the step writes nothing to the output on any line.
        if (e.run.cursor.lineNumber != 1) return;
        const PixelRecord* ring = e.run.lines.ring[8];
        padding.assign(ring, ring + e.run.cursor.lineLength + 16);
    };
    PushCallbackStep(engine, keep, 1, 0);
    ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr);
    ASSERT_EQ(padding.size(), 3u + 16u);
    for (int i = 0; i < 19; ++i) {
        // Records 0 to 7 repeat pixel 0, 8 to 10 are the line itself and 11 to 18 repeat pixel 2,
        // which is why x is clamped to 0..2 and only 8..10 count as inside.
        const int32_t x = std::clamp(i - 8, 0, 2);
        const bool inside = i >= 8 && i < 11;
        EXPECT_EQ(padding[i].red, x * 10 + 1) << i;
        EXPECT_EQ(padding[i].green, 12) << i;
        EXPECT_EQ(padding[i].alpha, inside ? 255 : 0) << i;
        EXPECT_EQ(padding[i].inside, inside ? 1 : 0) << i;
        EXPECT_EQ(padding[i].luma, lumaOf(padding[i].red, padding[i].green, padding[i].blue)) << i;
    }
}

// The committed invert applies once: each expected word keeps the input's alpha byte and flips
// only the low 24 colour bits.
TEST_F(Executor, RepeatedStepAdjustsOnlyItsFirstCopysInput) {
    const DibPtr input = coordinatePicture(3, 3);
    engine.run.pendingInputAdjustments[kInputInvert] = 1;
    CommitInputAdjustments(engine);
    engine.run.steps.records[0].functions[0] = reinterpret_cast<AnyStepFunction>(CopyInputToOutput);
    PushStep(engine, 2, 1, 1);
    const DibPtr output = ExecuteSteps(engine, input.get());
    // Inverted once by the first copy; the second copies it unchanged.
    for (size_t i = 0; i < input->pixelCount(); ++i) EXPECT_EQ(output->pixels[i], input->pixels[i] ^ 0x00FFFFFFu);
}

// Filled by LogCell with a copy of the cell state on each call; tests clear it first.
std::vector<TileCellState> cells;

// Never records itself; tests place it straight into record 0's first function slot.
void LogCell(ImageEngine& engine, const StepRecord&) { cells.push_back(engine.run.cell); }

// A 20 x 20 picture with the cell argument 0x00080008 gives 3 x 3 cells, each called once, band by
// band and left to right.
TEST_F(Executor, CellModeCallsOncePerCell) {
    const DibPtr input = coordinatePicture(20, 20);
    cells.clear();
    engine.run.steps.records[0].functions[0] = reinterpret_cast<AnyStepFunction>(LogCell);
    PushStep(engine, 0x00080008, 1, 1);
    ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr);
    ASSERT_EQ(cells.size(), 9u);
    // Bands of rows at 20 * b / 3: 0-5, 6-12, 13-19; cells along the rows likewise.
    const int32_t bounds[] = {0, 6, 13, 20};
    for (int i = 0; i < 9; ++i) {
        const TileCellState& c = cells[i];
        const int band = i / 3, column = i % 3;
        EXPECT_EQ(c.y0, bounds[band]) << i;
        EXPECT_EQ(c.y1, bounds[band + 1]) << i;
        EXPECT_EQ(c.x0, bounds[column]) << i;
        EXPECT_EQ(c.x1, bounds[column + 1]) << i;
        EXPECT_EQ(c.area, c.width * c.height);
        EXPECT_EQ(c.row, band);
        EXPECT_EQ(c.column, column);
        EXPECT_EQ(c.across, 3);
        EXPECT_EQ(c.down, 3);
        // firstCellOfLine is set only on column 0 of each band.
        EXPECT_EQ(c.firstCellOfLine, column == 0 ? 1 : 0);
    }
}

// Negating the cell argument staggers the cells, and only band 1, rows 6 to 12, is checked.
TEST_F(Executor, StaggeredCellsShiftOddBandsBackByHalfACell) {
    const DibPtr input = coordinatePicture(20, 20);
    cells.clear();
    engine.run.steps.records[0].functions[0] = reinterpret_cast<AnyStepFunction>(LogCell);
    PushStep(engine, -0x00080008, 1, 1);
    ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr);
    // Band 1 is offset by (20 / 3) / 2 = 3 and gains a fourth, partial cell.
    std::vector<std::pair<int32_t, int32_t>> band1;
    for (const TileCellState& c : cells)
        if (c.y0 == 6) band1.push_back({c.x0, c.x1});
    // The first cell reaches past the left edge to x = -3, and the last one past the right edge to
    // 23.
    EXPECT_EQ(band1, (std::vector<std::pair<int32_t, int32_t>>{{-3, 3}, {3, 10}, {10, 17}, {17, 23}}));
}

// The point (2500, 5000) lands on pixel (25, 25) of the 100 x 50 picture, giving a doubled centre
// of (50, 50) and a picked red of 25 * 10 + 1.
TEST_F(Executor, PickedPointSetsCentreAngleAndColour) {
    const DibPtr input = coordinatePicture(100, 50);
    const int32_t point[2] = {2500, 5000};
    engine.pickPoint = point;
    ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr);
    const RunBlock& run = engine.run;
    EXPECT_EQ(run.pointFlag, -1);
    EXPECT_EQ(run.doubledCentreX, 50);
    EXPECT_EQ(run.doubledCentreY, 50);
    EXPECT_NEAR(PointAngle(engine), 90, 1e-9);  // left of the middle
    EXPECT_EQ(run.pickedColour.red, 25 * 10 + 1);
    EXPECT_EQ(run.pickedColour.green, uint8_t(25 * 10 + 2));
    EXPECT_DOUBLE_EQ(run.centre.centreX, 25);
    // From (25, 25), right is 99 - 25 = 74 and the nearest corner lies 25 across and 49 - 25 = 24
    // down.
    EXPECT_DOUBLE_EQ(run.centre.right, 74);
    EXPECT_DOUBLE_EQ(run.centre.nearestCorner, std::sqrt(25.0 * 25 + 24 * 24));

    engine.resetRun();
    const int32_t outside[2] = {-1, 5000};  // negative counts as not in force
    engine.pickPoint = outside;
    ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr);
    // With the point ignored, pointFlag stays 0 and PointAngle answers -1.
    EXPECT_EQ(engine.run.pointFlag, 0);
    EXPECT_EQ(PointAngle(engine), -1);
    EXPECT_EQ(engine.run.doubledCentreX, 99);  // the middle: (0 + 100) * 99 / 100
}

// Points on the top, left, bottom and right edges of a 10 x 10 picture must give 0, 90, 180 and
// 270 degrees to within 0.02.
TEST_F(Executor, AnglesRunCounterClockwiseFromUp) {
    const DibPtr input = coordinatePicture(10, 10);
    struct Row {
        int32_t x, y;
        double angle;
    } rows[] = {{5000, 0, 0}, {0, 5000, 90}, {5000, 9999, 180}, {9999, 5000, 270}};
    for (const Row& r : rows) {
        engine.resetRun();
        const int32_t point[2] = {r.x, r.y};
        engine.pickPoint = point;
        ExecuteSteps(engine, input.get());
        EXPECT_NEAR(PointAngle(engine), r.angle, 0.02) << r.x << "," << r.y;
    }
}

// A one-pixel-wide column of 5: the doubled centre Y is 8, twice the last row 4, and centreX is 0,
// so the plain reciprocals of the centre distances are infinite.
TEST_F(Executor, CentreShiftsAndOnePixelWideGeometry) {
    const DibPtr input = coordinatePicture(1, 5);
    engine.run.settings.centreShiftY = 100;  // bottom edge
    ExecuteSteps(engine, input.get());
    const CentreGeometry& g = engine.run.centre;
    EXPECT_EQ(engine.run.doubledCentreY, 8);
    EXPECT_EQ(g.centreX, 0);
    EXPECT_TRUE(std::isinf(g.inverseCentreX));
    EXPECT_TRUE(std::isinf(g.inverseRight));
    EXPECT_EQ(g.inverseNearX, 0);  // guarded reciprocals are 0
    EXPECT_EQ(g.inverseNearestCorner, 0);
    EXPECT_DOUBLE_EQ(g.farY, 4);
}

// The fourth abort query stops the run, by which time three lines have been reported. The end
// callback still fires once, and the copy A picture and mark plane are released.
TEST_F(Executor, AbortReturnsNoPictureAfterTheCurrentLine) {
    const DibPtr input = coordinatePicture(6, 6);
    int lines = 0, ended = 0;
    engine.progress = {true, nullptr, [&] { ++lines; }, [&] { ++ended; }};
    int asked = 0;
    engine.abortRequested = [&] { return ++asked == 4; };
    // Asks for a copy A picture so the test can check that the abort frees it.
    engine.run.settings.copyA = 1;
    CopyInputToOutput(engine, {});
    CopyInputToOutput(engine, {});
    EXPECT_EQ(ExecuteSteps(engine, input.get()), nullptr);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine.run.markPlane, nullptr);
    EXPECT_EQ(engine.run.copyAPicture, nullptr);
}

// Lines shared among three threads: progress hears of every line once, and a
// stop asked for on the calling thread ends the step early, even when the
// other threads took the bands.
TEST_F(Executor, BandsReportEveryLineAndStopSoon) {
    const DibPtr input = coordinatePicture(8, 400);
    // With three threads the 400 rows are split into bands, but progress must still hear of each
    // row exactly once.
    engine.threads = 3;
    int lines = 0, ended = 0;
    engine.progress = {true, nullptr, [&] { ++lines; }, [&] { ++ended; }};
    CopyInputToOutput(engine, {});
    const DibPtr whole = ExecuteSteps(engine, input.get());
    ASSERT_NE(whole, nullptr);
    // Compares the pixel buffers byte for byte, four bytes per pixel.
    EXPECT_EQ(std::memcmp(whole->pixels.get(), input->pixels.get(), input->pixelCount() * 4), 0);
    EXPECT_EQ(lines, 400);
    EXPECT_EQ(ended, 1);

    // The second question stops the run, whichever thread took the bands.
    const DibPtr large = coordinatePicture(4000, 600);
    lines = ended = 0;
    int asked = 0;
    engine.abortRequested = [&] { return ++asked == 2; };
    // The reset clears the recorded copy but keeps engine.threads, progress and abortRequested,
    // which this half relies on.
    engine.resetRun();
    CopyInputToOutput(engine, {});
    EXPECT_EQ(ExecuteSteps(engine, large.get()), nullptr);
    EXPECT_EQ(asked, 2);
    // The stop ends the step before all 600 rows of the 4000 x 600 picture are done.
    EXPECT_LT(lines, 600);
    EXPECT_EQ(ended, 1);
}

// A step that samples copy A while its colour operation saves each line
// into copy A reads lines the step has written: it runs line after line on
// any number of threads, and a step whose operation writes another copy
// still gives the same bytes on one thread and on three.
TEST_F(Executor, StepSamplingACopyItWritesRunsLineAfterLine) {
    const DibPtr input = coordinatePicture(64, 300);
    // For each save target the same four steps run on one and on three threads, and the two
    // outputs must match exactly.
    for (const int32_t saveInto : {int32_t(kSaveToCopyA), int32_t(kSaveToCopyB)}) {
        std::vector<uint32_t> results[2];
        for (const int32_t threads : {1, 3}) {
            engine.resetRun();
            engine.threads = threads;
            // Both copies are kept so that either save target exists.
            KeepCopyA(engine);
            KeepCopyB(engine);
            NoiseDisplace(engine, int32_t(kNoiseFromCopyA) | 2, 60);
            ApplyColourOp(engine, OpWord{saveInto}, 100, 0);
            NoiseDisplace(engine, int32_t(kNoiseFromCopyA) | 2, 60);
            ApplyColourOp(engine, OpWord{saveInto}, 100, 0);
            const DibPtr output = ExecuteSteps(engine, input.get());
            ASSERT_NE(output, nullptr);
            results[threads == 1 ? 0 : 1] = pixelsOf(*output);
        }
        EXPECT_EQ(results[0], results[1]) << "saved into " << saveInto;
    }
}

// A null input is refused, and so is a list of 21 copies, which the null result shows is more than
// the list accepts.
TEST_F(Executor, RefusesAMissingPictureAndAnOverflowedList) {
    EXPECT_EQ(ExecuteSteps(engine, nullptr), nullptr);
    const DibPtr input = coordinatePicture(2, 2);
    for (int i = 0; i < 21; ++i) CopyInputToOutput(engine, {});
    EXPECT_EQ(ExecuteSteps(engine, input.get()), nullptr);
}

// A 9000-pixel row is longer than the arena's lines, so the arena grows once to 9000 + 16, the
// line plus 8 padding records on each side.
TEST_F(Executor, LinesLongerThanTheArenaGrowItOnce) {
    WorkArena arena;
    ImageEngine wide(arena);
    wide.resetRun();
    const DibPtr input = coordinatePicture(9000, 2);
    CopyInputToOutput(wide, {});
    CopyInputToOutput(wide, {});
    const DibPtr output = ExecuteSteps(wide, input.get());
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(arena.lineCapacity(), 9000 + 16);
    EXPECT_EQ(pixelsOf(*output), pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
