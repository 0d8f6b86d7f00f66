/*
 * Tests FisheyeMap and FisheyeSourceDistance, which maps a normalised output distance E to the
 * distance it samples from, for each of four projections. The mapping must be the identity at dose
 * 0, keep the rim at 1, and inside the rim stay below E while rising outwards. The picture tests
 * check that the step leaves dose 0 unchanged, keeps the centre and corners, preserves mirror
 * symmetry, honours bit 30 and matches across threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/FisheyeMap.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

// Steps E by 0.05 from 0.05 and checks each sample lies nearer the centre than E and farther out
// than the one before.
TEST(FisheyeMapTest, EveryProjectionSwellsTheMiddleAndKeepsTheRim) {
    for (int32_t projection = 0; projection < 4; ++projection) {
        EXPECT_DOUBLE_EQ(FisheyeSourceDistance(0.5, 0, projection), 0.5) << projection;
        for (int32_t dose : {10, 50, 100}) {
            EXPECT_NEAR(FisheyeSourceDistance(1, dose, projection), 1, 1e-12) << projection << " " << dose;
            double previous = 0;
            for (double E = 0.05; E < 1; E += 0.05) {
                const double source = FisheyeSourceDistance(E, dose, projection);
                EXPECT_LT(source, E) << "the middle reads nearer the centre: " << projection << " " << E;
                EXPECT_GT(source, previous) << "in order outwards: " << projection << " " << E;
                previous = source;
            }
        }
    }
    // A wider view swells more.
    EXPECT_LT(FisheyeSourceDistance(0.5, 100, 0), FisheyeSourceDistance(0.5, 50, 0));
}

// Bit 30 of the projection argument is stored as given. Dose 100 keeps the centre pixel (4, 3) of
// the 9 x 7 picture and the corner (0, 0), and a mirrored 11 x 9 picture stays mirrored at dose
// 70.
TEST(FisheyeMapTest, CopiesAtDoseZeroKeepsTheCentreAndMirrors) {
    ImageEngine engine;
    FisheyeMap(engine, 60, 1 << 30 | 2);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 1 << 30 | 2);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FisheyeMap(e, 0, 0); }), in);
    for (int32_t projection = 0; projection < 4; ++projection) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { FisheyeMap(e, 100, projection); });
        EXPECT_EQ(out[4 + 3 * 9], in[4 + 3 * 9]) << "the centre stays: " << projection;
        EXPECT_EQ(out[0], in[0]) << "a corner lies outside the lens: " << projection;
        EXPECT_NE(out, in);
        const DibPtr mirrored = testing::mirroredPicture(11, 9);
        EXPECT_TRUE(testing::mirrors(
            runRecorded(engine, *mirrored, [=](ImageEngine& e) { FisheyeMap(e, 70, projection); }), 11, 9, true))
            << projection;
    }
}

// With bit 30 set, the transparent pixel at (3, 2) is left as it is, while without the bit that
// pixel changes.
TEST(FisheyeMapTest, OpaqueAreasOnlyLeavesTransparentPixelsAndRunsInBands) {
    ImageEngine engine;
    DibPtr input = coordinatePicture(9, 7);
    input->row(2)[3] &= 0x00FFFFFFu;
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { FisheyeMap(e, 100, 1 << 30); });
    EXPECT_EQ(out[3 + 2 * 9], in[3 + 2 * 9]);
    EXPECT_NE(runRecorded(engine, *input, [](ImageEngine& e) { FisheyeMap(e, 100, 0); })[3 + 2 * 9], in[3 + 2 * 9]);
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { FisheyeMap(e, 80, 1); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FisheyeMap(e, 100, 3); }));
}

}  // namespace
}  // namespace kestrova
