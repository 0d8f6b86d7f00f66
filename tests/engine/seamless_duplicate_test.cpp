/*
 * Tests seamless tile duplication in two layers. SeamlessTileSource maps a position in a tile to a
 * primary source coordinate, a partner coordinate and a partner weight, and exact rows pin those
 * values down. SeamlessDuplicate is then run through the recording fixture to check its step
 * record, its four-tile repetition, which axis each direction blends, and that thread count and
 * tiny pictures do not change the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/primitives/tile/SeamlessDuplicate.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

// Each row gives a position, an axis length and a band. With no band the tile reads the picture at
// step 2 around pixel centres, (at + 0.5) * 2 - 0.5, so position 3 reads 6.5. A band of 2 shrinks
// the step to (8 - 2) / 4 = 1.5, giving 3.5 * 1.5 - 0.5 = 4.75. Position 4 wraps back to the first
// tile's 0.5.
TEST(SeamlessDuplicateTest, TheTileFadesFromWhatLiesPastItsEndIntoItsStart) {
    struct Row {
        int32_t at, length;
        double band;
        SeamlessSource source;
        const char* what;
    } rows[] = {
        {0, 8, 0, {0.5, 0.5, 0}, "no band: the half-size picture, two source pixels per pixel"},
        {4, 8, 0, {0.5, 0.5, 0}, "the second tile repeats the first"},
        {3, 8, 0, {6.5, 6.5, 0}, "the tile's last pixel"},
        {0, 8, 4, {0, 4, 224}, "a band of half: the start is mostly what lies past the tile's end"},
        {1, 8, 4, {1, 5, 160}, "fading"},
        {3, 8, 4, {3, 7, 32}, "the band's end: mostly the tile's own pixels"},
        {3, 8, 2, {4.75, 4.75, 0}, "past the band the tile's own pixels"},
        {0, 1, 4, {0, 0, 0}, "a one-pixel axis"},
    };
    for (const Row& r : rows) {
        const SeamlessSource s = SeamlessTileSource(r.at, r.length, r.band);
        EXPECT_DOUBLE_EQ(s.primary, r.source.primary) << r.what;
        EXPECT_DOUBLE_EQ(s.partner, r.source.partner) << r.what;
        // Inside a band of 4 the partner lies length - band = 4 source pixels past the primary,
        // and its weight falls by 64 per pixel, from 224 down to 32.
        EXPECT_EQ(s.partnerWeight, r.source.partnerWeight) << r.what;
    }
    // Across the seam the reads run on: the tile's last read and the next
    // tile's first (mostly its partner) lie one step apart.
    const int32_t length = 400;
    const double band = 120;
    const SeamlessSource last = SeamlessTileSource(length / 2 - 1, length, band);
    const SeamlessSource first = SeamlessTileSource(length / 2, length, band);
    // With length 400 and band 120 the step is 280 / 200 = 1.4. The last pixel reads 199.5 * 1.4 -
    // 0.5 = 278.8, and the next tile's partner, 0.2 + 280, lies 1.4 further on.
    const double step = (length - band) / (length / 2.0);
    EXPECT_NEAR(first.partner - last.primary, step, 1e-9);
    EXPECT_GT(first.partnerWeight, 250);
}

TEST(SeamlessDuplicateTest, FourTilesAndTheDirectionPicksTheSeamlessAxis) {
    ImageEngine engine;
    SeamlessDuplicate(engine, 4, 2);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 2);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(12, 8);
    for (int32_t direction : {0, 1, 2}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { SeamlessDuplicate(e, 6, direction); });
        ASSERT_EQ(out.size(), 96u);
        // Four half-size tiles make the output repeat with a shift of half the width and half the
        // height, 6 and 4 here, for every direction.
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 12; ++x)
                EXPECT_EQ(out[size_t(x + 12 * y)], out[size_t((x + 6) % 12 + 12 * ((y + 4) % 8))]) << direction;
    }
    // A picture that changes only from column to column: blending rows
    // changes nothing, so the vertical direction lays it as opacity 0 does.
    DibPtr columns = testing::variedPicture(12, 8);
    for (int32_t y = 1; y < 8; ++y)
        for (int32_t x = 0; x < 12; ++x) columns->row(y)[x] = columns->row(0)[x];
    const std::vector<uint32_t> plain =
        runRecorded(engine, *columns, [](ImageEngine& e) { SeamlessDuplicate(e, 0, 0); });
    EXPECT_EQ(runRecorded(engine, *columns, [](ImageEngine& e) { SeamlessDuplicate(e, 6, 2); }), plain);
    EXPECT_NE(runRecorded(engine, *columns, [](ImageEngine& e) { SeamlessDuplicate(e, 6, 1); }), plain);
}

TEST(SeamlessDuplicateTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { SeamlessDuplicate(e, 3, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { SeamlessDuplicate(e, 10, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { SeamlessDuplicate(e, -1, 7); }));
}

}  // namespace
}  // namespace kestrova
