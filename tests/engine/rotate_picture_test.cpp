/*
 * Tests RotatePicture, whose angle is in tenths of a degree (900 is a quarter turn) and whose
 * second argument asks for shrinking. The fixture switches alpha on before recording, so pixels
 * with no source come out transparent. The tests cover the flags of the recorded step, exact
 * whole-pixel quarter and half turns, corners cut at an eighth of a turn, a picked direction
 * taking over from the angle, tiny pictures, and identical bytes on one and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/RotatePicture.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class RotatePictureRun : public ::testing::Test {
protected:
    ImageEngine engine;
    // UseAlpha comes before the step so that uncovered corners read as alpha 0, which the
    // eighth-turn test below checks.
    std::vector<uint32_t> rotate(const Dib& input, int32_t angle, int32_t shrink) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            RotatePicture(e, angle, shrink);
        });
    }
};

TEST_F(RotatePictureRun, RecordsWithoutTheRingAndRunsInBands) {
    // Only recorded: the step has no ring flag, does write back, and has independent lines.
    RotatePicture(engine, 450, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 450);
    EXPECT_EQ(record.arguments[1], 1);
    EXPECT_EQ(record.ringFlag, 0);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(RotatePictureRun, QuarterAndHalfTurnsMoveWholePixels) {
    // On a 5 x 5 picture the output pixel (x, y) reads the source pixel the
    // turn brings there: a quarter turn counter-clockwise takes the top right
    // corner to the top left one.
    const DibPtr input = coordinatePicture(5, 5);
    const std::vector<uint32_t> in = pixelsOf(*input);
    auto at = [&](int32_t x, int32_t y) { return in[size_t(x + 5 * y)]; };
    // Compares every output pixel with the source pixel that `sourceOf` maps it to, naming the
    // case in `fault` when one differs.
    auto check = [&](int32_t angle, int32_t shrink, auto sourceOf, const char* fault) {
        const std::vector<uint32_t> out = rotate(*input, angle, shrink);
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 5; ++x) {
                const auto [sx, sy] = sourceOf(x, y);
                EXPECT_EQ(out[size_t(x + 5 * y)], at(sx, sy)) << fault << " at " << x << "," << y;
            }
    };
    using Pair = std::pair<int32_t, int32_t>;
    check(0, 0, [](int32_t x, int32_t y) { return Pair{x, y}; }, "no turn is the picture itself");
    check(0, 1, [](int32_t x, int32_t y) { return Pair{x, y}; }, "no turn needs no shrinking");
    // Output (x, y) reads source (4 - y, x): output (0, 0) reads (4, 0), the top right corner.
    check(900, 0, [](int32_t x, int32_t y) { return Pair{4 - y, x}; }, "a quarter turn counter-clockwise");
    // A square turned a quarter still fills its frame, so shrinking changes nothing.
    check(900, 1, [](int32_t x, int32_t y) { return Pair{4 - y, x}; }, "a square turned a quarter fits");
    check(-900, 0, [](int32_t x, int32_t y) { return Pair{y, 4 - x}; }, "a quarter turn clockwise");
    // A half turn reads (4 - x, 4 - y) in either direction.
    check(1800, 0, [](int32_t x, int32_t y) { return Pair{4 - x, 4 - y}; }, "a half turn");
    check(-1800, 0, [](int32_t x, int32_t y) { return Pair{4 - x, 4 - y}; }, "a half turn the other way");
    check(3600, 0, [](int32_t x, int32_t y) { return Pair{x, y}; }, "a whole turn");
}

TEST_F(RotatePictureRun, HalfTurnOfAnOblongAndCutCorners) {
    const DibPtr input = coordinatePicture(7, 4);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // On the 7 x 4 oblong, output (x, y) reads source (6 - x, 3 - y).
    const std::vector<uint32_t> out = rotate(*input, 1800, 0);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(out[size_t(x + 7 * y)], in[size_t(6 - x + 7 * (3 - y))]);

    // An eighth of a turn: without shrinking the corners have nothing behind
    // them; shrunk, the middle row's ends reach the source corners.
    const DibPtr large = coordinatePicture(9, 9);
    // 450 is an eighth of a turn: without shrinking, the corner pixel reads from outside the
    // picture and comes out transparent.
    const std::vector<uint32_t> cut = rotate(*large, 450, 0);
    EXPECT_EQ(cut[0] >> 24, 0u) << "the corner reads 1.66 pixels above the picture";
    EXPECT_EQ(cut[4 + 9 * 4], pixelsOf(*large)[4 + 9 * 4]) << "the middle stays";
    const DibPtr square = coordinatePicture(5, 5);
    const std::vector<uint32_t> shrunk = rotate(*square, 450, 1);
    // Shrunk, output (0, 2) reads the source's top left pixel (0, 0).
    EXPECT_EQ(shrunk[0 + 5 * 2], pixelsOf(*square)[0]) << "the top left corner turns down to the middle row's left end";
    EXPECT_EQ(shrunk[2 + 5 * 2], pixelsOf(*square)[2 + 5 * 2]);
}

TEST_F(RotatePictureRun, PickedDirectionTurnsUp) {
    const DibPtr input = coordinatePicture(5, 5);
    // A direction to the left turns the picture a quarter clockwise, so that
    // the left side comes up.
    int32_t left[2] = {0, 5000};
    // A pick point takes over from the angle argument: angle 0 with `left` matches an explicit
    // -900.
    engine.pickPoint = left;
    const std::vector<uint32_t> picked = rotate(*input, 0, 0);
    // Cleared so that the next run turns by its angle argument again.
    engine.pickPoint = nullptr;
    EXPECT_EQ(picked, rotate(*input, -900, 0));
    int32_t up[2] = {5000, 0};
    engine.pickPoint = up;
    // With `up` picked, even angle 450 leaves the picture unchanged.
    EXPECT_EQ(rotate(*input, 450, 0), pixelsOf(*input)) << "up is already up";
    engine.pickPoint = nullptr;
}

TEST_F(RotatePictureRun, TinyPicturesAndBands) {
    const DibPtr one = coordinatePicture(1, 1);
    // A 1 x 1 picture comes out unchanged after a quarter turn with shrinking.
    EXPECT_EQ(rotate(*one, 900, 1), pixelsOf(*one));
    const DibPtr line = coordinatePicture(6, 1);
    // Two runs of the same step on the 6 x 1 line must agree.
    EXPECT_EQ(rotate(*line, 1800, 1), rotate(*line, 1800, 1));
    // A quarter turn keeps the output the size of the input, here 6 pixels.
    EXPECT_EQ(rotate(*line, 900, 1).size(), 6u);
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        // 337 is not a multiple of 900, so pixels fall between source pixels; the bands must still
        // match.
        RotatePicture(e, 337, 1);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
