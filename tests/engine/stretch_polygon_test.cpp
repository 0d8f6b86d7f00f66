/*
 * Tests StretchPolygon, a pull from the middle whose strength follows a set number of points
 * around the picture. Single pixels of a 7 x 7 coordinate picture are checked against the input
 * pixel they must read. Extreme multipliers on a 1 x 1 picture and runs on one and three threads
 * are checked next. Last, a per-pixel reference of the pull is compared with every pixel the step
 * produces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <vector>

#include "engine/primitives/geometry/StretchPolygon.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/MappedSourceFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(StretchPolygonTest, PointsPullTheMiddleOutAndTheGapsStay) {
    ImageEngine engine;
    // arguments[1] is the corner count, 3 here.
    StretchPolygon(engine, 100, 3, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 3);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);

    const DibPtr input = coordinatePicture(7, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // at reads the untouched input, so each row names the input pixel the output pixel must copy.
    auto at = [&](int32_t x, int32_t y) { return in[size_t(x + 7 * y)]; };
    struct Row {
        int32_t multiplier, corners, x, y, sourceX, sourceY;
        const char* fault;
    } rows[] = {
        {200, 4, 3, 0, 3, 2, "the point straight up: read at a third of the radius"},
        {200, 4, 0, 3, 2, 3, "the left point of four"},
        {100, 3, 0, 3, 1, 3, "three points: the left is half-way between two, pulled by half"},
        {300, 4, 0, 0, 0, 0, "a gap between four points stays"},
        {100, 2, 6, 3, 6, 3, "two points up and down leave the sides"},
        {800, 5, 3, 3, 3, 3, "the middle stays"},
        {0, 6, 1, 5, 1, 5, "no pull"},
    };
    // Multipliers are percents: 200 is a pull of 2 at the points. Gaps between points and the
    // middle pixel must keep their own pixel.
    for (const Row& r : rows) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [&](ImageEngine& e) { StretchPolygon(e, r.multiplier, r.corners, 0); });
        EXPECT_EQ(out[size_t(r.x + 7 * r.y)], at(r.sourceX, r.sourceY)) << r.fault;
    }
}

TEST(StretchPolygonTest, ExtremesAndBands) {
    ImageEngine engine;
    const DibPtr one = coordinatePicture(1, 1);
    // A 1 x 1 picture must come back unchanged at the largest multipliers of both signs and with a
    // corner count of 0.
    for (const int32_t m : {-100'000, 0, 100'000})
        EXPECT_EQ(runRecorded(engine, *one, [=](ImageEngine& e) { StretchPolygon(e, m, 0, 0); }), pixelsOf(*one));
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { StretchPolygon(e, 100, 3, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}


TEST(StretchPolygonTest, EveryPixelIsTheSampleAtItsPulledPosition) {
    // The pull worked pixel by pixel; the step places a line's samples in
    // blocks and must give every pixel exactly this position, the middle,
    // the slider's ends and pushes that hit the least divisor included.
    ImageEngine engine;
    struct Case {
        int32_t multiplier, corners;
    } cases[] = {{100, 3}, {0, 3}, {800, 8}, {800, 3}, {-100, 5}, {-99'000, 4}, {100'000, 64}, {350, 1}, {250, 0}};
    for (const Case c : cases) {
        // u and v are the pixel's offset from the middle in half-sizes. (a, b) is its unit
        // direction turned a quarter. Raising a + ib to the corners' power leaves in re the cosine
        // of corners times that angle. (1 + re) / 2 is 1 on a point and 0 midway in a gap, so the
        // divisor grows with rho only towards the points. For instance, if (3, 3) is the middle
        // and 3 pixels make one half-size, (3, 0) with 200 and 4 corners has v = -1 and re = 1.
        // Its divisor is 3, and it reads (3, 2).
        const testing::SourceOfPixel pulled = [&](const RunBlock& run, int32_t x, int32_t y) {
            const ProcessRegion& r = run.region;
            const double m = c.multiplier * 0.01, middleX = r.halfX, middleY = r.halfY;
            const double u = (x - middleX) * r.inverseHalfX, v = (y - middleY) * r.inverseHalfY;
            const double rho2 = u * u + v * v;
            // The middle pixel has no direction, so it reads itself and the reference never
            // divides by a zero rho.
            if (rho2 == 0) return SourceAt(middleX, middleY);
            const double rho = std::sqrt(rho2);
            const double a = -v / rho, b = u / rho;
            double re = 1, im = 0;
            // Corner counts are held to 1..64, so the 0 and 100'000 cases act as 1 and 64.
            for (int32_t k = 0; k < std::clamp(c.corners, 1, 64); ++k) {
                const double nextRe = re * a - im * b;
                im = re * b + im * a;
                re = nextRe;
            }
            // The floor of 0.01 keeps a large negative multiplier from giving a zero or negative
            // divisor.
            const double divisor = std::max(1 + m * ((1 + re) * 0.5) * rho, 0.01);
            return SourceAt(middleX + (x - middleX) / divisor, middleY + (y - middleY) / divisor);
        };
        // The fixture counts pixels whose value differs from the sample at the reference position,
        // and every case must give 0.
        EXPECT_EQ(testing::pixelsOffTheirSourcesEverywhere(
                      engine, [=](ImageEngine& e) { StretchPolygon(e, c.multiplier, c.corners, 0); }, pulled),
                  0)
            << c.multiplier << " x " << c.corners;
    }
}

}  // namespace
}  // namespace kestrova
