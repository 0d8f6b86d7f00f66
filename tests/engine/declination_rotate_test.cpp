/*
 * Exercises DeclinationRotate, which turns concentric rings about the picture centre, each ring by
 * its own angle. DeclinationRingTurn is checked directly for sign, range and scaling. Recorded
 * runs then check the dark grooves cut between rings on a white picture, that the centre pixel and
 * the point symmetry are kept, that one and three threads give the same bytes, and that extreme
 * arguments still run on tiny pictures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "engine/primitives/iterate/DeclinationRotate.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

constexpr int32_t kSide = 21;
// Reads pixel (x, y) from a 21-wide output buffer.
uint32_t at(const std::vector<uint32_t>& pixels, int32_t x, int32_t y) { return pixelAt(pixels, kSide, x, y); }

TEST(DeclinationRotateTest, EveryRingTurnsItsOwnWay) {
    // Holds the magnitudes, so duplicates collapse and the final size counts the distinct turns.
    std::set<double> turns;
    for (int32_t k = 0; k < 10; ++k) {
        // Ring k with a second argument of 0 gives the base turn; with 90 it is 90 / 40 = 2.25
        // times as large, for example 20 becomes 45.
        const double turn = DeclinationRingTurn(k, 0);
        EXPECT_EQ(turn > 0, k % 2 == 0) << "neighbours turn opposite ways: " << k;
        EXPECT_GE(std::abs(turn), 14.0) << k;
        EXPECT_LE(std::abs(turn), 40.0) << k;
        EXPECT_DOUBLE_EQ(DeclinationRingTurn(k, 90), turn * 90 / 40) << k;
        turns.insert(std::abs(turn));
    }
    EXPECT_EQ(turns.size(), 10u) << "no two rings alike";
}

TEST(DeclinationRotateTest, CutsGroovesBetweenTheRings) {
    ImageEngine engine;
    DeclinationRotate(engine, 5, 0);
    // The first argument is stored as given, and the step is flagged as having independent lines.
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 5);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    // On white, only the grooves show: two rings reach to the corners 14.1
    // pixels away, so the cut lies 7.07 pixels out; sources past the sides
    // are mirrored back, so nothing turns see-through.
    const DibPtr white = testing::pictureOf(kSide, kSide, {});
    // Every pixel becomes opaque white, so any darkening can only come from a groove.
    for (uint32_t& pixel : std::span(white->pixels.get(), white->pixelCount())) pixel = 0xFFFFFFFFu;
    const std::vector<uint32_t> out = runRecorded(engine, *white, [](ImageEngine& e) {
        UseAlpha(e);
        DeclinationRotate(e, 2, 0);
    });
    // The centre, a point 3 pixels out and the mirrored corner all stay white, being away from the
    // cut.
    EXPECT_EQ(at(out, 10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(at(out, 13, 10), 0xFFFFFFFFu);
    EXPECT_EQ(at(out, 0, 0), 0xFFFFFFFFu);
    // (17, 10) is 7 pixels out and (5, 15) is sqrt(50) = 7.07 out, both on the cut, so the low
    // byte drops below 200.
    EXPECT_LT(at(out, 17, 10) & 0xFF, 200u);
    EXPECT_LT(at(out, 5, 15) & 0xFF, 200u);
    for (const uint32_t pixel : out) EXPECT_EQ(pixel >> 24, 0xFFu);
}

TEST(DeclinationRotateTest, KeepsTheCentreAndRunsInBands) {
    ImageEngine engine;
    const DibPtr mirrored = testing::mirroredPicture(kSide, kSide);
    const std::vector<uint32_t> out =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { DeclinationRotate(e, 3, 0); });
    // The centre lies on every ring's axis, so it reads itself.
    EXPECT_EQ(at(out, 10, 10), mirrored->row(10)[10]);
    EXPECT_TRUE(testing::turnsIntoItself(out, kSide)) << "rings turn about the centre";
    EXPECT_NE(out, pixelsOf(*mirrored));
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { DeclinationRotate(e, 5, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DeclinationRotate(e, 10, 0); }));
    // Zero rings with a turn of -720, and 100000 rings, must still run.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DeclinationRotate(e, 0, -720); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DeclinationRotate(e, 100000, 1); }));
}

}  // namespace
}  // namespace kestrova
