/*
 * Tests Fluctuate, which moves each row sideways by an amount FluctuateRows computes, and
 * FluctuateRows itself. The first test bounds the moves; the second checks identity at strength
 * zero, that the step reads the earlier step's output, that rows of one colour sway into
 * themselves, and that one and three threads agree with columns first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/primitives/geometry/Fluctuate.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(FluctuateTest, RowMovesStayWithinTheirStrength) {
    struct Row {
        int32_t width, height, waveforms, strength;
    } rows[] = {{200, 50, 4, 50}, {200, 50, 1, 100}, {40, 300, 8, 100}, {40, 30, 0, 100}, {40, 30, 99, 1000}};
    for (const Row& r : rows) {
        const std::vector<int32_t> moves = FluctuateRows(r.width, r.height, r.waveforms, r.strength);
        ASSERT_EQ(moves.size(), size_t(r.height));
        // Moves are in 1/10,000 pixel and strength counts only up to 100: width 200 at strength 50
        // allows 50 * 200 * 5 = 50,000, five pixels, a twentieth of the width at half strength.
        const int32_t most = std::min(r.strength, 100) * r.width * 5;  // percent x width / 20 in 1/10,000
        bool moved = false;
        for (const int32_t m : moves) {
            EXPECT_LE(std::abs(m), most) << r.waveforms << " " << r.strength;
            moved |= m != 0;
        }
        // Every row set, including zero waveforms and strength 1000, must move at least one row.
        EXPECT_TRUE(moved);
    }
    // Strength 0 leaves every row in place, and a height of 0 gives no rows.
    for (const int32_t m : FluctuateRows(200, 50, 4, 0)) EXPECT_EQ(m, 0);
    EXPECT_TRUE(FluctuateRows(10, 0, 4, 50).empty());
}

TEST(FluctuateTest, SwaysWhatTheEarlierStepsLeftAndRunsInBands) {
    ImageEngine engine;
    Fluctuate(engine, 4, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 6);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { Fluctuate(e, 4, 0); }), pixelsOf(*input));
    // Without a sway the step shows the earlier step's picture, not the source.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { PixelShift(e, 2, 1); Fluctuate(e, 4, 0); }),
              runRecorded(engine, *input, [](ImageEngine& e) { PixelShift(e, 2, 1); }));
    // A picture alike along its rows sways into itself, wherever it reads.
    const DibPtr rowsAlike = testing::variedPicture(1, 12);
    DibPtr wide = createDib32(15, 12, kDibNoFill);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 15; ++x) wide->row(y)[x] = rowsAlike->row(y)[0];
    std::vector<uint32_t> out = runRecorded(engine, *wide, [](ImageEngine& e) { UseSourceAlpha(e); Fluctuate(e, 8, 100); });
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i] & 0xFFFFFF, wide->pixels[i] & 0xFFFFFF) << i;

    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        SetColumnsFirst(e);
        Fluctuate(e, 4, 50);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
