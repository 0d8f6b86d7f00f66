/*
 * Tests how StretchLinear maps each output pixel to a source position. StretchPosition gives that
 * position in 1/10,000 pixel, wrapping it into the side as tiles. StretchLinearLine must place
 * each pixel on the same sample that StretchPosition and ReadSamples give for it one pixel at a
 * time. Whole runs then check the recorded flags, an exact copy at 100% with alpha included,
 * bilinear means at 50%, four tiles at 200%, and that the bytes agree across thread counts and
 * whether the step runs by rows or by columns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BasicSteps.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

TEST(StretchLinearTest, PositionIsTheExactFractionOfTheStretchedTile) {
    struct Row {
        // Expected positions use 1/10,000 pixel, so 30'000 is pixel 3. At 50%, p = 3 gives 1.5
        // pixels, which is 15'000.
        int32_t percent, p, size, expected;  // expected in 1/10,000 pixel
        const char* fault;
    } rows[] = {
        {100, 3, 5, 30'000, "the copy: a whole pixel, not 29,999 (truncated doubles)"},
        {50, 3, 4, 15'000, "half a pixel between pixels 1 and 2"},
        {200, 2, 4, 0, "the second tile starts on its first pixel"},
        {200, 3, 4, 20'000, "second tile, second pixel at half size"},
        {110, 10, 11, 0, "1.1 * 10 / 11 is 1 exactly; doubles fall short and read past the edge"},
        {33, 7, 9, 23'100, "0.33 * 7 / 9 * 9 = 2.31 pixels, exact in integers"},
        {0, 4, 5, 0, "no stretch: every pixel reads the first column"},
        {-100, 1, 4, 30'000, "a negative factor tiles backwards instead of reading before the edge"},
        {100, 0, 1, 0, "a one-pixel side"},
    };
    // Each row's text is printed only when its position is wrong.
    for (const Row& r : rows) EXPECT_EQ(StretchPosition(r.percent, r.p, r.size), r.expected) << r.fault;
}

class StretchLinearRun : public ::testing::Test {
protected:
    ImageEngine engine;
    // The helper runs one recorded StretchLinear step with separate horizontal and vertical
    // percents. Alpha is on unless it is asked off.
    std::vector<uint32_t> stretch(const Dib& input, int32_t a, int32_t b, int32_t source, bool alpha = true) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            if (alpha) UseAlpha(e);
            StretchLinear(e, a, b, source);
        });
    }
};

TEST(StretchLinearTest, LinesSampleEachPixelsOwnPosition) {
    // The line steps its remainders instead of dividing per pixel; every
    // record must still be the sample at StretchPosition, along rows longer
    // than a batch and down columns, at factors up, down, negative, zero and
    // beyond a whole turn of the period per pixel.
    const DibPtr input = variedPicture(300, 41);
    // The descriptor and region are filled by hand so that StretchLinearLine can be called outside
    // a run.
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    ProcessRegion region{};
    fillProcessRegion(region, 300, 41);
    for (const int32_t percent : {100, 800, 50, 7, 0, -150, 333, 40'123, -99'999})
        for (const bool columns : {false, true}) {
            // Rows run along y = 29 across all 300 pixels, and columns run down x = 17 through all
            // 41. The step passed below is (1, 0) for rows and (0, 1) for columns.
            const int32_t length = columns ? 41 : 300, x = columns ? 17 : 0, y = columns ? 0 : 29;
            std::vector<PixelRecord> line(static_cast<size_t>(length));
            // The vertical factor is 100 - percent. Percent 800 therefore also tests -700 down the
            // picture, and percent -99'999 tests 100'099.
            StretchLinearLine(d, region, percent, 100 - percent, x, y, columns ? 0 : 1, columns ? 1 : 0, line);
            int32_t differing = 0;
            for (int32_t i = 0; i < length; ++i) {
                const int32_t px = x + (columns ? 0 : i), py = y + (columns ? i : 0);
                const int32_t sx = StretchPosition(percent, px, 300), sy = StretchPosition(100 - percent, py, 41);
                PixelRecord expected{};
                // The reference reads one sample at the exact StretchPosition of this pixel on
                // both axes.
                ReadSamples(d, &sx, &sy, 1, &expected);
                // Mismatches are counted rather than asserted one by one, so a failure gives a
                // single count per factor.
                differing += pixelWord(line[size_t(i)]) != pixelWord(expected);
            }
            EXPECT_EQ(differing, 0) << percent << (columns ? " columns" : " rows");
        }
}

TEST_F(StretchLinearRun, RecordsWithoutTheRingAndRunsInBands) {
    StretchLinear(engine, 200, 50, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 200);
    EXPECT_EQ(record.arguments[1], 50);
    EXPECT_EQ(record.arguments[2], 1);
    // This step records without the ring flag but with write-back and independent lines.
    EXPECT_EQ(record.ringFlag, 0);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(StretchLinearRun, FullSizeCopiesEveryByteIncludingAlpha) {
    DibPtr input = variedPicture(5, 4);
    // Each pixel gets its own alpha, i * 13, which reaches at most 247 on the 20 pixels and so
    // fits the top byte. A 100% copy must carry alpha too.
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = (input->pixels[i] & 0xFFFFFF) | uint32_t(i * 13) << 24;
    EXPECT_EQ(stretch(*input, 100, 100, 0), testing::pixelsOf(*input));
    // Copy A holds the same picture here; without a kept copy A the source is read.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { UseAlpha(e); KeepCopyA(e); StretchLinear(e, 100, 100, 1); }),
              testing::pixelsOf(*input));
    // Source 1 without a kept copy A still gives back the picture.
    EXPECT_EQ(stretch(*input, 100, 100, 1), testing::pixelsOf(*input));
}

TEST_F(StretchLinearRun, HalfFactorStretchesTheLeftHalfWithBilinearMeans) {
    // Three lines of four greys; every line alike, so only the horizontal
    // mixing shows. Odd columns fall half-way: (left + right) / 2, truncated.
    const uint32_t g[4] = {0xFF000000u, 0xFF0A0A0Au, 0xFF151515u, 0xFFC8C8C8u};  // 0, 10, 21, 200
    const DibPtr input = testing::pictureOf(4, 3, {g[0], g[1], g[2], g[3], g[0], g[1], g[2], g[3], g[0], g[1], g[2], g[3]});
    const std::vector<uint32_t> out = stretch(*input, 50, 100, 0);
    // Traced: x = 1 sits at 0.5, giving (0 + 10) / 2 = 5. x = 3 sits at 1.5, giving (10 + 21) / 2
    // = 15.5, truncated to 15.
    const int32_t expected[4] = {0, 5, 10, 15};  // pixels 0, 0.5, 1, 1.5
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            const uint32_t word = out[size_t(x + 4 * y)];
            EXPECT_EQ(word, 0xFF000000u | uint32_t(expected[x]) * 0x010101u) << x << "," << y;
        }
}

TEST_F(StretchLinearRun, DoubleFactorsRepeatTheHalvedPictureAsFourTiles) {
    const DibPtr input = variedPicture(4, 4);
    const std::vector<uint32_t> out = stretch(*input, 200, 200, 0);
    // At 200% output x reads 2x wrapped into 4: x = 3 reads 6 mod 4 = 2, so the halved picture
    // repeats as four tiles.
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(out[size_t(x + 4 * y)], input->row(2 * y % 4)[2 * x % 4]) << x << "," << y;
}

TEST_F(StretchLinearRun, LinesRunOnAFourthOfTheFactorsAlikeOnEveryThreadCount) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { StretchLinear(e, 150, 70, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // And by columns (the second step of a run) the same as by rows.
    const auto columns = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        // The copy makes StretchLinear the second step, which runs by columns. Both thread counts
        // must still match the row run byte for byte.
        CopyInputToOutput(e, {});
        StretchLinear(e, 150, 70, 0);
    });
    EXPECT_EQ(columns.oneThread, runs.oneThread);
    EXPECT_EQ(columns.threeThreads, runs.oneThread);
}

}  // namespace
}  // namespace kestrova
