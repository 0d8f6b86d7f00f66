/*
 * Tests the frost-crystal pattern through small helpers. plainPicture fills a picture with one
 * word; frost seeds the engine and runs the step with the second argument fixed at 8 and the last
 * at 0; frostPixels counts pixels whose green is below 128. The tests check the recorded
 * arguments, that light needles are the negative of dark ones, and that drawing over a ground of
 * the matching colour equals the plain style. They also check how density, seed and the last
 * argument change the output, then threads and tiny pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/pattern/FrostCrystals.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

DibPtr plainPicture(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = testing::pictureOf(width, height, {});
    // Every pixel is overwritten with word, so pictureOf's own contents play no part.
    for (int32_t i = 0; i < width * height; ++i) dib->pixels[i] = word;
    return dib;
}

std::vector<uint32_t> frost(ImageEngine& engine, const Dib& input, int32_t seed, int32_t mode, int32_t size,
                            int32_t density) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        // The seed is set inside the same recorded run as the step, so equal seeds give equal
        // crystals.
        SetSeed(e, seed);
        FrostCrystals(e, mode, 8, size, density, 0);
    });
}

int32_t frostPixels(const std::vector<uint32_t>& pixels) {
    int32_t count = 0;
    // Green below 128 counts as frosted; in the dark style on white that is a needle.
    for (uint32_t p : pixels) count += channelOf(p, 1) < 128;
    return count;
}

TEST(FrostCrystalsTest, RecordsItsFiveArguments) {
    ImageEngine engine;
    FrostCrystals(engine, 1, 8, 15, 40, 55);
    const StepRecord& record = engine.run.steps.records[0];
    const int32_t expected[] = {1, 8, 15, 40, 55};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(record.arguments[i], expected[i]) << i;
    // independentLines is 1.
    EXPECT_EQ(record.independentLines, 1);
}

// Dark needles on white and light needles on black are one picture and its
// negative; laid over a picture of the ground's colour they are the same.
TEST(FrostCrystalsTest, GroundsAndNegatives) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(90, 70);
    const DibPtr white = plainPicture(90, 70, testing::opaque(255, 255, 255));
    const DibPtr black = plainPicture(90, 70, testing::opaque(0, 0, 0));
    const std::vector<uint32_t> dark = frost(engine, *varied, 77, 0, 10, 0);
    const std::vector<uint32_t> light = frost(engine, *varied, 77, kFrostLight, 10, 0);
    for (size_t i = 0; i < dark.size(); ++i) {
        // Green from the dark and light styles adds up to 255 at every pixel, and the dark style
        // has red equal to blue.
        EXPECT_EQ(channelOf(dark[i], 1) + channelOf(light[i], 1), 255) << i;
        EXPECT_EQ(channelOf(dark[i], 0), channelOf(dark[i], 2)) << i;
    }
    // On white, drawing over the input equals the plain dark style; on black, the same holds for
    // light.
    EXPECT_EQ(frost(engine, *white, 77, kFrostOverInput, 10, 0), frost(engine, *white, 77, 0, 10, 0));
    EXPECT_EQ(frost(engine, *black, 77, kFrostOverInput | kFrostLight, 10, 0), frost(engine, *black, 77, kFrostLight, 10, 0));
    // Part of the pane frosts, not all of it.
    const int32_t frosted = frostPixels(dark);
    // The frosted count must lie between 126 and 3150, that is 2 % and 50 % of the 6300 pixels.
    EXPECT_GT(frosted, 90 * 70 / 50);
    EXPECT_LT(frosted, 90 * 70 / 2);
}

// The needles branch (the side needles turn with the branch angle), and
// more seeds frost more of the pane; the seed decides the crystals.
TEST(FrostCrystalsTest, BranchesDensityAndSeed) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(120, 90);
    const int32_t sparse = frostPixels(frost(engine, *input, 5, 0, 12, 40));
    const int32_t dense = frostPixels(frost(engine, *input, 5, 0, 12, 300));
    EXPECT_GT(dense, sparse);
    // The same seed gives the same bytes; seed 6 gives different ones.
    EXPECT_EQ(frost(engine, *input, 5, 0, 12, 0), frost(engine, *input, 5, 0, 12, 0));
    EXPECT_NE(frost(engine, *input, 5, 0, 12, 0), frost(engine, *input, 6, 0, 12, 0));
    // Only side needles turn with the branch angle.
    auto angled = [&](int32_t angle) {
        return runRecorded(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, 5);
            FrostCrystals(e, 0, 8, 12, 0, angle);
        });
    };
    // Angles 30 and 60 differ, while 0 and 60 give the same bytes.
    EXPECT_NE(angled(30), angled(60));
    EXPECT_EQ(angled(0), angled(60));
}

TEST(FrostCrystalsTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        SetSeed(e, 113 * 50);
        FrostCrystals(e, 0, 8, 15, 0, 0);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // Both large and negative arguments must still run on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FrostCrystals(e, 3, 12, 100, 1000, 89); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FrostCrystals(e, -1, -4, -7, -9, -30); }));
}

}  // namespace
}  // namespace kestrova
