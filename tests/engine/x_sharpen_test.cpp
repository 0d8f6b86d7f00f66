/*
 * Checks XSharpen, which moves a pixel toward the darkest or brightest key in its window when it
 * lies within the threshold of that extreme. XSharpenPixel is tested row by row from a table.
 * Whole runs are compared with xsharpenReference, a brute-force search over clamped coordinates,
 * for rows, columns, every radius, narrow pictures and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/core/Recording.h"
#include "engine/primitives/sharpen/XSharpen.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runRecorded;

// A grey record carries the same value in every colour byte and in luma, so one number stands for
// the whole pixel in the table rows.
PixelRecord greyRecord(int32_t g) {
    PixelRecord p{};
    p.blue = p.green = p.red = p.luma = uint8_t(g);
    p.alpha = 255;
    return p;
}

uint32_t keyOfGrey(int32_t g) { return xsharpenKey(greyRecord(g)); }

// The recording of the extremum sharpening effect: the luma byte filled on
// input.
void recordXSharpen(ImageEngine& e, int32_t threshold, int32_t strength, int32_t radius) {
    // The pending adjustment only takes effect once committed. The commit comes before XSharpen,
    // so the step it records reads lines with the luma byte already set.
    e.run.pendingInputAdjustments[kInputChannelMode] = 6;
    CommitInputAdjustments(e);
    XSharpen(e, threshold, strength, radius);
}

// XSharpen by brute force over the picture: the window's extremes by key over
// clamped coordinates, then the pixel arithmetic.
std::vector<uint32_t> xsharpenReference(const Dib& dib, int32_t threshold, int32_t strength, int32_t r) {
    // Coordinates outside the picture clamp to the nearest edge pixel. Luma is computed here,
    // since the engine fills it on input.
    auto record = [&](int32_t x, int32_t y) {
        PixelRecord p{};
        setPixelWord(p, dib.row(std::clamp(y, 0, dib.height - 1))[std::clamp(x, 0, dib.width - 1)]);
        p.luma = lumaOf(p);
        return p;
    };
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            // low starts at the largest key and high at 0, so the first key read replaces both.
            uint32_t low = UINT32_MAX, high = 0;
            for (int32_t dy = -r; dy <= r; ++dy)
                for (int32_t dx = -r; dx <= r; ++dx) {
                    const uint32_t key = xsharpenKey(record(x + dx, y + dy));
                    low = std::min(low, key);
                    high = std::max(high, key);
                }
            // The window is a square of side 2r + 1, so r = 1 searches 3 x 3 pixels.
            out.push_back(pixelWord(XSharpenPixel(record(x, y), low, high, threshold, strength)));
        }
    return out;
}

class XSharpenTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(XSharpenTest, RecordsThreeArgumentsAsIndependentLines) {
    XSharpen(engine, 60, 255, 0);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 60);
    EXPECT_EQ(record.arguments[1], 255);
    EXPECT_EQ(record.arguments[2], 0);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(XSharpenTest, PixelSnapsToTheNearerExtremeWithinTheThreshold) {
    struct Row {
        int32_t grey, darkest, brightest, threshold, strength, expected;
        const char* fault;
    } rows[] = {
        {100, 40, 200, 61, 255, 40, "nearer the dark extreme, 60 < 61: all the way"},
        {100, 40, 200, 60, 255, 100, "the distance must be below the threshold"},
        {150, 40, 200, 61, 255, 200, "nearer the bright extreme"},
        {120, 40, 200, 255, 255, 120, "a tie moves nowhere"},
        {100, 40, 200, 61, 128, 69, "(128 * 40 + 127 * 100) / 255 = 17820 / 255 = 69.88, truncated"},
        {100, 40, 200, 61, 0, 100, "strength 0 keeps the pixel"},
        {100, 40, 200, 61, 900, 40, "strength limited to 255"},
        {40, 40, 200, 255, 255, 40, "the darkest pixel itself stays"},
        {100, 40, 200, 0, 255, 100, "threshold 0 changes nothing"},
    };
    // Each row passes its extremes as keys of grey records, as the real window search would. All
    // three colour bytes must match and alpha must stay 255.
    for (const Row& r : rows) {
        const PixelRecord out =
            XSharpenPixel(greyRecord(r.grey), keyOfGrey(r.darkest), keyOfGrey(r.brightest), r.threshold, r.strength);
        EXPECT_EQ(out.red, r.expected) << r.fault;
        EXPECT_EQ(out.green, r.expected) << r.fault;
        EXPECT_EQ(out.blue, r.expected) << r.fault;
        EXPECT_EQ(out.alpha, 255);
    }
}

// Threshold 60 snaps 40 to 0 and 215 to 255, and the pixels around them already sit at an extreme
// and stay. Radius 0 runs as 1, so the windows are 3 x 3.
TEST_F(XSharpenTest, SoftStepBecomesAHardStep) {
    // Rows 0 0 40 215 255 255: the 40 is 40 from the dark end and the 215 40
    // from the bright end of their 3 x 3 windows.
    const int32_t greys[6] = {0, 0, 40, 215, 255, 255};
    const int32_t hard[6] = {0, 0, 0, 255, 255, 255};
    std::vector<uint32_t> words, expected;
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            words.push_back(opaque(greys[x], greys[x], greys[x]));
            expected.push_back(opaque(hard[x], hard[x], hard[x]));
        }
    const DibPtr input = createDib32(6, 3, kDibNoFill);
    std::copy(words.begin(), words.end(), input->pixels.get());
    // Rows first and columns first must give the same hard step, since every row holds the same
    // values.
    for (const bool columns : {false, true})
        EXPECT_EQ(runRecorded(engine, *input,
                              [&](ImageEngine& e) {
                                  if (columns) SetColumnsFirst(e);
                                  recordXSharpen(e, 60, 255, 0);
                              }),
                  expected);
    // A distance exactly equal to the threshold is not moved, so threshold 40 returns the input
    // untouched.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { recordXSharpen(e, 40, 255, 0); }), words)
        << "40 is not below threshold 40";
}

TEST_F(XSharpenTest, WindowExtremesMatchBruteForceAtEveryRadius) {
    // The van Herk blocks along the line and the extremes across the ring
    // lines against a plain search, rows and columns, radius 0 as 1, 9 as 8.
    const DibPtr input = testing::variedPicture(23, 19);
    for (const int32_t radius : {0, 1, 2, 3, 5, 8, 9})
        for (const bool columns : {false, true})
            EXPECT_EQ(runRecorded(engine, *input,
                                  [&](ImageEngine& e) {
                                      if (columns) SetColumnsFirst(e);
                                      recordXSharpen(e, 200, 255, radius);
                                  }),
                      xsharpenReference(*input, 200, 255, std::clamp(radius, 1, 8)))
                << "radius " << radius << (columns ? " by columns" : " by rows");
}

TEST_F(XSharpenTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { recordXSharpen(e, 60, 255, 3); });
    EXPECT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// Radius 8 is wider than each of these pictures, so most window positions read clamped edge
// pixels.
TEST_F(XSharpenTest, NarrowPicturesMatchBruteForce) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 3}}) {
        const DibPtr input = testing::variedPicture(w, h);
        EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { recordXSharpen(e, 255, 200, 8); }),
                  xsharpenReference(*input, 255, 200, 8))
            << w << "x" << h;
    }
}

}  // namespace
}  // namespace kestrova
