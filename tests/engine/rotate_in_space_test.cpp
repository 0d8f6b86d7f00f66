#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/mapping/RotateInSpace.h"
#include "tests/engine/AreaFixture.h"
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

TEST_F(RotateInSpaceTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(
        engine, *input, [](ImageEngine& e) { RotateInSpace(e, 20, -30, 15, 80, 1, 0, 0, 0, 0); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
