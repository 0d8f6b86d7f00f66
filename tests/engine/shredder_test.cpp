/*
 * Checks the Shredder step by running it through the recording harness and comparing the output
 * pixels with the input. Most tests use shred, which stacks four seeded layers over a transparent
 * background. The others check the recorded arguments, that an opaque picture covers a layer, and
 * that the step gives equal bytes on one and three threads and still runs on tiny pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tear/Shredder.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

// Four layers of strips over a transparent background.
std::vector<uint32_t> shred(ImageEngine& engine, const Dib& input, int32_t interval, int32_t strength, int32_t seed) {
    // Layer k uses seed + 113 * k. Seed 113 gives layers 226, 339, 452 and 565, and seed 226 gives
    // 339 to 678, so the two runs share three of their four layer seeds.
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        SetFixedOrientation(e);
        SetBackground(e, -1);
        for (int32_t k = 1; k <= 4; ++k) Shredder(e, interval, strength, seed + 113 * k);
    });
}

TEST(ShredderTest, WithoutStrengthTheStripsAreCutInPlace) {
    ImageEngine engine;
    Shredder(engine, 6, 20, 339);
    // The seed is recorded as it was passed, 339 here, as the third argument.
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 339);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(256, 128);
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> out = shred(engine, *input, 8, 0, 113);
    size_t kept = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        // Strength 0 moves nothing, so each pixel is either its input or 0 where no layer's strip
        // covers it.
        EXPECT_TRUE(out[i] == in[i] || out[i] == 0u) << i;
        kept += out[i] == in[i];
    }
    EXPECT_GT(kept, in.size() * 8 / 10) << "most strips are in some layer";
    EXPECT_LT(kept, in.size()) << "the cuts leave gaps";
}

TEST(ShredderTest, StrengthMovesTheStripsAndTheSeedChoosesHow) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(64, 48);
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> a = shred(engine, *input, 6, 100, 113);
    const std::vector<uint32_t> b = shred(engine, *input, 6, 100, 226);
    EXPECT_NE(a, b);
    // The same seed repeats the same bytes.
    EXPECT_EQ(a, shred(engine, *input, 6, 100, 113));
    size_t moved = 0, transparent = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        moved += a[i] != in[i];
        // The top byte is alpha, and zero counts as transparent.
        transparent += (a[i] >> 24) == 0;
    }
    EXPECT_GT(moved, in.size() / 2);
    EXPECT_GT(transparent, 0u);
    EXPECT_LT(transparent, in.size() / 2);
}

TEST(ShredderTest, ALayerLiesUnderWhatIsThere) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(40, 24);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        Shredder(e, 8, 100, 113);
    });
    EXPECT_EQ(out, pixelsOf(*input)) << "an opaque picture hides the strips under it";
}

TEST(ShredderTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        UseAlpha(e);
        SetBackground(e, -1);
        Shredder(e, 6, 60, 113);
        Shredder(e, 6, 60, 226);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Shredder(e, 4, 100, 5); }));
    // An interval of 0 and a negative seed must still run on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { Shredder(e, 0, 1000, -7); }));
}

}  // namespace
}  // namespace kestrova
