/*
 * Exercises DiffusionTiles, which cuts the picture into square tiles and scatters them. With dose
 * 0 every tile stays in place, even when tiles are cut short at the edges. Scattering is replayed
 * with a clear and a red background, so the gaps it opens can be found and shown to take the
 * background colour. Same-seed replays, banded runs and tiny pictures are checked last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tile/DiffusionTiles.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

TEST(DiffusionTilesTest, DoseZeroLaysEveryTileInPlace) {
    ImageEngine engine;
    // The first argument holds the tile size, and the step is flagged as having independent lines.
    DiffusionTiles(engine, 32, 10);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 32);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(13, 9);  // tiles cut short at the right and bottom
    // Size 5 divides neither 13 nor 9, and 64 is larger than the whole picture.
    for (int32_t size : {1, 4, 5, 64})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { DiffusionTiles(e, size, 0); }), pixelsOf(*input))
            << size;
}

TEST(DiffusionTilesTest, ScatteredTilesOpenGapsThatShowTheBackground) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(48, 40);
    auto scatter = [&](int32_t background, int32_t seed) {
        return runRecorded(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, seed);
            UseAlpha(e);
            // A background of 0 skips the call, so -1 is the value used for a clear background.
            if (background) SetBackground(e, background);
            DiffusionTiles(e, 8, 40);
        });
    };
    const std::vector<uint32_t> clear = scatter(-1, 113 * 50);
    const std::vector<uint32_t> red = scatter(0xFF, 113 * 50);  // 0x00BBGGRR: red
    ASSERT_EQ(clear.size(), red.size());
    int32_t gaps = 0;
    for (size_t i = 0; i < clear.size(); ++i) {
        // A word of 0 in the clear run marks a gap; in the red run that pixel must be opaque red,
        // which reads 0xFFFF0000 as a pixel word. Every pixel outside a gap must match in both
        // runs.
        if (clear[i] == 0) {
            ++gaps;
            EXPECT_EQ(red[i], 0xFFFF0000u) << i;
        } else {
            EXPECT_EQ(red[i], clear[i]) << i;
        }
    }
    EXPECT_GT(gaps, 0);
    // Replaying the seed gives the same tiles, while the next seed moves them.
    EXPECT_EQ(scatter(-1, 113 * 50), clear);
    EXPECT_NE(scatter(-1, 113 * 51), clear);
}

TEST(DiffusionTilesTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        SetSeed(e, 113 * 50);
        SetBackground(e, -1);
        DiffusionTiles(e, 16, 30);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DiffusionTiles(e, 8, 100); }));
    // Tile size 0 and a negative dose must still run.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DiffusionTiles(e, 0, -10); }));
}

}  // namespace
}  // namespace kestrova
