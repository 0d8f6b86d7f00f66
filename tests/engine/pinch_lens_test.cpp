/*
 * Checks the pinch lens warp three ways: the scalar PinchFactor curve against exact values,
 * recorded whole-picture runs on coordinate and varied pictures, and PinchLensLine's per-line
 * source positions against a pixel-by-pixel restatement of the formula. pinchedOnePixel recomputes
 * each source independently (zone distance, optional terracing, a factor scaling the offset from
 * the centre, then clamping into the region), so any drift in the line pass shows up as a counted
 * mismatch. Each test builds its own ImageEngine, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/primitives/warp/PinchLens.h"
#include "tests/engine/LineCursors.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

// The rows trace factor = 1 + clamp(multiplier, -100, 800) / 100 * 0.375 * (1 - E)^2 for E below
// 1. Multiplier 100 at E = 0 gives 1.375, and 5000 clamps to 800 and gives 4. E = 0.3 with 4 steps
// terraces to floor(1.2) / 4 = 0.25, giving 1 + 0.375 * 0.5625 = 1.2109375. Any E of 1 or more
// gives exactly 1, which keeps the zone's edge fixed.
TEST(PinchLensTest, FactorPullsInsideTheZoneAndKeepsItsEdge) {
    struct Row {
        double E;
        int32_t multiplier, steps;
        double factor;
    } rows[] = {
        {0, 100, 0, 1.375},       {0, 800, 0, 4},       {0, -100, 0, 0.625},        {0, 0, 0, 1},
        {1, 800, 0, 1},           {1.5, 800, 0, 1},     {0.5, 100, 0, 1.09375},     {0, 5000, 0, 4},
        {0.3, 100, 4, 1.2109375}, {0.99, 100, 4, 1.0234375},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(PinchFactor(r.E, r.multiplier, r.steps), r.factor) << r.E;
    // E times the factor is the source distance for output distance E. Requiring it to rise
    // strictly keeps the mapping from folding, so no two radii inside the zone read the same ring,
    // whether the lens pinches or swells.
    for (int32_t multiplier : {-100, 100, 800}) {
        double previous = 0;
        for (double E = 0.01; E <= 1; E += 0.01) {
            EXPECT_GT(E * PinchFactor(E, multiplier, 0), previous) << "in order outwards: " << multiplier;
            previous = E * PinchFactor(E, multiplier, 0);
        }
    }
}

TEST(PinchLensTest, PullsTowardsTheCentreWhichStaysAndMirrors) {
    ImageEngine engine;
    PinchLens(engine, 100, 50, 300, 8, 3, 2, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[6], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // Multiplier 0 makes the factor 1 everywhere, so the run must hand back the input unchanged.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { PinchLens(e, 100, 50, 0, 8, 0, 0, 0); }), in);
    for (int32_t shape = 0; shape < 4; ++shape) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { PinchLens(e, 100, 50, 400, 8, shape, 0, 0); });
        // Index x + y * 9 addresses pixel (x, y) of the 9 x 9 picture. (4, 4) is its middle, and
        // every shape must leave it unmoved.
        EXPECT_EQ(out[4 + 4 * 9], in[4 + 4 * 9]) << "the centre stays: " << shape;
        // Right of the centre the pixel shows what lay farther right, above
        // it what lay farther up.
        EXPECT_GT(channelOf(out[6 + 4 * 9], 2), channelOf(in[6 + 4 * 9], 2)) << shape;
        EXPECT_LT(channelOf(out[4 + 2 * 9], 1), channelOf(in[4 + 2 * 9], 1)) << shape;
        EXPECT_EQ(out[0], in[0]) << "a corner lies outside the zone: " << shape;
    }
    // A negative multiplier swells the middle: right of the centre the pixel
    // shows what lay nearer.
    const std::vector<uint32_t> swollen =
        runRecorded(engine, *input, [](ImageEngine& e) { PinchLens(e, 100, 50, -100, 8, 0, 0, 0); });
    // With multiplier -100 the factor drops to 0.625 at the centre, so the source lies nearer in
    // and the channel that rose for a pinch falls instead.
    EXPECT_LT(channelOf(swollen[6 + 4 * 9], 2), channelOf(in[6 + 4 * 9], 2));
    const DibPtr mirrored = testing::mirroredPicture(11, 9);
    EXPECT_TRUE(testing::mirrors(
        runRecorded(engine, *mirrored, [](ImageEngine& e) { PinchLens(e, 150, 50, 800, 8, 0, 0, 0); }), 11, 9, true));
}

TEST(PinchLensTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *varied, [](ImageEngine& e) { PinchLens(e, 120, 30, 500, 6, 3, 0, 0); });
    // Identical output on one and three threads shows the bands split the work without changing
    // any pixel. The inequality with the input rules out a run that silently does nothing.
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // Size 0 with 0 waveforms, and in the next call size 400 with 5 steps, push the geometry to
    // its ends on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { PinchLens(e, 0, 0, 800, 0, 3, 0, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { PinchLens(e, 400, 100, -100, 36, 2, 5, 1); }));
}

// A pixel's source as PinchLens worked it out one pixel at a time, in
// 1/10,000 pixel from the picture's origin.
struct PinchSource {
    int32_t x, y;
    bool operator==(const PinchSource&) const = default;
};
// The offset (u, v) from the centre is scaled per axis by the region's inverse half-span and the
// geometry's ax, ay before TwistZoneDistance turns it into E, which is below 1 inside the zone.
// The source is the centre plus factor times the offset, so a factor above 1 reads from farther
// out and pulls the picture inwards. Outside the zone the factor stays 1 and the pixel reads
// itself.
PinchSource pinchedOnePixel(const TwistGeometry& g, const ProcessRegion& r, double cx, double cy, int32_t multiplier,
                            int32_t steps, int32_t x, int32_t y) {
    const double u = x - cx, v = y - cy;
    double E = TwistZoneDistance(g, std::abs(u) * (r.inverseHalfX * g.ax), std::abs(v) * (r.inverseHalfY * g.ay));
    double factor = 1;
    if (E < 1) {
        // Terracing makes the factor constant across each band: with 3 steps, E = 0.5 floors to
        // 1/3.
        if (steps > 0) E = std::floor(E * steps) / steps;
        const double k = std::clamp(multiplier, -100, 800) * 0.01 * 0.375;
        factor = 1 + k * (1 - E) * (1 - E);
    }
    // The coordinate is clamped to [0, span] so reads off the picture take the edge, then held
    // within ±100,000 before TenThousandths converts it. Adding x0 or y0 in the same units
    // measures it from the picture's origin.
    auto held = [](double v, double span) {
        const double on = std::clamp(v, 0.0, span);
        return TenThousandths(on > 100'000 ? 100'000 : on < -100'000 ? -100'000 : on);
    };
    return {r.x0 * 10'000 + held(cx + factor * u, r.spanX), r.y0 * 10'000 + held(cy + factor * v, r.spanY)};
}

TEST(PinchLensTest, EveryLineSamplesWherePixelByPixelItWould) {
    // The line pass must give each pixel of every row and every column the
    // very position the pixel-by-pixel formula gives: every shape (5 reads
    // as the ellipse), the ends of every slider, terraces, the centre on a
    // pixel, between pixels and far off the picture.
    struct Case {
        int32_t size, aspect, multiplier, waveforms, shape, steps;
    };
    const Case cases[] = {
        {100, 50, 100, 8, 0, 0}, {0, 0, -100, 4, 0, 0},  {400, 100, 800, 36, 0, 0}, {100, 50, 800, 8, 1, 0},
        {250, 20, -100, 8, 1, 3}, {100, 50, 350, 8, 2, 0}, {30, 90, 800, 8, 2, 7},    {100, 50, 100, 8, 3, 0},
        {400, 0, -100, 36, 3, 0}, {60, 100, 800, 4, 3, 5}, {100, 50, 5000, 8, 5, 0}, {1, 50, -300, 8, 0, 2},
    };
    struct Picture {
        int32_t width, height;
    };
    for (const Picture size : {Picture{97, 61}, Picture{2, 2}, Picture{1, 5}}) {
        ProcessRegion r{};
        fillProcessRegion(r, size.width, size.height);
        // The centres cover the exact middle, a whole-pixel offset from it, a fractional position,
        // and one far outside the picture.
        const double centres[][2] = {{r.halfX, r.halfY}, {r.halfX + 13, r.halfY - 7}, {0.25 * r.spanX, 0.7 * r.spanY},
                                     {-40.5, r.spanY + 100}};
        const std::vector<ExecutionCursor> lines = testing::everyLine(r);
        for (const Case& k : cases) {
            const TwistGeometry g = TwistLensGeometry(k.size, k.aspect, 0, k.waveforms, k.shape, 0);
            for (const auto& centre : centres) {
                int32_t differing = 0;
                for (const ExecutionCursor& c : lines) {
                    // distances is scratch space PinchLensLine fills for the line. xs and ys
                    // receive one source position per pixel.
                    std::vector<double> distances(size_t(c.lineLength));
                    std::vector<int32_t> xs(size_t(c.lineLength)), ys(size_t(c.lineLength));
                    PinchLensLine(g, r, centre[0], centre[1], k.multiplier, k.steps, c, distances.data(), xs.data(),
                                  ys.data());
                    for (int32_t i = 0; i < c.lineLength; ++i) {
                        const PinchSource expected = pinchedOnePixel(g, r, centre[0], centre[1], k.multiplier, k.steps,
                                                                     c.lineOffsetX + i * c.alongX,
                                                                     c.lineOffsetY + i * c.alongY);
                        differing += !(PinchSource{xs[size_t(i)], ys[size_t(i)]} == expected);
                    }
                }
                // Mismatches are summed over all lines for each centre and reported once, so a
                // failing case prints one message rather than one per pixel.
                EXPECT_EQ(differing, 0) << size.width << " x " << size.height << " shape " << k.shape << " size "
                                        << k.size << " multiplier " << k.multiplier << " centre " << centre[0];
            }
        }
    }
}

TEST(PinchLensTest, AWorkingSizePictureSamplesWherePixelByPixelItWould) {
    // Every seventh row and column of a working-size picture at the
    // effect's defaults, and as a rhombus: the line passes run in full
    // vector blocks and their remainders.
    ProcessRegion r{};
    // At 1280 x 1024 the line passes run full vector blocks as well as remainders. Sampling every
    // seventh line keeps the check short.
    fillProcessRegion(r, 1280, 1024);
    for (const int32_t shape : {0, 2}) {
        const TwistGeometry g = TwistLensGeometry(100, 50, 0, 8, shape, 0);
        int32_t differing = 0;
        for (const ExecutionCursor& c : testing::everyLine(r, 7)) {
            std::vector<double> distances(size_t(c.lineLength));
            std::vector<int32_t> xs(size_t(c.lineLength)), ys(size_t(c.lineLength));
            PinchLensLine(g, r, r.halfX, r.halfY, 100, 0, c, distances.data(), xs.data(), ys.data());
            for (int32_t i = 0; i < c.lineLength; ++i)
                differing += !(PinchSource{xs[size_t(i)], ys[size_t(i)]} ==
                               pinchedOnePixel(g, r, r.halfX, r.halfY, 100, 0, c.lineOffsetX + i * c.alongX,
                                               c.lineOffsetY + i * c.alongY));
        }
        EXPECT_EQ(differing, 0) << "shape " << shape;
    }
}

}  // namespace
}  // namespace kestrova
