/*
 * Exercises DeclinationExtend, which magnifies the picture about its centre by sector, through the
 * iterate fixture. The first test checks what the recorded step stores, then replays recordings on
 * small pictures and compares pixel words. The `extended` helper builds each recording the same
 * way: alpha on, the seed set, then the step, so runs differ only in the four arguments. The other
 * tests check that shadowing only darkens, and that banded and tiny-picture runs hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/iterate/DeclinationExtend.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

// Odd, so pixel (10, 10) is the exact centre and its index is 10 + 10 * 21 = 220.
constexpr int32_t kSide = 21;

// Records DeclinationExtend with alpha in use and the given seed.
auto extended(int32_t sector, int32_t dose, int32_t shadow, int32_t seed) {
    // Captures by value, because the recording is replayed after `extended` has returned.
    return [=](ImageEngine& e) {
        // Alpha has to be in use, or the see-through corners checked below could not show in the
        // top byte.
        UseAlpha(e);
        SetSeed(e, seed);
        DeclinationExtend(e, sector, dose, shadow);
    };
}

TEST(DeclinationExtendTest, StretchesEachSectorByItsOwnFactor) {
    ImageEngine engine;
    // Recorded straight into a bare engine, only to read back the stored step: the second argument
    // holds the dose, and the step is flagged as having independent lines.
    DeclinationExtend(engine, 50, 100, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 100);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr varied = testing::variedPicture(kSide, kSide);
    const std::vector<uint32_t> in = pixelsOf(*varied);
    EXPECT_EQ(runRecorded(engine, *varied, extended(50, 0, 1, 5650)), in) << "dose 0 stretches nothing";
    // One sector: the whole picture magnified about the centre alike in every
    // direction.
    const DibPtr mirrored = testing::mirroredPicture(kSide, kSide);
    // A sector of 360 spans the whole circle, so one factor applies in every direction.
    const std::vector<uint32_t> whole = runRecorded(engine, *mirrored, extended(360, 100, 1, 5650));
    EXPECT_EQ(whole[10 + 10 * kSide], mirrored->row(10)[10]);
    EXPECT_TRUE(testing::turnsIntoItself(whole, kSide));
    EXPECT_NE(whole, pixelsOf(*mirrored));
    // The factors come from the run's seed.
    const std::vector<uint32_t> sectors = runRecorded(engine, *varied, extended(40, 300, 0, 5650));
    EXPECT_NE(sectors, in);
    EXPECT_EQ(runRecorded(engine, *varied, extended(40, 300, 0, 5650)), sectors);
    // Only the seed differs from the run above, so a different result shows the seed picks the
    // factors.
    EXPECT_NE(runRecorded(engine, *varied, extended(40, 300, 0, 113)), sectors);
    // Shrunk sectors leave the corners see-through.
    const std::vector<uint32_t> shrunk = runRecorded(engine, *varied, extended(50, -100, 1, 5650));
    // The top byte is alpha: the corner (index 0) is fully see-through, while the centre (index
    // 220) stays opaque.
    EXPECT_EQ(shrunk[0] >> 24, 0u);
    EXPECT_EQ(shrunk[10 + 10 * kSide] >> 24, 0xFFu);
}

TEST(DeclinationExtendTest, HigherSectorsShadeTheirNeighbours) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(kSide, kSide);
    const std::vector<uint32_t> plain = runRecorded(engine, *varied, extended(45, 300, 0, 5650));
    const std::vector<uint32_t> shaded = runRecorded(engine, *varied, extended(45, 300, 1, 5650));
    int32_t darker = 0;
    // Both runs share seed and sector, so each pixel can be compared channel by channel; shading
    // may lower red, green or blue but never touches alpha.
    for (size_t i = 0; i < plain.size(); ++i) {
        for (int ch = 0; ch < 3; ++ch) EXPECT_LE(testing::channelOf(shaded[i], ch), testing::channelOf(plain[i], ch));
        EXPECT_EQ(shaded[i] >> 24, plain[i] >> 24);
        darker += shaded[i] != plain[i];
    }
    // More than 20 changed pixels, so the shadow is not limited to a stray pixel or two.
    EXPECT_GT(darker, 20);
}

TEST(DeclinationExtendTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, extended(50, 100, 1, 5650));
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // The tiny-picture checks include sector 0, negative doses, huge values and a negative seed.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, extended(10, 800, 1, 0)));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, extended(0, -100, 1, 11300)));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, extended(100000, 100000, 7, -1)));
}

}  // namespace
}  // namespace kestrova
