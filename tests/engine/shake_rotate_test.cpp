#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/StrabismusBlur.h"
#include "engine/primitives/motion/ShakeRotate.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class ShakeRotateTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(ShakeRotateTest, RecordsOneIndependentStepOfThreeArguments) {
    ShakeRotate(engine, 5, -1, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 5);
    EXPECT_EQ(record.arguments[1], -1);
    EXPECT_EQ(record.arguments[2], 1);
    EXPECT_EQ(record.independentLines, 1);
}

// Distance 2,400 turns each sample a quarter turn further, where the cosines
// and sines are exact: the point two pixels right of the centre (5, 5) goes
// up, left, down and back, counter-clockwise on the screen; a negative
// distance goes the other way round.
TEST_F(ShakeRotateTest, SamplesTurnAboutTheDoubledCentre) {
    std::array<int32_t, 18> points{};
    ShakeRotatePoints(ShakeRotateTurnsOf(2400), 10, 10, 7, 5, points);
    EXPECT_EQ(points, (std::array<int32_t, 18>{7, 5, 5, 3, 3, 5, 5, 7, 7, 5, 5, 3, 3, 5, 5, 7, 7, 5}));
    ShakeRotatePoints(ShakeRotateTurnsOf(-2400), 10, 10, 7, 5, points);
    EXPECT_EQ(points, (std::array<int32_t, 18>{7, 5, 5, 7, 3, 5, 5, 3, 7, 5, 5, 7, 3, 5, 5, 3, 7, 5}));
    // A half-pixel centre (4.5, 4.5): the pixel (6, 4), 1.5 right of it and
    // 0.5 up, turns to (4.5 - 0.5, 4.5 - 1.5) = (4, 3), then to (3, 5).
    ShakeRotatePoints(ShakeRotateTurnsOf(2400), 9, 9, 6, 4, points);
    EXPECT_EQ(points[2], 4);
    EXPECT_EQ(points[3], 3);
    EXPECT_EQ(points[4], 3);
    EXPECT_EQ(points[5], 5);
}

TEST_F(ShakeRotateTest, TurnsGrowEvenlyToThirtyDegreesAtDistanceHundred) {
    const ShakeRotateTurns turns = ShakeRotateTurnsOf(100);
    EXPECT_EQ(turns.cosine[0], 65536);
    EXPECT_EQ(turns.sine[0], 0);
    EXPECT_EQ(turns.sine[4], 16962);    // sin 15 degrees halfway
    EXPECT_EQ(turns.cosine[8], 56756);  // cos 30 degrees
    EXPECT_EQ(turns.sine[8], 32768);    // sin 30 degrees
}

TEST_F(ShakeRotateTest, DistanceZeroGivesTheSourceBackAndTheCentreStays) {
    const DibPtr input = variedPicture(9, 9);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { ShakeRotate(e, 0, -1, 0); }), testing::pixelsOf(*input));
    // The middle of a 9 x 9 picture is the centre (4, 4): every turn of it is
    // itself, whatever the distance.
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { ShakeRotate(e, 100, -1, 0); });
    EXPECT_EQ(out[4 + 4 * 9], input->row(4)[4]);
    EXPECT_NE(out, testing::pixelsOf(*input));
}

// The samples that turn out of the picture read its edge pixels as pixels of
// the picture: a tinted shake of a flat grey leaves it grey in the corners
// too, where only some copies would otherwise count and tint them.
TEST_F(ShakeRotateTest, TintedShakeOfAFlatPictureKeepsItFlatIntoTheCorners) {
    DibPtr input = createDib32(31, 21, kDibNoFill);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(200, 200, 200);
    for (const int32_t distance : {50, 100, -100}) {
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { ShakeRotate(e, distance, 0, 0); }),
                  testing::pixelsOf(*input))
            << "distance " << distance;
    }
}

// It reads the source (or copy A), never the result of the steps before it.
TEST_F(ShakeRotateTest, ReadsTheSourceOrCopyANotThePreviousStep) {
    const DibPtr input = variedPicture(23, 17);
    const auto alone = runRecorded(engine, *input, [](ImageEngine& e) { ShakeRotate(e, 40, -1, 0); });
    const auto afterStep = runRecorded(engine, *input, [](ImageEngine& e) {
        StrabismusBlur(e, 4);
        ShakeRotate(e, 40, -1, 0);
    });
    const auto fromCopyA = runRecorded(engine, *input, [](ImageEngine& e) {
        KeepCopyA(e);
        StrabismusBlur(e, 4);
        ShakeRotate(e, 40, -1, 1);
    });
    EXPECT_EQ(afterStep, alone);
    EXPECT_EQ(fromCopyA, alone);
}

TEST_F(ShakeRotateTest, OneAndThreeThreadsGiveTheSameBytes) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { ShakeRotate(e, 50, 30, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// Arguments far outside the sliders' ranges are held or read harmlessly.
TEST_F(ShakeRotateTest, ExtremeArgumentsRunWithoutFaults) {
    const DibPtr input = variedPicture(5, 3);
    for (const int32_t v : {INT32_MIN, -1, INT32_MAX})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { ShakeRotate(e, v, v, v); }).size(), 15u) << v;
}

}  // namespace
}  // namespace kestrova
