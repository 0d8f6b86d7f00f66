/*
 * Checks WindowMean against a plain reference mean. It covers the recorded arguments, the window
 * over rows or columns with pixels outside the picture left out of the count, and banded runs on
 * three threads. It also covers the two sharpening modes that push a pixel away from its mean: one
 * works per channel, the other splits luma from colour. The last test drives WindowMeanLine
 * directly with hand-built column sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/WindowMean.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runRecorded;
using testing::variedPicture;
using testing::windowMeanReference;

class WindowMeanTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

// The first argument is stored limited to 8, while INT32_MIN in the third slot is kept as given.
TEST_F(WindowMeanTest, RecordsFourArgumentsWithTheRadiusLimitedToEight) {
    WindowMean(engine, 12, -100, INT32_MIN, 3);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 8);
    EXPECT_EQ(record.arguments[2], INT32_MIN);
    EXPECT_EQ(record.arguments[3], 3);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
}

TEST_F(WindowMeanTest, PlainMeanCountsOnlyPixelsInsideThePicture) {
    // A corner pixel averages 4 pixels at radius 1; radius 8 acts as 7.
    struct Row {
        int32_t width, height, radius, reach;
        bool columnsFirst;
    } rows[] = {
        {4, 3, 1, 1, false}, {4, 3, 1, 1, true}, {5, 4, 2, 2, false},
        {6, 12, 2, 2, false}, {6, 12, 3, 3, true},  // the column sums move over many lines
        {9, 17, 8, 7, false},
    };
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input,
                              [&](ImageEngine& e) {
                                  if (r.columnsFirst) SetColumnsFirst(e);
                                  // Weight -100 with INT32_MIN as the second weight gives the
                                  // plain mean, the same setting LineArithmeticOnThreePixels
                                  // checks by hand.
                                  WindowMean(e, r.radius, -100, INT32_MIN, 0);
                              }),
                  windowMeanReference(*input, r.reach, r.reach))
            << r.width << "x" << r.height << " radius " << r.radius;
    }
}

// On three threads each band sums its window afresh from the LineRing.
TEST_F(WindowMeanTest, BandsOnSeveralThreadsMatchTheMean) {
    engine.threads = 3;
    const DibPtr input = variedPicture(29, 61);
    for (const bool columns : {false, true}) {
        // Radius 8 is compared with a reach of 7, the same limit the single-thread test shows.
        for (const int32_t radius : {1, 5, 8}) {
            EXPECT_EQ(runRecorded(engine, *input,
                                  [&](ImageEngine& e) {
                                      if (columns) SetColumnsFirst(e);
                                      WindowMean(e, radius, -100, INT32_MIN, 0);
                                  }),
                      windowMeanReference(*input, std::min(radius, 7), std::min(radius, 7)))
                << "radius " << radius << (columns ? " by columns" : " by rows");
        }
    }
}

// Dead zone 255 swallows every channel difference, so with weights 100 and 100 nothing is added at
// radius 1 or 3.
TEST_F(WindowMeanTest, DeadZoneAsWideAsTheRangeLeavesThePictureUnchanged) {
    const DibPtr input = variedPicture(5, 4);
    for (int32_t radius : {1, 3})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { WindowMean(e, radius, 100, 100, 255); }),
                  testing::pixelsOf(*input));
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { WindowMean(e, 0, -100, INT32_MIN, 0); }),
              testing::pixelsOf(*input));  // radius 0 copies
}

TEST_F(WindowMeanTest, ChannelModeSharpensBeyondTheDeadZone) {
    const DibPtr input = variedPicture(4, 3);
    const std::vector<uint32_t> mean = windowMeanReference(*input, 1, 1);
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { WindowMean(e, 1, 50, INT32_MIN, 10); });
    for (size_t i = 0; i < out.size(); ++i)
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t in = channelOf(input->pixels[i], ch), k = in - channelOf(mean[i], ch);
            // s is the difference from the mean with 10 taken off toward zero, and weight 50 shows
            // up here as 128 / 256 of it. For in 100 and mean 70: k = 30, s = 20, and out = 100 +
            // 10 = 110.
            const int32_t s = k >= 10 ? k - 10 : (k <= -10 ? k + 10 : 0);
            EXPECT_EQ(channelOf(out[i], ch), std::clamp(in + ((128 * s) >> 8), 0, 255)) << i << " " << ch;
        }
}

TEST_F(WindowMeanTest, LumaAndColourModeTreatsLumaAndColourApart) {
    // Weight 1 -100: the luma becomes the mean's; weight 2 50: the colour parts
    // (channel - luma) are pushed from the mean's by half their difference.
    const DibPtr input = variedPicture(4, 3);
    const std::vector<uint32_t> mean = windowMeanReference(*input, 1, 1);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { WindowMean(e, 1, -100, 50, 0); });
    for (size_t i = 0; i < out.size(); ++i) {
        int32_t v[3], m[3];
        for (int ch = 0; ch < 3; ++ch) v[ch] = channelOf(input->pixels[i], ch), m[ch] = channelOf(mean[i], ch);
        // Luma uses per-thousand weights 299, 587 and 114 on channels 2, 1 and 0, that is red,
        // green and blue.
        const int32_t Y = (v[2] * 299 + v[1] * 587 + v[0] * 114) / 1000, L = (m[2] * 299 + m[1] * 587 + m[0] * 114) / 1000;
        // Weight -100 drops the pixel's own luma (factor 0) and takes the mean's luma whole (256 /
        // 256).
        const int32_t luma = (Y * 0 + 256 * L) >> 8;
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t c = v[ch] - Y, cm = m[ch] - L;
            EXPECT_EQ(channelOf(out[i], ch), std::clamp(luma + c + ((128 * (c - cm)) >> 8), 0, 255)) << i;
        }
    }
}

TEST_F(WindowMeanTest, LineArithmeticOnThreePixels) {
    // Columns of one pixel each: blue 0, 90, 30 -> window means 45, 40, 60.
    const PixelRecord in[3] = {{0, 0, 0, 7}, {90, 0, 0, 7}, {30, 0, 0, 7}};
    // Positions -1 .. 3, and one zero column the last move of the window reads.
    const ColumnSum columns[6] = {{}, {0, 0, 0, 1}, {90, 0, 0, 1}, {30, 0, 0, 1}, {}, {}};
    std::array<int16_t, 513> deadZone;
    // Dead zone 0 lets every difference through, so the second call sharpens as in + (in - mean)
    // with nothing taken off.
    BuildDeadZone(deadZone, 0);
    PixelRecord out[3];
    // Each ColumnSum holds a blue total first and a pixel count last. The empty sums at -1 and 3
    // count 0, so the edges average fewer pixels: (0 + 90) / 2 = 45, (0 + 90 + 30) / 3 = 40 and
    // (90 + 30) / 2 = 60.
    WindowMeanLine(in, columns, 1, WindowMeanSettings(-100, INT32_MIN, deadZone), out);
    EXPECT_EQ(out[0].blue, 45);  // two pixels: the neighbour at -1 is outside
    EXPECT_EQ(out[1].blue, 40);
    EXPECT_EQ(out[2].blue, 60);
    EXPECT_EQ(out[1].alpha, 7);
    WindowMeanLine(in, columns, 1, WindowMeanSettings(100, 100, deadZone), out);
    EXPECT_EQ(out[0].blue, 0);    // 0 + (0 - 45) clamps
    EXPECT_EQ(out[1].blue, 140);  // 90 + 50
    EXPECT_EQ(out[2].blue, 0);    // 30 - 30
}

}  // namespace
}  // namespace kestrova
