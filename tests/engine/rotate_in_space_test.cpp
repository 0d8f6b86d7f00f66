#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/RotateInSpace.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/LineCursors.h"
#include "tests/engine/PhotoCrop.h"

namespace kestrova {
namespace {

using testing::runRecorded;

class RotateInSpaceTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> rotate(const Dib& input, int32_t a, int32_t b, int32_t g, int32_t distance, int32_t mirror,
                                 int32_t placed) {
        return runRecorded(engine, input, [=](ImageEngine& e) { RotateInSpace(e, a, b, g, distance, mirror, placed, 0, 0, 0); });
    }
};

TEST_F(RotateInSpaceTest, UnturnedAndPlacedTheMiddleSamplesTheMiddle) {
    // On the photo crop (13 x 9) a pixel d columns from the middle samples
    // 0.99999 d from it: within 4 pixels that rounds to the pixel itself.
    const DibPtr photo = testing::photoCrop();
    const auto out = rotate(*photo, 0, 0, 0, 100, 0, 1);
    EXPECT_EQ(out[6 + 13 * 4], photo->pixels[6 + 13 * 4]);
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 2; x <= 10; ++x) EXPECT_EQ(out[size_t(x + 13 * y)], photo->row(y)[x]) << x << "," << y;
}

TEST_F(RotateInSpaceTest, EdgeOnThePixelsBehindTheViewerAreEmpty) {
    // Alpha 90 turns the plane edge-on: depth H = -G (plus rounding), so the
    // pixels below the centre are behind the viewer and empty (the picture
    // keeps its own alpha, alpha not being in use).
    const DibPtr photo = testing::photoCrop();
    const auto out = rotate(*photo, 90, 0, 0, 100, 0, 1);
    for (int32_t y = 5; y < 9; ++y)
        for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(out[size_t(x + 13 * y)], 0xFF000000u) << x << "," << y;
    engine.resetRun();
    UseAlpha(engine);
    RotateInSpace(engine, 90, 0, 0, 100, 0, 1, 0, 0, 0);
    const DibPtr result = ExecuteSteps(engine, photo.get());
    EXPECT_EQ(result->row(8)[0], 0u);  // with alpha in use, transparent black
}

TEST_F(RotateInSpaceTest, DepthZeroIsEmptyWithoutDividing) {
    // A 1 x 1 picture has viewing distance 0, so every depth is 0: nothing is
    // in front of the viewer and the pixel is empty (no 0 / 0).
    const DibPtr one = testing::pictureOf(1, 1, {0xFF336699u});
    EXPECT_EQ(rotate(*one, 0, 0, 0, 100, 0, 1), std::vector<uint32_t>{0xFF000000u});
    PlanePoint p{};
    ProcessRegion r{};
    fillProcessRegion(r, 1, 1);
    const SpaceRotation s = SpaceRotationOf(r, 0, 0, 0, 100, 0, 1, 0, 0);
    EXPECT_FALSE(ProjectOntoPlane(s, 0, 0, p));
    EXPECT_EQ(s.offsetJ, 0.5);  // the middle has no depth either: no offset from it
}

TEST_F(RotateInSpaceTest, OffsetsMoveThePlacedPicture) {
    // An offset of 50 % of the height moves every sample half the span (4
    // rows) down: row 0 reads 0.99999 * (0 - 4) + 4 + 4 = 4.00004, row 4.
    const DibPtr photo = testing::photoCrop();
    const auto out = runRecorded(engine, *photo, [](ImageEngine& e) { RotateInSpace(e, 0, 0, 0, 100, 0, 1, 0, 0, 50); });
    EXPECT_EQ(out[6 + 13 * 0], photo->row(4)[6]);
}

TEST_F(RotateInSpaceTest, TiledThePlaneReachesItsVanishingLine) {
    // Edge-on, the row through the centre of a 33 x 9 picture lies 0.00004
    // rows above it: depth 0.00004 against a viewing distance of 20, so its
    // plane coordinates run to about -250,000 on the left and +250,000 on the
    // right. Tiled, every pixel of the row still samples the picture.
    const DibPtr input = testing::variedPicture(33, 9);
    UseAlpha(engine);
    RotateInSpace(engine, 90, 0, 0, 100, 0, 0, 0, 0, 0);
    const DibPtr result = ExecuteSteps(engine, input.get());
    ASSERT_NE(result, nullptr);
    for (int32_t x = 0; x < 33; ++x) EXPECT_EQ(result->row(4)[x] >> 24, 255u) << x;
    EXPECT_EQ(result->row(5)[16], 0u) << "below the line the ceiling is behind the viewer";
}

TEST_F(RotateInSpaceTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(
        engine, *input, [](ImageEngine& e) { RotateInSpace(e, 20, -30, 15, 80, 1, 0, 0, 0, 0); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// A pixel's sample position (1/10,000 pixel) and whether it is behind the
// viewer, as RotateInSpace worked them out one pixel at a time.
struct PlaneSource {
    int32_t x, y;
    bool behind;
    bool operator==(const PlaneSource&) const = default;
};
PlaneSource planeOnePixel(const SpaceRotation& s, const ProcessRegion& r, double cx, double cy, int32_t x, int32_t y) {
    const double E = x * 0.99999 - cx, G = y * 0.99999 - cy;
    const double A = s.viewDistance;
    const double F = s.cosB * A - E * s.sinB;
    const double H = F * s.cosA + G * s.sinA;
    if (!(H > 0)) return {0, 0, true};
    const double G2 = G * s.cosA - F * s.sinA;
    const double E2 = E * s.cosB + s.sinB * A;
    double I = (A / H) * (G2 * s.cosG + E2 * s.sinG) * s.sv;
    double J = s.su * (A / H) * (E2 * s.cosG - G2 * s.sinG);
    auto tiled = [&](double v) {
        const double shifted = v + 65535.5;
        const double whole = std::floor(shifted);
        const double f = shifted - whole;
        return s.mirror == 1 && std::fmod(whole, 2.0) == 0 ? 0.99999 - f : f;
    };
    if (s.placed == 1) {
        I += s.offsetI;
        J += s.offsetJ;
    } else {
        J = tiled(J);
        I = tiled(I);
    }
    return {TenThousandths(J * r.spanX), TenThousandths(I * r.spanY), false};
}

TEST(RotateInSpaceLineTest, EveryLineSamplesWherePixelByPixelItWould) {
    // The line pass must give each pixel of every row and every column the
    // very position the pixel-by-pixel formula gives, placed and tiled,
    // mirrored or not: the ends of every angle and of the distance, edge-on
    // planes with pixels behind the viewer, offsets, the centre on a pixel,
    // between pixels and far off the picture.
    struct Case {
        int32_t alpha, beta, gamma, distance, mirror, placed, offsetX, offsetY;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 0, 1, 0, 0},      {0, 0, 0, 100, 0, 0, 0, 0},       {90, 0, 0, 100, 0, 1, 0, 0},
        {-90, 90, 180, 10, 0, 1, 0, 0},  {45, -45, -180, 400, 1, 0, 0, 0},  {-45, 45, 180, 10, 1, 0, 0, 0},
        {30, -60, 15, 250, 0, 1, 20, -75}, {85, 0, 0, 7, 0, 1, 0, 75},      {0, -85, 0, 7, 0, 1, 75, 0},
        {-85, 0, 0, 7, 0, 1, 0, -75},    {20, -30, 15, 80, 1, 0, 0, 0},     {0, 90, 0, 100, 1, 0, 0, 0},
        {12, 7, 33, 1, 1, 0, 0, 0},      {0, 0, 90, 100, 1, 0, 0, 0},
    };
    struct Picture {
        int32_t width, height;
    };
    for (const Picture size : {Picture{97, 61}, Picture{2, 2}, Picture{1, 5}, Picture{1, 1}}) {
        ProcessRegion r{};
        fillProcessRegion(r, size.width, size.height);
        const double centres[][2] = {{r.halfX, r.halfY}, {r.halfX + 13, r.halfY - 7}, {0.25 * r.spanX, 0.7 * r.spanY},
                                     {-40.5, r.spanY + 100}};
        const std::vector<ExecutionCursor> lines = testing::everyLine(r);
        for (const Case& k : cases) {
            const SpaceRotation s =
                SpaceRotationOf(r, k.alpha, k.beta, k.gamma, k.distance, k.mirror, k.placed, k.offsetX, k.offsetY);
            for (const auto& centre : centres) {
                int32_t differing = 0;
                for (const ExecutionCursor& c : lines) {
                    std::vector<int32_t> xs(size_t(c.lineLength)), ys(size_t(c.lineLength));
                    std::vector<uint8_t> behind(size_t(c.lineLength));
                    SpaceRotationLine(s, r, centre[0], centre[1], c, xs.data(), ys.data(), behind.data());
                    for (int32_t i = 0; i < c.lineLength; ++i)
                        differing += !(PlaneSource{xs[size_t(i)], ys[size_t(i)], behind[size_t(i)] != 0} ==
                                       planeOnePixel(s, r, centre[0], centre[1], c.lineOffsetX + i * c.alongX,
                                                     c.lineOffsetY + i * c.alongY));
                }
                EXPECT_EQ(differing, 0) << size.width << " x " << size.height << " angles " << k.alpha << ", "
                                        << k.beta << ", " << k.gamma << " distance " << k.distance << " placed "
                                        << k.placed << " centre " << centre[0];
            }
        }
    }
}

TEST(RotateInSpaceLineTest, AWorkingSizePictureSamplesWherePixelByPixelItWould) {
    // Every seventh row and column of a working-size picture, placed and
    // tiled: the line pass runs in full vector blocks and its remainder.
    ProcessRegion r{};
    fillProcessRegion(r, 1280, 1024);
    for (const int32_t placed : {1, 0}) {
        const SpaceRotation s = SpaceRotationOf(r, 20, -35, 40, 100, 1, placed, 0, 0);
        int32_t differing = 0;
        for (const ExecutionCursor& c : testing::everyLine(r, 7)) {
            std::vector<int32_t> xs(size_t(c.lineLength)), ys(size_t(c.lineLength));
            std::vector<uint8_t> behind(size_t(c.lineLength));
            SpaceRotationLine(s, r, r.halfX, r.halfY, c, xs.data(), ys.data(), behind.data());
            for (int32_t i = 0; i < c.lineLength; ++i)
                differing += !(PlaneSource{xs[size_t(i)], ys[size_t(i)], behind[size_t(i)] != 0} ==
                               planeOnePixel(s, r, r.halfX, r.halfY, c.lineOffsetX + i * c.alongX,
                                             c.lineOffsetY + i * c.alongY));
        }
        EXPECT_EQ(differing, 0) << "placed " << placed;
    }
}

}  // namespace
}  // namespace kestrova
