#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/StrabismusBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class StreakBlurTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(StreakBlurTest, RecordsOneIndependentStepOfFourArguments) {
    StreakBlur(engine, 16, -100, 15, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 16);
    EXPECT_EQ(record.arguments[1], -100);
    EXPECT_EQ(record.arguments[2], 15);
    EXPECT_EQ(record.arguments[3], 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(StreakBlurTest, TapsFollowADigitalLineAgainstTheTail) {
    struct Row {
        int32_t length;
        double degrees;
        std::vector<int32_t> points;  // the tail points the other way
    } rows[] = {
        {3, 0, {0, 0, 0, 1, 0, 2, 0, 3}},   // tail up: the taps lie below
        {3, 90, {0, 0, 1, 0, 2, 0, 3, 0}},  // tail left: the taps lie to the right
        {2, 180, {0, 0, 0, -1, 0, -2}},     // tail down
        {2, 270, {0, 0, -1, 0, -2, 0}},     // tail right
        {3, 45, {0, 0, 1, 1, 2, 2}},        // 3 * 0.707 rounds to 2 diagonal steps
        {4, 30, {0, 0, 1, 1, 1, 2, 2, 3}},  // vertical steps, 4 * 0.866 -> 3; across round(k * 0.577)
        {0, 123, {0, 0}},
        {5000, 0, {}},  // held at 1,000 pixels
    };
    for (const Row& r : rows) {
        const StreakTaps taps = StreakBlurTaps(r.length, r.degrees);
        if (r.points.empty()) {
            EXPECT_EQ(taps.count, 1001);
            EXPECT_EQ(taps.weightSum, 1001 * 1002 / 2);
            continue;
        }
        EXPECT_EQ(taps.points, r.points) << r.length << " at " << r.degrees;
        EXPECT_EQ(taps.weightSum, taps.count * (taps.count + 1) / 2);
    }
}

// A white point on black draws out into a tail that fades: weights 4, 3, 2,
// 1 of 10 at length 3, truncated: 102, 76, 51, 25 going up from the point,
// and nothing below it or beside it.
TEST_F(StreakBlurTest, APointDrawsOutIntoAFadingTail) {
    DibPtr input = createDib32(3, 8, kDibNoFill);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(0, 0, 0);
    input->row(5)[1] = opaque(255, 255, 255);
    for (const bool columnsFirst : {false, true}) {
        const auto out = runRecorded(engine, *input, [&](ImageEngine& e) {
            if (columnsFirst) SetColumnsFirst(e);
            StreakBlur(e, 3, -100, 0, 0);
        });
        std::vector<uint32_t> expected(input->pixelCount(), opaque(0, 0, 0));
        const int32_t tail[4] = {102, 76, 51, 25};
        for (int32_t k = 0; k < 4; ++k) expected[size_t(1 + (5 - k) * 3)] = opaque(tail[k], tail[k], tail[k]);
        EXPECT_EQ(out, expected) << (columnsFirst ? "columns" : "rows");
    }
}

TEST_F(StreakBlurTest, AmountMixesOrSharpensAgainstTheStreak) {
    // Streak of 200 then 100 with weights 2 and 1: (400 + 100) / 3 = 166.
    const PixelRecord samples[2] = {{200, 200, 200, 255, 0, 1, {0, 0}}, {100, 100, 100, 255, 0, 1, {0, 0}}};
    const PixelRecord own{100, 0, 255, 77, 0, 1, {9, 9}};
    struct Row {
        int32_t amount;
        uint8_t blue, green, red;
    } rows[] = {
        {-100, 166, 166, 166},  // the plain streak
        {-50, 133, 83, 210},    // t = 128: (128 * own + 128 * 166) >> 8
        {0, 100, 0, 255},       // nothing
        {100, 34, 0, 255},      // 100 + ((100 - 166) * 256 >> 8); 0 - 166 clamps to 0; 255 + 89 clamps
        {-300, 166, 166, 166},  // held at -100
    };
    for (const Row& r : rows) {
        const PixelRecord out = StreakBlurMix(samples, 3, r.amount, own);
        EXPECT_EQ(out.blue, r.blue) << r.amount;
        EXPECT_EQ(out.green, r.green) << r.amount;
        EXPECT_EQ(out.red, r.red) << r.amount;
        EXPECT_EQ(out.alpha, 77);
        EXPECT_EQ(out.spare[0], 9);
        EXPECT_EQ(out.luma, lumaOf(out));
    }
}

// A picked point sets the direction: a point straight above the middle gives
// tails that point up whatever the angle says.
TEST_F(StreakBlurTest, APickedPointTurnsTheTailsTowardsIt) {
    const DibPtr input = variedPicture(15, 11);
    const auto up = runRecorded(engine, *input, [](ImageEngine& e) { StreakBlur(e, 5, -100, 0, 0); });
    const int32_t above[2] = {5000, 0};
    engine.pickPoint = above;
    const auto picked = runRecorded(engine, *input, [](ImageEngine& e) { StreakBlur(e, 5, -100, 90, 0); });
    engine.pickPoint = nullptr;
    const auto sideways = runRecorded(engine, *input, [](ImageEngine& e) { StreakBlur(e, 5, -100, 90, 0); });
    EXPECT_EQ(picked, up);
    EXPECT_NE(sideways, up);
}

// The streak reads the picture as the step found it (not lines it already
// wrote), or copy A with from copy A = 1.
TEST_F(StreakBlurTest, ReadsTheStepInputAsItWasOrCopyA) {
    const DibPtr input = variedPicture(13, 19);
    engine.threads = 1;
    const auto alone = runRecorded(engine, *input, [](ImageEngine& e) { StreakBlur(e, 9, -100, 0, 0); });
    const auto fromCopyA = runRecorded(engine, *input, [](ImageEngine& e) {
        KeepCopyA(e);
        StrabismusBlur(e, 3);
        StreakBlur(e, 9, -100, 0, 1);
    });
    EXPECT_EQ(fromCopyA, alone);
    // Reference for one thread reading its own input: every pixel the
    // weighted mean of the pixel and the eight below it, clamped at the edge.
    std::vector<uint32_t> expected(input->pixelCount());
    for (int32_t y = 0; y < input->height; ++y)
        for (int32_t x = 0; x < input->width; ++x) {
            int32_t sum[3] = {0, 0, 0};
            for (int32_t k = 0; k < 10; ++k)
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += (10 - k) * testing::channelOf(input->row(std::min(y + k, input->height - 1))[x], ch);
            expected[size_t(x + y * input->width)] =
                0xFF000000u | uint32_t(sum[2] / 55) << 16 | uint32_t(sum[1] / 55) << 8 | uint32_t(sum[0] / 55);
        }
    EXPECT_EQ(alone, expected);
}

TEST_F(StreakBlurTest, LengthZeroAndTinyPicturesGiveThePictureBack) {
    struct Row {
        int32_t width, height, length, angle;
    } rows[] = {{7, 5, 0, 30}, {1, 1, 100, 0}, {1, 9, 64, 90}, {9, 1, 64, 0}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { StreakBlur(e, r.length, -100, r.angle, 0); }),
                  testing::pixelsOf(*input))
            << r.width << "x" << r.height << " length " << r.length;
    }
}

TEST_F(StreakBlurTest, OneAndThreeThreadsGiveTheSameBytes) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { StreakBlur(e, 12, -80, 30, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// Arguments far outside the sliders' ranges are held or read harmlessly.
TEST_F(StreakBlurTest, ExtremeArgumentsRunWithoutFaults) {
    const DibPtr input = variedPicture(5, 3);
    for (const int32_t v : {INT32_MIN, -1, INT32_MAX})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { StreakBlur(e, v, v, v, v); }).size(), 15u) << v;
}

}  // namespace
}  // namespace kestrova
