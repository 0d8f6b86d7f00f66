/*
 * Checks that CentreAxisShift rolls the picture cyclically: each output pixel reads the input at
 * its coordinates plus a roll, wrapped modulo width and height. A table gives the shift arguments,
 * an optional picked point and the expected roll, and every pixel of a 10 x 8 coordinate picture
 * is compared for each row. The second test checks the recorded arguments and flags, extreme
 * shifts on one pixel, and equal bytes on one and three threads with a point picked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/CentreAxisShift.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(CentreAxisShiftTest, RollsThePictureRoundSoTheCentreComesToTheMiddle) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(10, 8);
    const std::vector<uint32_t> in = pixelsOf(*input);
    struct Row {
        int32_t dx, dy;
        int32_t pickX, pickY;  // -1: no point picked
        int32_t rollX, rollY;  // output (x, y) reads ((x + rollX) mod 10, (y + rollY) mod 8)
        const char* fault;
    } rows[] = {
        {0, 0, -1, -1, 0, 0, "no point, no shift: the picture itself"},
        {50, 0, -1, -1, 5, 0, "half the width to the right"},
        {-25, 50, -1, -1, 2, 4, "a quarter to the left (2.5 pixels truncated), half down"},
        {100, -100, -1, -1, 0, 0, "a whole picture round is no move"},
        {0, 0, 2000, 2500, 7, 6, "the picked point (2, 2) comes to (5, 4): the middle 4.5, 3.5 rounded"},
        {10, 0, 2000, 2500, 6, 6, "and a tenth further right"},
        {0, 0, 9999, 9999, 4, 3, "the last pixel comes to the middle"},
    };
    for (const Row& r : rows) {
        // pick is only read inside this iteration's runRecorded, before the next row replaces it.
        int32_t pick[2] = {r.pickX, r.pickY};
        engine.pickPoint = r.pickX >= 0 ? pick : nullptr;
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [&](ImageEngine& e) { CentreAxisShift(e, r.dx, r.dy); });
        // Worked case dx 50: rollX is 5, so output (0, y) reads input (5, y) and output (7, y)
        // wraps to input (2, y).
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 10; ++x)
                EXPECT_EQ(out[size_t(x + 10 * y)], in[size_t((x + r.rollX) % 10 + 10 * ((y + r.rollY) % 8))])
                    << r.fault << " at " << x << "," << y;
    }
    engine.pickPoint = nullptr;
}

TEST(CentreAxisShiftTest, RecordsAndRunsInBandsOnAnyShape) {
    ImageEngine engine;
    CentreAxisShift(engine, 3, -4);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 3);
    EXPECT_EQ(record.arguments[1], -4);
    EXPECT_EQ(record.ringFlag, 0);
    EXPECT_EQ(record.independentLines, 1);

    const DibPtr one = coordinatePicture(1, 1);
    // On a 1 x 1 picture any roll wraps to the pixel itself, even with shifts near the int32_t
    // limits.
    EXPECT_EQ(runRecorded(engine, *one, [](ImageEngine& e) { CentreAxisShift(e, 2'000'000'000, -2'000'000'000); }),
              pixelsOf(*one));
    const DibPtr input = testing::variedPicture(97, 61);
    int32_t pick[2] = {1234, 8765};
    engine.pickPoint = pick;
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { CentreAxisShift(e, 13, 7); });
    engine.pickPoint = nullptr;
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // With a point picked and a shift of 13, 7, the output must differ from the input.
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
