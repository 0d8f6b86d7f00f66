#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "engine/primitives/warp/RadialDivision.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

constexpr double kPi = std::numbers::pi;

TEST(RadialDivisionTest, SectorsCountClockwiseFromStraightUp) {
    struct Row {
        double angle;
        int32_t division;
        int32_t sector;
        double across;
    } rows[] = {
        {-kPi / 2, 4, 0, 0},                    // straight up starts the first sector
        {0, 4, 1, 0},                           // to the right (y runs down): a quarter turn on
        {kPi / 2, 4, 2, 0},                     // straight down
        {kPi, 4, 3, 0},                         // to the left
        {-kPi / 4, 4, 0, 0.5},                  // up and to the right: half way across the first
        {-kPi / 2 - 0.1, 4, 3, 1 - 0.2 / kPi},  // just left of up: the end of the last
        {0, 1, 0, 0.5},                         // division held to two sectors
    };
    for (const Row& r : rows) {
        double across = -1;
        EXPECT_EQ(RadialSector(r.angle, r.division, across), r.sector) << r.angle << " " << r.division;
        EXPECT_NEAR(across, r.across, 1e-12) << r.angle;
    }
}

TEST(RadialDivisionTest, DoseZeroCopiesAndEverySecondSectorTurnsTheSameWay) {
    ImageEngine engine;
    RadialDivision(engine, 9, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 9);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(9, 7);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RadialDivision(e, 6, 0); }), pixelsOf(*input));
    // Four sectors of a picture that is its own mirror both ways: sectors
    // two apart turn alike, so the result is its own half turn, and the
    // seams make it differ from the picture.
    const DibPtr mirrored = testing::mirroredPicture(21, 21);
    const std::vector<uint32_t> out = runRecorded(engine, *mirrored, [](ImageEngine& e) { RadialDivision(e, 4, 100); });
    ASSERT_EQ(out.size(), 441u);
    for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(testing::alike(out[i], out[out.size() - 1 - i])) << i;
    EXPECT_NE(out, pixelsOf(*mirrored));
}

TEST(RadialDivisionTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { RadialDivision(e, 9, 50); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RadialDivision(e, 36, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RadialDivision(e, 0, -5); }));
}

}  // namespace
}  // namespace kestrova
