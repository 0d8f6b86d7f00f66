#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/Positions.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PhotoCrop.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::runRecorded;

TEST(TwistLensTest, AnglesOfASmoothTwistAndOfRings) {
    // Shape 0, aspect 50, size 100, strength 50: the centre turns by 180
    // degrees, half-way to the edge by 270, the edge by a full turn.
    const TwistGeometry smooth = TwistLensGeometry(100, 50, 50, 0, 0, 0);
    EXPECT_DOUBLE_EQ(TwistAngle(smooth, 0), 180);
    EXPECT_DOUBLE_EQ(TwistAngle(smooth, 0.5), 270);
    EXPECT_DOUBLE_EQ(TwistAngle(smooth, 1), 360);
    EXPECT_EQ(smooth.lo, 0);
    EXPECT_EQ(smooth.hi, 1);
    // A negative strength turns the other way: M itself.
    EXPECT_DOUBLE_EQ(TwistAngle(TwistLensGeometry(100, 50, -50, 0, 0, 0), 0.5), 90);
    // Nine rings from E = 0.5 outwards, each B / 9 of a turn further.
    const TwistGeometry rings = TwistLensGeometry(100, 50, 90, 0, 0, 9);
    EXPECT_EQ(rings.lo, 0.5);
    EXPECT_EQ(rings.hi, 99'999'999);
    EXPECT_NEAR(TwistAngle(rings, 0.5), 360, 1e-12);             // ring 0: M = 0
    EXPECT_NEAR(TwistAngle(rings, 0.5 + 1.0 / 18), 360 - 36, 1e-9);  // ring 1: M = 0.9 / 9
    EXPECT_NEAR(TwistAngle(rings, 0.5 + 3.5 / 18), 360 - 108, 1e-9);  // ring 3
    EXPECT_EQ(TwistLensGeometry(100, 50, 90, 0, 0, -9).hi, 1);  // negative rings stay in the zone
}

TEST(TwistLensTest, ZoneScalesAndShapes) {
    // Size 0 counts as 0.5: the zone is 200 times smaller than at size 100.
    EXPECT_EQ(TwistLensGeometry(0, 50, 50, 0, 0, 0).ax, 200);
    EXPECT_EQ(TwistLensGeometry(100, 50, 50, 0, 0, 0).ax, 1);
    // Aspect 100 stretches X by 2 and squeezes Y by a half; aspect 0 the reverse.
    const TwistGeometry wide = TwistLensGeometry(100, 100, 50, 0, 0, 0);
    EXPECT_DOUBLE_EQ(wide.ax, 2);
    EXPECT_DOUBLE_EQ(wide.ay, 0.5);
    const TwistGeometry tall = TwistLensGeometry(100, 0, 50, 0, 0, 0);
    EXPECT_DOUBLE_EQ(tall.ax, 0.5);
    EXPECT_DOUBLE_EQ(tall.ay, 2);
    struct Row {
        int32_t shape;
        double X, Y, expected;
    } rows[] = {
        {0, 0.3, 0.4, 0.5},          // ellipse
        {1, 0.3, 0.4, 0.4},          // rectangle: the larger
        {2, 0.3, 0.4, 0.7},          // rhombus: the sum
        {3, 0.0, 0.5, 0.5},          // lobed, 4 lobes: on an axis q = 0, the profile 0
        {3, 0.5, 0.0, 0.5},
        {3, 0.3, 0.3, 2 * std::sqrt(0.18)},  // at 45 degrees q = 0.5, the profile 1: twice as far
        // at 3/8 of a half turn from the X axis q = 0.25, where both halves
        // of the rise give 0.5
        {3, 0.4 * std::cos(3 * std::numbers::pi / 8), 0.4 * std::sin(3 * std::numbers::pi / 8), 0.4 * 1.5},

    };
    for (const Row& r : rows) {
        TwistGeometry g = TwistLensGeometry(100, 50, 50, 4, r.shape, 0);
        EXPECT_NEAR(TwistZoneDistance(g, r.X, r.Y), r.expected, 1e-12) << r.shape;
    }
}

class TwistLensRunTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(TwistLensRunTest, StrengthZeroLeavesAPhotoUnchanged) {
    const DibPtr photo = testing::photoCrop();
    struct Row {
        int32_t size, aspect, lobes, shape, rings;
    } rows[] = {{100, 50, 0, 0, 0}, {60, 80, 0, 1, 0}, {150, 20, 0, 2, 9}, {100, 50, 5, 3, -4}, {0, 50, 0, 0, 0}};
    for (const Row& r : rows) {
        const auto out = runRecorded(
            engine, *photo, [=](ImageEngine& e) { TwistLens(e, r.size, r.aspect, 0, r.lobes, r.shape, r.rings, 0); });
        EXPECT_EQ(out, testing::pixelsOf(*photo)) << "shape " << r.shape << " rings " << r.rings;
    }
}

TEST_F(TwistLensRunTest, TurnedPixelsAndTheZoneBorder) {
    // 21 x 21, centre (10, 10), half extents 10. Strength 50: the centre pixel
    // turns by 180 degrees onto itself; (15, 10) at E = 0.5 turns by 270
    // degrees and reads (10, 5); pixels outside the ellipse (the corners) are
    // copied; (20, 10) on the edge turns a full turn, onto itself.
    const DibPtr input = coordinatePicture(21, 21);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { TwistLens(e, 100, 50, 50, 0, 0, 0, 0); });
    EXPECT_EQ(out[10 + 21 * 10], input->row(10)[10]);
    EXPECT_EQ(out[15 + 21 * 10], input->row(5)[10]);
    EXPECT_EQ(out[20 + 21 * 10], input->row(10)[20]);
    for (int32_t corner : {0, 20, 21 * 20, 21 * 21 - 1}) EXPECT_EQ(out[size_t(corner)], input->pixels[size_t(corner)]);
}

TEST_F(TwistLensRunTest, ACopyHoldsWhatTheEarlierStepsLeft) {
    // The step before moves the picture one pixel right; reading copy A
    // untwisted gives that moved picture, not the source.
    const DibPtr photo = testing::photoCrop();
    const auto shifted = runRecorded(engine, *photo, [](ImageEngine& e) { PixelShift(e, 1, 0); });
    for (int32_t source : {1, 2}) {
        const auto out = runRecorded(engine, *photo, [=](ImageEngine& e) {
            PixelShift(e, 1, 0);
            TwistLens(e, 100, 50, 0, 0, 0, 0, source);
        });
        EXPECT_EQ(out, shifted) << source;
    }
    TwistLens(engine, 100, 50, 0, 0, 0, 0, 2);
    EXPECT_EQ(engine.run.settings.copyA, 1);
    EXPECT_EQ(engine.run.settings.copyB, 1);
}

TEST_F(TwistLensRunTest, EveryPixelIsTheSampleAtItsTurnedPosition) {
    // A smooth twist settles most positions with cheaper sines and rings
    // keep the sines of their few angles; every pixel must still be the
    // sample at the position the library's sine and cosine give, for a
    // smooth twist both ways, rings and the flower zone, every zone shape,
    // with the centre moved.
    const DibPtr input = testing::variedPicture(97, 61);
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    struct Case {
        int32_t size, aspect, strength, lobes, shape, rings;
    };
    for (const Case c : {Case{100, 50, 50, 0, 0, 0}, Case{70, 30, -85, 0, 0, 0}, Case{100, 50, 60, 0, 0, 9},
                         Case{120, 65, 40, 5, 3, -3}, Case{90, 40, 75, 0, 1, 0}, Case{110, 60, -45, 0, 2, 0},
                         Case{100, 50, 30, 0, 1, -4}, Case{80, 50, 100, 0, 2, 6}, Case{150, 20, 100, 7, 3, 0}}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            e.run.settings.centreShiftX = 13;
            TwistLens(e, c.size, c.aspect, c.strength, c.lobes, c.shape, c.rings, 0);
        });
        const TwistGeometry g = TwistLensGeometry(c.size, c.aspect, c.strength, c.lobes, c.shape, c.rings);
        const ProcessRegion& r = engine.run.region;
        const double cx0 = engine.run.centre.centreX, cy0 = engine.run.centre.centreY;
        int32_t differing = 0;
        for (int32_t y = 0; y < 61; ++y)
            for (int32_t x = 0; x < 97; ++x) {
                const double dx = x - cx0, dy = y - cy0;
                const double E = TwistZoneDistance(g, std::abs(dx) * r.inverseHalfX * g.ax,
                                                   std::abs(dy) * r.inverseHalfY * g.ay);
                double X = x, Y = y;
                if (E >= g.lo && E <= g.hi) {
                    const double phi = TwistAngle(g, E) * kRadiansPerDegree;
                    const double S = MirrorFolded(((r.inverseHalfY * dy * std::cos(phi) + r.inverseHalfX * dx * std::sin(phi)) *
                                                       r.halfY + cy0 + r.spanY * 10'000) * r.inverseSpanY);
                    const double P = MirrorFolded(((r.inverseHalfX * dx * std::cos(phi) - r.inverseHalfY * dy * std::sin(phi)) *
                                                       r.halfX + cx0 + r.spanX * 10'000) * r.inverseSpanX);
                    X = r.spanX * P;
                    Y = r.spanY * S;
                }
                PixelRecord sample{};
                SampleBilinear(d, X + r.x0, Y + r.y0, sample);
                differing += out[size_t(x + 97 * y)] != pixelWord(sample);
            }
        EXPECT_EQ(differing, 0) << "strength " << c.strength << " rings " << c.rings;
    }
}

TEST_F(TwistLensRunTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(
        engine, *input, [](ImageEngine& e) { TwistLens(e, 80, 40, 60, 3, 3, 0, 0); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
