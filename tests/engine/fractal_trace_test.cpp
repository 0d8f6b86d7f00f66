/*
 * Tests the fractal trace, where each output pixel samples the input at the point reached by
 * iterating z = z² + c from that pixel's place in a window of the plane. The first test checks the
 * recorded arguments and fixed cases: the middle pixel, windows of no size, folding at the edges,
 * a one-pixel picture and thread counts. The second rebuilds every pixel's source position on its
 * own in a SourceOfPixel, and the step must match it at every pixel for a spread of windows and
 * depths.
 */
#include <gtest/gtest.h>

#include "engine/core/Positions.h"
#include <cmath>
#include <algorithm>
#include <vector>

#include "engine/primitives/geometry/FractalTrace.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/MappedSourceFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(FractalTraceTest, FixedPointsAndEmptyWindows) {
    ImageEngine engine;
    FractalTrace(engine, -100, 50, -100, 100, 3);
    // arguments[4] is the depth.
    EXPECT_EQ(engine.run.steps.records[0].arguments[4], 3);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // In the window symmetric about 0, the middle pixel (4, 3) of the 9 x 7 picture is expected to
    // sit at c = 0. There z² + c stays 0 at any depth, including -4 and 99.
    for (const int32_t depth : {-4, 1, 3, 99}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { FractalTrace(e, -100, 100, -100, 100, depth); });
        EXPECT_EQ(out[4 + 9 * 3], in[4 + 9 * 3]) << "0 maps to 0: the middle stays at depth " << depth;
    }
    // A window of no size shows its middle everywhere.
    for (const uint32_t word : runRecorded(engine, *input, [](ImageEngine& e) { FractalTrace(e, 30, 30, -60, -60, 5); }))
        EXPECT_EQ(word, in[4 + 9 * 3]);
    // Points flying off fold back into the picture on every side.
    for (const uint32_t word : runRecorded(engine, *input, [](ImageEngine& e) { UseAlpha(e); FractalTrace(e, -100, 50, -100, 100, 3); }))
        EXPECT_EQ(word >> 24, 0xFFu);
    // A one-pixel picture has only itself to sample.
    const DibPtr one = coordinatePicture(1, 1);
    EXPECT_EQ(runRecorded(engine, *one, [](ImageEngine& e) { FractalTrace(e, -100, 50, -100, 100, 5); }), pixelsOf(*one));
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { FractalTrace(e, -100, 50, -100, 100, 3); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // The output must also differ from the input, so the thread comparison is not between two
    // untouched copies.
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}


TEST(FractalTraceTest, EveryPixelIsTheSampleAtItsTracedPoint) {
    // The iteration worked pixel by pixel, stopping where the point leaves
    // the circle of radius 2; the step iterates a line's pixels in blocks
    // and must give every pixel exactly this position, for the sliders'
    // ends, windows of no width or height, windows turned round, and depths
    // beyond the slider's.
    ImageEngine engine;
    struct Case {
        int32_t left, right, top, bottom, depth;
    } cases[] = {{-100, 50, -100, 100, 3}, {-100, 100, -100, 100, 1}, {-100, 100, -100, 100, 5},
                 {100, -100, 100, -100, 5},  {30, 30, -60, 40, 4},      {-70, 20, 50, 50, 2},
                 {0, 0, 0, 0, 3},            {-100, 100, -100, 100, 32}, {-300, 400, -250, 500, 0},
                 {-100, 0, 0, 100, 99}};
    for (const Case c : cases) {
        const testing::SourceOfPixel traced = [&](const RunBlock& run, int32_t x, int32_t y) {
            const ProcessRegion& r = run.region;
            // Slider units scale by 0.015, so ±100 spans ±1.5 on each axis.
            const double l = c.left * 0.015, rt = c.right * 0.015, t = c.top * 0.015, b = c.bottom * 0.015;
            const double w = rt - l, h = b - t;
            // c is the pixel's fraction of the region's span placed in the window. w or h is
            // negative when the window is turned round, which mirrors the mapping.
            const double cr = l + w * x * r.inverseSpanX, ci = t + h * y * r.inverseSpanY;
            double zr = cr, zi = ci;
            // Depth is clamped to 1..32, so 0 iterates once and 99 iterates 32 times. The loop
            // also stops once |z|² exceeds 4.
            for (int32_t i = 0; i < std::clamp(c.depth, 1, 32) && zr * zr + zi * zi <= 4; ++i) {
                const double nr = zr * zr - zi * zi + cr;
                zi = 2 * zr * zi + ci;
                zr = nr;
            }
            // The end point is turned back into window fractions. A window with no width or height
            // gives 0.5, its middle, matching the zero-size case above.
            const double u = w != 0 ? (zr - l) * (1 / w) : 0.5, v = h != 0 ? (zi - t) * (1 / h) : 0.5;
            // Fractions outside 0..1 are mirrored back by MirrorFolded after taking the absolute
            // value, then scaled by the span.
            return SourceAt(MirrorFolded(std::abs(u)) * r.spanX, MirrorFolded(std::abs(v)) * r.spanY);
        };
        // For each case, the count of pixels that differ from their traced source must be zero.
        EXPECT_EQ(testing::pixelsOffTheirSourcesEverywhere(
                      engine, [=](ImageEngine& e) { FractalTrace(e, c.left, c.right, c.top, c.bottom, c.depth); },
                      traced),
                  0)
            << c.left << " " << c.right << " " << c.top << " " << c.bottom << " depth " << c.depth;
    }
}

}  // namespace
}  // namespace kestrova
