#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/Positions.h"
#include "engine/core/WorkArena.h"
#include "engine/primitives/mapping/SinCosIterate.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class SinCosIterateTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> iterate(const Dib& input, int32_t type, int32_t k, int32_t shiftX = 0, int32_t shiftY = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            e.run.settings.centreShiftX = shiftX;
            e.run.settings.centreShiftY = shiftY;
            SinCosIterate(e, type, k);
        });
    }
};

TEST_F(SinCosIterateTest, RecordsWithoutTheRing) {
    SinCosIterate(engine, 3, 7);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[0], 3);
    EXPECT_EQ(r.arguments[1], 7);
    EXPECT_EQ(r.ringFlag, 0);
    EXPECT_EQ(r.writeBackFlag, 1);
}

TEST_F(SinCosIterateTest, TheCentreSamplesItself) {
    // Every type (7 acts as 0) and multiplier; the default centre (4, 3) and a
    // shifted one (2, 0). A truncated position would mix in the left neighbour.
    const DibPtr input = variedPicture(9, 7);
    struct Centre {
        int32_t shiftX, shiftY, x, y;
    } centres[] = {{0, 0, 4, 3}, {-50, -100, 2, 0}};
    for (const Centre& c : centres)
        for (int32_t type = 0; type <= 7; ++type)
            for (int32_t k : {1, 3, 10}) {
                const auto out = iterate(*input, type, k, c.shiftX, c.shiftY);
                EXPECT_EQ(out[size_t(c.x + 9 * c.y)], input->row(c.y)[c.x]) << "type " << type << " k " << k;
            }
}

TEST_F(SinCosIterateTest, DistanceMapAtOneTurnReturnsToTheCentreRow) {
    // Type 0, k = 1: a pixel at distance 1 from the centre has V = W = one
    // turn, sin = 0 and cos = 1: (0, 3) samples the centre (4, 3), and (4, 0)
    // samples itself.
    const DibPtr input = variedPicture(9, 7);
    const auto out = iterate(*input, 0, 1);
    EXPECT_EQ(out[0 + 9 * 3], input->row(3)[4]);
    EXPECT_EQ(out[8 + 9 * 3], input->row(3)[4]);
    EXPECT_EQ(out[4 + 9 * 0], input->row(0)[4]);
}

TEST_F(SinCosIterateTest, PositionsFoldBackIntoThePicture) {
    ProcessRegion region{};
    fillProcessRegion(region, 9, 7);
    CentreGeometry centre{};
    centre.centreX = 4;
    centre.centreY = 3;
    for (int32_t type = 0; type <= 6; ++type)
        for (int32_t k : {1, 10}) {
            SinCosTables tables;
            BuildSinCosTables(tables, region, centre, type, k);
            for (int32_t y = 0; y < 7; ++y)
                for (int32_t x = 0; x < 9; ++x) {
                    double X, Y;
                    SinCosSource(tables, region, centre, x, y, X, Y);
                    EXPECT_GE(X, 0);
                    EXPECT_LE(X, 8);
                    EXPECT_GE(Y, 0);
                    EXPECT_LE(Y, 6);
                }
        }
}

TEST_F(SinCosIterateTest, LinePositionsAreTheLibrarysPositions) {
    // The line pass settles most positions four at a time, the rest one at a
    // time or through the library: each must be SinCosSource's, rounded to
    // 1/10,000 pixel, along rows and columns, for every type (7 acts as 0),
    // pictures longer than one block of the pass, a one-pixel-wide one, a
    // centre off the middle and multipliers that send angles beyond the
    // range of the cheaper sines (k = 20,000).
    WorkArena arena;
    struct Case {
        int32_t width, height;
        double centreX, centreY;
    };
    for (const Case c : {Case{300, 7, 149.5, 3}, Case{9, 260, 2.25, 200}, Case{1, 5, 0, 2}}) {
        ProcessRegion region{};
        fillProcessRegion(region, c.width, c.height);
        CentreGeometry centre{};
        centre.centreX = c.centreX;
        centre.centreY = c.centreY;
        for (int32_t type = 0; type <= 7; ++type)
            for (int32_t k : {1, 3, 10, 20'000}) {
                SinCosTables tables;
                BuildSinCosTables(tables, region, centre, type, k);
                int32_t differing = 0;
                // Rows left to right, then columns top to bottom.
                for (const bool rows : {true, false}) {
                    const int32_t lines = rows ? c.height : c.width, length = rows ? c.width : c.height;
                    for (int32_t line = 0; line < lines; ++line) {
                        const int32_t x0 = rows ? 0 : line, y0 = rows ? line : 0;
                        std::vector<int32_t> xs(static_cast<size_t>(length)), ys(static_cast<size_t>(length));
                        LineScratch scratch(arena);
                        ASSERT_TRUE(SinCosLinePositions(tables, region, centre, x0, y0, rows ? 1 : 0, rows ? 0 : 1,
                                                        length, scratch, xs.data(), ys.data()));
                        for (int32_t i = 0; i < length; ++i) {
                            double X, Y;
                            SinCosSource(tables, region, centre, x0 + (rows ? i : 0), y0 + (rows ? 0 : i), X, Y);
                            differing += xs[size_t(i)] != TenThousandths(X + region.x0) ||
                                         ys[size_t(i)] != TenThousandths(Y + region.y0);
                        }
                    }
                }
                EXPECT_EQ(differing, 0) << c.width << " x " << c.height << ", type " << type << ", k " << k;
            }
    }
}

TEST_F(SinCosIterateTest, EveryPixelIsTheSampleAtItsSourcePosition) {
    // The run settles most positions with cheaper sines (and arctangents for
    // type 4); every pixel of every type must still be the sample at
    // SinCosSource's place, with the centre moved too.
    const DibPtr input = variedPicture(97, 61);
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    for (int32_t type = 0; type <= 6; ++type)
        for (int32_t k : {3, 7}) {
            const auto out = iterate(*input, type, k, k == 7 ? 21 : 0, k == 7 ? -9 : 0);
            const ProcessRegion& region = engine.run.region;
            SinCosTables tables;
            BuildSinCosTables(tables, region, engine.run.centre, type, k);
            int32_t differing = 0;
            for (int32_t y = 0; y < 61; ++y)
                for (int32_t x = 0; x < 97; ++x) {
                    double X, Y;
                    SinCosSource(tables, region, engine.run.centre, x, y, X, Y);
                    PixelRecord r{};
                    SampleBilinear(d, X + region.x0, Y + region.y0, r);
                    differing += out[size_t(x + 97 * y)] != pixelWord(r);
                }
            EXPECT_EQ(differing, 0) << "type " << type << ", k " << k;
        }
}

TEST_F(SinCosIterateTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    for (int32_t type : {0, 4, 5, 6}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) { SinCosIterate(e, type, 3); });
        ASSERT_FALSE(runs.oneThread.empty());
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << type;
    }
}

}  // namespace
}  // namespace kestrova
