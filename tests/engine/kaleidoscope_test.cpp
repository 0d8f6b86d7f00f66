#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/core/WorkArena.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/mapping/Kaleidoscope.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PhotoCrop.h"

namespace kestrova {
namespace {

using testing::runRecorded;

// The engine as the executor leaves it for a width x height picture with the
// centre in the middle, for calling the geometry directly.
void placeInMiddle(ImageEngine& engine, int32_t width, int32_t height) {
    engine.resetRun();
    fillProcessRegion(engine.run.region, width, height);
    engine.run.centre.centreX = (width - 1) * 0.5;
    engine.run.centre.centreY = (height - 1) * 0.5;
}

TEST(KaleidoscopeTest, ThreeDivisionsMakeSixMirroredSegmentsOfSixtyDegrees) {
    ImageEngine engine;
    placeInMiddle(engine, 21, 21);
    const KaleidoscopeGeometry g = KaleidoscopeGeometryOf(engine, 1, 3, 1, 0, 1);
    EXPECT_EQ(g.segments, 6);
    EXPECT_EQ(g.segmentDegrees, 60);
    // Pixels mirrored about the vertical through the centre (a segment
    // boundary: 0 degrees is straight up) fold onto the same source point,
    // up to the doubles' error of angles near 360,000 degrees.
    for (int32_t dy = -10; dy <= 10; ++dy)
        for (int32_t dx = 1; dx <= 10; ++dx) {
            const MapPosition a = KaleidoscopePosition(g, engine.run.region, 10 + dx, 10 + dy);
            const MapPosition b = KaleidoscopePosition(g, engine.run.region, 10 - dx, 10 + dy);
            EXPECT_NEAR(a.x, b.x, 1e-7) << dx << "," << dy;
            EXPECT_NEAR(a.y, b.y, 1e-7) << dx << "," << dy;
        }
}

TEST(KaleidoscopeTest, ZeroDivisionsOrRepeatsCountAsOne) {
    ImageEngine engine;
    placeInMiddle(engine, 9, 7);
    const KaleidoscopeGeometry g = KaleidoscopeGeometryOf(engine, 1, 0, 0, 0, 1);
    EXPECT_EQ(g.segments, 2);
    EXPECT_EQ(g.inverseK, 1);
    const MapPosition p = KaleidoscopePosition(g, engine.run.region, 3, 2);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(KaleidoscopeTest, LinePositionsAreTheLibrarysPositions) {
    // The line pass settles most positions four at a time, the rest one at a
    // time or through the library: each must be KaleidoscopePosition's,
    // rounded to 1/10,000 pixel. Pixels of whole pictures, then random u and
    // v with zeros, halves, huge and NaN coordinates mixed in, with folds
    // small and large: k = 30,000 sends unfolded positions below zero, the
    // huge ones beyond every range the lanes handle.
    ImageEngine engine;
    WorkArena arena;
    std::mt19937_64 random(11);
    struct Case {
        int32_t width, height, m, n, k, angle, useRegionCentre;
    };
    for (const Case c : {Case{160, 120, 1, 3, 2, 30, 0}, Case{97, 61, 3, 7, 1, -45, 1}, Case{64, 64, 1, 36, 36, 360, 1},
                         Case{9, 7, 2, 5, 30'000, 15, 0}}) {
        placeInMiddle(engine, c.width, c.height);
        KaleidoscopeGeometry g = KaleidoscopeGeometryOf(engine, c.m, c.n, c.k, c.angle, c.useRegionCentre);
        for (const bool randomCoordinates : {false, true}) {
            if (randomCoordinates) {
                std::uniform_real_distribution<double> across(-1.5 * c.width, 1.5 * c.width);
                std::uniform_real_distribution<double> down(-1.5 * c.height, 1.5 * c.height);
                for (double& u : g.columnU) u = across(random);
                for (double& v : g.rowV) v = down(random);
                const double special[] = {0.0,    -0.0,  0.5,   -0.5,
                                          1e-300, 1e300, -1e17, std::numeric_limits<double>::quiet_NaN()};
                for (size_t i = 0; i < std::size(special); ++i) {
                    g.columnU[i * 3 % g.columnU.size()] = special[i];
                    g.rowV[i * 5 % g.rowV.size()] = special[i];
                }
            }
            int32_t differing = 0;
            for (int32_t y = 0; y < c.height; ++y) {
                const std::vector<double> vs(size_t(c.width), g.rowV[size_t(y)]);
                std::vector<int32_t> xs(size_t(c.width)), ys(size_t(c.width));
                LineScratch scratch(arena);
                ASSERT_TRUE(KaleidoscopeLinePositions(g, engine.run.region, g.columnU.data(), vs.data(), c.width,
                                                      scratch, xs.data(), ys.data()));
                for (int32_t x = 0; x < c.width; ++x) {
                    const MapPosition p = KaleidoscopePosition(g, engine.run.region, x, y);
                    differing += xs[size_t(x)] != TenThousandths(p.x) || ys[size_t(x)] != TenThousandths(p.y);
                }
            }
            EXPECT_EQ(differing, 0) << c.n << " divisions, k " << c.k << (randomCoordinates ? ", random" : "");
        }
    }
}

class KaleidoscopeRunTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(KaleidoscopeRunTest, TheMiddleSamplesTheMiddleOfAPhoto) {
    // At the centre the angle is that of atan2(0, 0) = 0: w = 0.5 and both
    // folded positions are 0.5, so the middle pixel reads the middle itself.
    const DibPtr photo = testing::photoCrop();
    const int32_t middle = 6 + 13 * 4;
    for (int32_t n : {1, 3, 8}) {
        const auto out = runRecorded(engine, *photo, [=](ImageEngine& e) { Kaleidoscope(e, 1, n, 1, 0, 1); });
        EXPECT_EQ(out[middle], photo->pixels[middle]) << n;
    }
}

TEST_F(KaleidoscopeRunTest, OutputPixelsAreTheSamplesOfTheirPositions) {
    // Every output pixel is one bilinear sample at the mapped position; the
    // border pixels included (positions fold back into the picture).
    const DibPtr photo = testing::photoCrop();
    const auto out = runRecorded(engine, *photo, [](ImageEngine& e) { Kaleidoscope(e, 2, 3, 2, 30, 0); });
    placeInMiddle(engine, 13, 9);
    const KaleidoscopeGeometry g = KaleidoscopeGeometryOf(engine, 2, 3, 2, 30, 0);
    ImageDescriptor d{};
    fillDescriptor(d, photo.get());
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 13; ++x) {
            const MapPosition p = KaleidoscopePosition(g, engine.run.region, x, y);
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 12);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 8);
            PixelRecord r{};
            TransferPixels(d, kTransferRectangle | kTransferSubPixel | kTransferAdvance,
                           static_cast<int32_t>(std::lround(p.x * 10000)),
                           static_cast<int32_t>(std::lround(p.y * 10000)), packPair(1, 1), nullptr, &r);
            EXPECT_EQ(out[size_t(x + 13 * y)], pixelWord(r) | 0xFF000000u) << x << "," << y;
        }
}

TEST_F(KaleidoscopeRunTest, EveryPixelOfALargerPictureIsTheSampleOfItsPosition) {
    // The run settles most turns with a cheaper arctangent and keeps the
    // sines of the segments' angles; every pixel must still be the sample at
    // KaleidoscopePosition's place, with segments of whole and of inexact
    // degrees, tiling and an angle, the lines run as rows or as columns.
    const DibPtr input = testing::variedPicture(97, 61);
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    struct Case {
        int32_t m, n, k, angle, useRegionCentre, columnsFirst;
    };
    for (const Case c : {Case{1, 3, 2, 30, 0, 0}, Case{1, 7, 1, 0, 1, 0}, Case{3, 5, 3, -45, 0, 0},
                         Case{3, 5, 3, -45, 0, 1}}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            e.run.settings.columnsFirst = c.columnsFirst;
            Kaleidoscope(e, c.m, c.n, c.k, c.angle, c.useRegionCentre);
        });
        placeInMiddle(engine, 97, 61);
        const KaleidoscopeGeometry g = KaleidoscopeGeometryOf(engine, c.m, c.n, c.k, c.angle, c.useRegionCentre);
        int32_t differing = 0;
        for (int32_t y = 0; y < 61; ++y)
            for (int32_t x = 0; x < 97; ++x) {
                const MapPosition p = KaleidoscopePosition(g, engine.run.region, x, y);
                PixelRecord r{};
                SampleBilinear(d, p.x, p.y, r);
                differing += out[size_t(x + 97 * y)] != (pixelWord(r) | 0xFF000000u);
            }
        EXPECT_EQ(differing, 0) << c.n << " divisions" << (c.columnsFirst ? ", by columns" : "");
    }
}

TEST_F(KaleidoscopeRunTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs =
        testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { Kaleidoscope(e, 1, 4, 2, 15, 0); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
