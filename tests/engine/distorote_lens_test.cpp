#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ProcessRegion.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/DistoroteLens.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PhotoCrop.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::runRecorded;

ProcessRegion regionOf(int32_t width, int32_t height) {
    ProcessRegion r{};
    fillProcessRegion(r, width, height);
    return r;
}

TEST(DistoroteLensTest, FactorsFollowThePowerLaw) {
    // Type 1, width 9: f = 4, m = 4, o = 2. With b = -100 and d = 200 the
    // column factor is 1 - 0.25 t, t = (|i - 4| / 2)^2: 0.75 at m / 2, 0 at m.
    const DistoroteTables t = DistoroteLensTables(regionOf(9, 3), 1, 0, -100, 200, 200);
    const double expected[9] = {0, 1 - 0.25 * 2.25, 0.75, 1 - 0.25 * 0.25, 1, 1 - 0.25 * 0.25, 0.75, 1 - 0.25 * 2.25, 0};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(t.columnFactor[size_t(i)], expected[i]) << i;
    EXPECT_EQ(t.centreY, 0.0);  // type 1 keeps the top row
    for (double factor : t.rowFactor) EXPECT_EQ(factor, 1.0);  // a = 0
    // A positive strength uses 1 - t: at the centre the factor is 1 - |b| * 0.0025.
    const DistoroteTables positive = DistoroteLensTables(regionOf(9, 3), 1, 0, 100, 200, 200);
    EXPECT_DOUBLE_EQ(positive.columnFactor[4], 0.75);
    EXPECT_DOUBLE_EQ(positive.columnFactor[2], 1.0);
    // Type 2 keeps the bottom row; type 0 the middle, normalised by the
    // largest of the four half extents.
    EXPECT_EQ(DistoroteLensTables(regionOf(9, 3), 2, 0, 0, 200, 200).centreY, 2.0);
    EXPECT_EQ(DistoroteLensTables(regionOf(9, 3), 0, 0, 0, 200, 200).centreY, 1.0);
}

TEST(DistoroteLensTest, OnePixelPictureHasFactorsWithoutNaN) {
    const DistoroteTables t = DistoroteLensTables(regionOf(1, 5), 1, -100, -100, 200, 200);
    EXPECT_EQ(t.columnFactor[0], 1.0);  // no distance: t = 0
    for (double factor : t.rowFactor) EXPECT_EQ(factor, 1.0);
}

class DistoroteLensRunTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(DistoroteLensRunTest, StrengthZeroLeavesAPhotoUnchanged) {
    const DibPtr photo = testing::photoCrop();
    for (int32_t type : {0, 1, 2}) {
        const auto out = runRecorded(engine, *photo, [=](ImageEngine& e) { DistoroteLens(e, type, 0, 0, 200, 200); });
        EXPECT_EQ(out, testing::pixelsOf(*photo)) << "type " << type;
    }
}

TEST_F(DistoroteLensRunTest, AZeroColumnFactorReadsTheTopRow) {
    // 9 x 3, type 1, b = -100: column 0 and 8 have factor 0, so every row of
    // them reads row 0; columns 2 and 6 have 0.75, so row 1 reads 0.75 of the
    // way from row 0 to row 1 (weight trunc(0.75 * 256) = 192) and row 2 reads
    // row 1.5 (weight 128). Red (x * 10 + 1) and blue stay; green (y * 10 + 2)
    // blends: (2 * 64 + 12 * 192) / 256 = 9.5 -> 9, (12 + 22) / 2 = 17.
    const DibPtr input = coordinatePicture(9, 3);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { DistoroteLens(e, 1, 0, -100, 200, 200); });
    for (int32_t y = 0; y < 3; ++y) {
        EXPECT_EQ(out[size_t(9 * y)], input->row(0)[0]) << y;
        EXPECT_EQ(out[size_t(8 + 9 * y)], input->row(0)[8]) << y;
        EXPECT_EQ(out[size_t(4 + 9 * y)], input->row(y)[4]) << "the centre column keeps factor 1";
    }
    EXPECT_EQ(out[2 + 9 * 1], testing::opaque(21, 9, 3));
    EXPECT_EQ(out[2 + 9 * 2], testing::opaque(21, 17, 3));
    EXPECT_EQ(out[6 + 9 * 2], testing::opaque(61, 17, 3));
}

TEST_F(DistoroteLensRunTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(
        engine, *input, [](ImageEngine& e) { DistoroteLens(e, 0, 60, -40, 200, 150); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
