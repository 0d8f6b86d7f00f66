/*
 * Tests stroke tracing: FollowStrokes turns a mask of black pixels into chains of points, and the
 * PolylineTrace and PolycurveTrace steps redraw those chains in black on white. Test pictures are
 * white with chosen pixels black, built by strokePicture. A trace's output is compared word for
 * word with the same kind of picture from expectedDrawing. The fixture's helpers record one trace
 * step and run it on an input; the tests cover recording, chord spacing, specks, thresholds,
 * degenerate sizes, thread counts and column-first order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/trace/PolycurveTrace.h"
#include "engine/primitives/trace/PolylineTrace.h"
#include "engine/primitives/trace/StrokeChains.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// These are opaque white paper and opaque black ink; the masks below mark exactly the pixels equal
// to kBlack.
constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// A white picture with the listed pixels black.
DibPtr strokePicture(int32_t width, int32_t height, const std::vector<TracePoint>& dark) {
    DibPtr dib = createDib32(width, height, kWhite);
    for (const TracePoint& p : dark) dib->row(p.y)[p.x] = kBlack;
    return dib;
}

// Both ends are inclusive: rowRun(3, 2, 12) gives the 11 points x = 2 to 12 on row 3.
std::vector<TracePoint> rowRun(int32_t y, int32_t x0, int32_t x1) {
    std::vector<TracePoint> points;
    for (int32_t x = x0; x <= x1; ++x) points.push_back({x, y});
    return points;
}

// Which pixels of the output are black, as a picture of the same kind.
std::vector<uint32_t> expectedDrawing(int32_t width, int32_t height, const std::vector<TracePoint>& dark) {
    // Trace output is matched word for word, so it must hold only kWhite and kBlack and be the
    // same size as this picture.
    return testing::pixelsOf(*strokePicture(width, height, dark));
}

TEST(FollowStrokesTest, StraightStrokeIsOneChainOfPointsTwoPixelsApart) {
    const DibPtr picture = strokePicture(15, 7, rowRun(3, 2, 12));
    std::vector<uint8_t> mask(picture->pixelCount());
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = picture->pixels[i] == kBlack;
    const std::vector<StrokeChain> chains = FollowStrokes(mask, 15, 7);
    ASSERT_EQ(chains.size(), 1u);
    // The 11-pixel run from x = 2 to 12 keeps every second pixel, which gives 6 points.
    ASSERT_EQ(chains[0].size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(chains[0][k].x, int32_t(2 + 2 * k));
        EXPECT_EQ(chains[0][k].y, 3);
    }
}

TEST(FollowStrokesTest, ChainStartedInsideAStrokeWalksBothWays) {
    // An L: the scan meets the corner's top first and must reach both arms.
    std::vector<TracePoint> dark = rowRun(1, 1, 9);
    for (int32_t y = 2; y <= 9; ++y) dark.push_back({1, y});
    const DibPtr picture = strokePicture(11, 11, dark);
    std::vector<uint8_t> mask(picture->pixelCount());
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = picture->pixels[i] == kBlack;
    const std::vector<StrokeChain> chains = FollowStrokes(mask, 11, 11);
    ASSERT_EQ(chains.size(), 1u);
    const StrokeChain& chain = chains[0];
    const TracePoint a = chain.front(), b = chain.back();
    // One end on each arm's far end (within the two-pixel step).
    EXPECT_TRUE((a.y >= 8 && a.x == 1 && b.x >= 8 && b.y == 1) || (b.y >= 8 && b.x == 1 && a.x >= 8 && a.y == 1));
}

TEST(FollowStrokesTest, ThickStrokeGivesOneChainAndSpecksNone) {
    std::vector<TracePoint> dark;
    for (int32_t y = 2; y <= 4; ++y)
        for (const TracePoint& p : rowRun(y, 1, 17)) dark.push_back(p);
    dark.push_back({10, 8});  // a speck
    const DibPtr picture = strokePicture(20, 10, dark);
    std::vector<uint8_t> mask(picture->pixelCount());
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = picture->pixels[i] == kBlack;
    // Three black rows 17 pixels long trace as a single chain, and the lone pixel at (10, 8) gives
    // no chain.
    EXPECT_EQ(FollowStrokes(mask, 20, 10).size(), 1u);
}

class StrokeTracingTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Threshold 0 is the default for polyline; polycurve always passes 0.
    std::vector<uint32_t> polyline(const Dib& input, int32_t interval, int32_t length, int32_t threshold = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) { PolylineTrace(e, interval, length, threshold); });
    }
    std::vector<uint32_t> polycurve(const Dib& input, int32_t minimum, int32_t maximum) {
        return runRecorded(engine, input, [=](ImageEngine& e) { PolycurveTrace(e, minimum, maximum, 0); });
    }
};

TEST_F(StrokeTracingTest, RecordsOneIndependentStepWithItsArguments) {
    PolylineTrace(engine, 10, 20, 0);
    PolycurveTrace(engine, 8, 64, 0);
    // Each trace call adds exactly one record, with independent lines and the write-back flag set.
    ASSERT_EQ(engine.run.steps.count, 2);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(engine.run.steps.records[size_t(s)].independentLines, 1);
        EXPECT_EQ(engine.run.steps.records[size_t(s)].writeBackFlag, 1);
    }
    // The second record holds PolycurveTrace's minimum and maximum as its first two arguments.
    EXPECT_EQ(engine.run.steps.records[1].arguments[0], 8);
    EXPECT_EQ(engine.run.steps.records[1].arguments[1], 64);
}

TEST_F(StrokeTracingTest, PolylineChordsFollowIntervalAndLength) {
    // The stroke's chain holds x = 2, 4 ... 12 on row 3.
    const DibPtr input = strokePicture(15, 7, rowRun(3, 2, 12));
    struct Case {
        int32_t interval, length;
        std::vector<TracePoint> drawn;
        const char* fault;
    } cases[] = {
        {4, 8, rowRun(3, 2, 12), "overlapping chords cover the stroke and end at its end"},
        {8, 2, [] {
             // With chain points 2, 4 ... 12, interval 8 and length 2 draw chords from x = 2 to 4
             // and from x = 10 to 12, so x = 5 to 9 stays white.
             auto d = rowRun(3, 2, 4);
             auto e = rowRun(3, 10, 12);
             d.insert(d.end(), e.begin(), e.end());
             return d;
         }(), "chords of 2 pixels every 8 pixels leave gaps"},
        {100, 100, rowRun(3, 2, 12), "a chain shorter than the length gives one chord end to end"},
        {0, 0, rowRun(3, 2, 12), "zero interval and length do not loop for ever"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(polyline(*input, c.interval, c.length), expectedDrawing(15, 7, c.drawn)) << c.fault;
}

TEST_F(StrokeTracingTest, TracingDrawsOnWhitePaperAndDropsSpecks) {
    const DibPtr speck = strokePicture(9, 5, {{4, 2}});
    // A single black pixel is a speck, and neither trace draws anything for it.
    EXPECT_EQ(polyline(*speck, 10, 20), expectedDrawing(9, 5, {}));
    EXPECT_EQ(polycurve(*speck, 8, 64), expectedDrawing(9, 5, {}));
    // Grey 150 is paper at the default threshold and a stroke at threshold 200.
    DibPtr grey = strokePicture(15, 7, {});
    // 0xFF969696 sets all three colour bytes to 150.
    for (const TracePoint& p : rowRun(3, 2, 12)) grey->row(p.y)[p.x] = 0xFF969696;
    EXPECT_EQ(polyline(*grey, 10, 20), expectedDrawing(15, 7, {}));
    EXPECT_EQ(polyline(*grey, 10, 20, 200), expectedDrawing(15, 7, rowRun(3, 2, 12)));
}

TEST_F(StrokeTracingTest, PolycurveKeepsStraightStrokesStraightAndDropsShortChains) {
    const DibPtr input = strokePicture(15, 7, rowRun(3, 2, 12));
    // Equal minimum and maximum of 8 still redraw the straight stroke exactly, as a maximum of 64
    // does.
    EXPECT_EQ(polycurve(*input, 8, 8), expectedDrawing(15, 7, rowRun(3, 2, 12)));
    EXPECT_EQ(polycurve(*input, 8, 64), expectedDrawing(15, 7, rowRun(3, 2, 12)));
    EXPECT_EQ(polycurve(*input, 30, 64), expectedDrawing(15, 7, {})) << "a 10-pixel chain is below the minimum";
    EXPECT_EQ(polycurve(*input, 64, 8), expectedDrawing(15, 7, {})) << "a maximum below the minimum takes the minimum";
}

TEST(BezierThroughPointsTest, CurvePassesThroughTheThirdPoints) {
    int32_t controls[8];
    // The points lie a third of the way apart in x, and the inner controls come out at (3, 9) and
    // (6, 9). Checking B(1/3): x = (0 + 36 + 36 + 9) / 27 = 3 and y = (0 + 108 + 54 + 0) / 27 = 6.
    BezierThroughPoints({0, 0}, {3, 6}, {6, 6}, {9, 0}, controls);
    // B(1/3) = (8 p0 + 12 p1 + 6 p2 + p3) / 27 must give back q1.
    const double x = (8 * controls[0] + 12 * controls[2] + 6 * controls[4] + controls[6]) / 27.0;
    const double y = (8 * controls[1] + 12 * controls[3] + 6 * controls[5] + controls[7]) / 27.0;
    EXPECT_EQ(controls[2], 3);
    EXPECT_EQ(controls[3], 9);
    EXPECT_EQ(controls[4], 6);
    EXPECT_EQ(controls[5], 9);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 6.0);
}

TEST_F(StrokeTracingTest, DegeneratePicturesDoNotCrash) {
    const DibPtr column = strokePicture(1, 9, {{0, 1}, {0, 2}, {0, 3}, {0, 4}});
    // The black rows 1 to 4 come back as rows 1 to 3, because the chain's two-pixel steps stop at
    // row 3.
    EXPECT_EQ(polyline(*column, 10, 20), expectedDrawing(1, 9, {{0, 1}, {0, 2}, {0, 3}}));
    const DibPtr single = strokePicture(1, 1, {{0, 0}});
    // A 1 x 1 picture whose only pixel is black comes back white.
    EXPECT_EQ(polycurve(*single, 8, 64), expectedDrawing(1, 1, {}));
}

TEST_F(StrokeTracingTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto line = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { PolylineTrace(e, 10, 20, 0); });
    EXPECT_EQ(line.oneThread, line.threeThreads);
    const auto curve = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { PolycurveTrace(e, 8, 64, 0); });
    EXPECT_EQ(curve.oneThread, curve.threeThreads);
    // The curve output must not be empty, so the equality above is not between two empty results.
    EXPECT_FALSE(curve.oneThread.empty());
}

TEST_F(StrokeTracingTest, SameResultWhenTheStepRunsByColumns) {
    const DibPtr input = variedPicture(23, 17);
    for (bool curves : {false, true}) {
        auto record = [=](ImageEngine& e) {
            if (curves) PolycurveTrace(e, 8, 64, 0);
            else PolylineTrace(e, 10, 20, 0);
        };
        const std::vector<uint32_t> byRows = runRecorded(engine, *input, record);
        const std::vector<uint32_t> byColumns = runRecorded(engine, *input, [=](ImageEngine& e) {
            // SetColumnsFirst is recorded before the trace so that the step runs by columns; both
            // orders must give the same bytes for either trace.
            SetColumnsFirst(e);
            record(e);
        });
        EXPECT_EQ(byColumns, byRows) << (curves ? "polycurve" : "polyline");
    }
}

}  // namespace
}  // namespace kestrova
