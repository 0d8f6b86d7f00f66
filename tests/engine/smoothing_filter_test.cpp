/*
 * Tests SmoothingFilter against a plain reference of the same window. Each pixel gets a key,
 * either luma or the channel mean, and the key picks one of b bins. Pixels in the window weigh by
 * how far their bin lies from the pixel's own, and the weighted mean replaces the colour while
 * alpha stays. The whole picture is smoothed along rows, then along the columns of the result
 * unless the flags word is negative. Hand-traced lines pin down truncation, the weights and the
 * key choice, and small pictures, edges and banded runs are then compared with the reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

// The smoothing of one line written as plainly as possible: every pixel in
// the window weighs by how far its bin lies from the pixel's own.
std::vector<uint32_t> smoothLineReference(const std::vector<uint32_t>& line, int32_t radius, int32_t bins,
                                          int32_t flags) {
    // Radius is clamped to 0..100 and bins to 4..32, so radius 200 acts as 100, bins 3 acts as 4
    // and bins 99 acts as 32.
    const int32_t r = std::clamp(radius, 0, 100), b = std::clamp(bins, 4, 32);
    const int32_t n = static_cast<int32_t>(line.size());
    auto binOf = [&](uint32_t word) {
        const int32_t red = channelOf(word, 2), green = channelOf(word, 1), blue = channelOf(word, 0);
        // Bit 0x20000000 picks the channel mean. Otherwise the key is the 299/587/114 luma, which
        // for a grey equals the grey itself.
        const int32_t key = (flags & 0x20000000) ? (red + green + blue) / 3 : (red * 299 + green * 587 + blue * 114) / 1000;
        // The key is scaled into b bins: key 200 at 4 bins is 800 >> 8 = 3, and key 16 at 32 bins
        // is 512 >> 8 = 2.
        return key * b >> 8;
    };
    std::vector<uint32_t> out(line.size());
    for (int32_t o = 0; o < n; ++o) {
        const int32_t own = binOf(line[size_t(o)]);
        int32_t sum[3] = {0, 0, 0}, count = 0;
        // The window stops at the line's ends, so pixels near an end average over fewer
        // neighbours.
        for (int32_t j = std::max(o - r, 0); j <= std::min(o + r, n - 1); ++j) {
            const int32_t apart = std::abs(binOf(line[size_t(j)]) - own);
            // Bit 0x40000000 widens the weights to 3, 2, 1 over five bins. The pixel's own bin
            // always weighs at least 2, so count is never 0.
            const int32_t weight = (flags & 0x40000000) ? std::max(3 - apart, 0) : std::max(2 - apart, 0);
            for (int ch = 0; ch < 3; ++ch) sum[ch] += weight * channelOf(line[size_t(j)], ch);
            count += weight;
        }
        // Integer division truncates each channel, and the input pixel's alpha byte is kept.
        out[size_t(o)] = (line[size_t(o)] & 0xFF000000u) | uint32_t(sum[2] / count) << 16 |
                         uint32_t(sum[1] / count) << 8 | uint32_t(sum[0] / count);
    }
    return out;
}

// Rows, then (unless the flags word is negative) columns of the result.
std::vector<uint32_t> smoothingReference(const Dib& dib, int32_t radius, int32_t bins, int32_t flags) {
    const int32_t w = dib.width, h = dib.height;
    std::vector<uint32_t> picture = pixelsOf(dib);
    for (int32_t y = 0; y < h; ++y) {
        const std::vector<uint32_t> row(picture.begin() + y * w, picture.begin() + (y + 1) * w);
        std::ranges::copy(smoothLineReference(row, radius, bins, flags), picture.begin() + y * w);
    }
    // A negative flags word, with bit 31 set, stops after the rows.
    if (flags < 0) return picture;
    for (int32_t x = 0; x < w; ++x) {
        std::vector<uint32_t> column(static_cast<size_t>(h));
        for (int32_t y = 0; y < h; ++y) column[size_t(y)] = picture[size_t(x + y * w)];
        // The columns read the row-smoothed picture, not the input.
        const std::vector<uint32_t> smoothed = smoothLineReference(column, radius, bins, flags);
        for (int32_t y = 0; y < h; ++y) picture[size_t(x + y * w)] = smoothed[size_t(y)];
    }
    return picture;
}

uint32_t grey(int32_t v) { return opaque(v, v, v); }

class SmoothingFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(SmoothingFilterTest, RecordsTwoPassesOrOneForANegativeFlagsWord) {
    SmoothingFilter(engine, 3, 8, 0);
    SmoothingFilter(engine, 3, 8, int32_t(0xC0000000u));
    // Flags 0 records two passes, with repeat indexes 0 and 1. 0xC0000000 is negative, so it
    // records one pass, giving three records in all.
    ASSERT_EQ(engine.run.steps.count, 3);
    EXPECT_EQ(engine.run.steps.records[0].repeatIndex, 0);
    EXPECT_EQ(engine.run.steps.records[1].repeatIndex, 1);
    EXPECT_EQ(engine.run.steps.records[2].repeatIndex, 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(engine.run.steps.records[s].ringFlag, 1);
        EXPECT_EQ(engine.run.steps.records[s].writeBackFlag, 1);
    }
}

TEST_F(SmoothingFilterTest, OneLineByHand) {
    // Greys 10, 21, 200, 30 in four bins of 64: 200 is alone in bin 3.
    struct Row {
        std::vector<uint8_t> greys;
        int32_t radius, bins, flags;
        std::vector<uint8_t> expected;
        const char* fault;
    } rows[] = {
        {{10, 21, 200, 30}, 1, 4, 0, {15, 15, 200, 30}, "(2*10 + 2*21) / 4 truncates; the far bin adds nothing"},
        {{10, 21, 200, 30}, 0, 4, 0, {10, 21, 200, 30}, "radius 0 averages each pixel with itself"},
        {{10, 21, 200, 30}, 3, 4, 0, {20, 20, 200, 20}, "the window reaches the line's ends and no further"},
        // Bins of 8 at 32 bins: 8 (bin 1) and 16 (bin 2) are neighbours, 40 (bin 5) is not.
        {{8, 16, 40, 16}, 1, 32, 0, {10, 13, 40, 16}, "a neighbouring bin weighs 1, the own bin 2"},
        {{8, 16, 24, 40}, 2, 32, 0x40000000, {13, 16, 21, 36}, "five bins: 1, 2, 3, 2, 1 over bins k-2..k+2"},
        // A soft edge of 20 levels: one bin of 64 at 4 bins, bins 12 and 15 apart at 32.
        {{100, 100, 120, 120}, 1, 4, 0, {100, 106, 113, 120}, "4 bins smooth across a soft edge"},
        {{100, 100, 120, 120}, 1, 32, 0, {100, 100, 120, 120}, "32 bins keep a soft edge"},
    };
    for (const Row& row : rows) {
        std::vector<PixelRecord> in(row.greys.size()), out(row.greys.size());
        // The fields run blue, green, red, alpha, luma, inside, spare. Alpha 77 and the spare 6
        // must come through, and luma starts at 0.
        for (size_t i = 0; i < in.size(); ++i) in[i] = {row.greys[i], row.greys[i], row.greys[i], 77, 0, 1, {5, 6}};
        SmoothingFilterLine(in, SmoothingFilterSettings(row.radius, row.bins, row.flags), out);
        for (size_t i = 0; i < in.size(); ++i) {
            // With radius 3 on 10, 21, 200, 30, the bins 0, 0, 3, 0 weigh 2, 2, 0, 2, so the last
            // pixel is (20 + 42 + 60) / 6 = 20.
            EXPECT_EQ(out[i].red, row.expected[i]) << row.fault << " at " << i;
            EXPECT_EQ(out[i].blue, row.expected[i]) << row.fault << " at " << i;
            EXPECT_EQ(out[i].alpha, 77);
            EXPECT_EQ(out[i].spare[1], 6);
            // The filter writes the key into the input's luma byte, so the call changes in.
            EXPECT_EQ(in[i].luma, row.greys[i]) << "the key is kept in the luma byte";
        }
    }
}

TEST_F(SmoothingFilterTest, ChannelMeanKeyPutsPureBlueIntoAnotherBin) {
    // Pure blue has luma 29 (bin 0 of 4) but a channel mean of 85 (bin 1).
    std::vector<PixelRecord> in = {{0, 60, 60, 255, 0, 1, {}}, {255, 0, 0, 255, 0, 1, {}}, {120, 120, 120, 255, 0, 1, {}}};
    std::vector<PixelRecord> byLuma(3), byMean(3);
    SmoothingFilterLine(in, SmoothingFilterSettings(1, 4, 0), byLuma);
    SmoothingFilterLine(in, SmoothingFilterSettings(1, 4, 0x20000000), byMean);
    // By luma (47, 29, 120): bins 0, 0, 1. Blue: (2*(0,60,60) + 2*(255,0,0) + (120,120,120)) / 5.
    EXPECT_EQ(byLuma[1].blue, (2 * 255 + 120) / 5);
    EXPECT_EQ(byLuma[1].green, (2 * 60 + 120) / 5);
    // By mean (40, 85, 120): bins 0, 1, 1. Blue: ((0,60,60) + 2*(255,0,0) + 2*(120,120,120)) / 5.
    EXPECT_EQ(byMean[1].blue, (2 * 255 + 2 * 120) / 5);
    EXPECT_EQ(byMean[1].green, (60 + 2 * 120) / 5);
}

TEST_F(SmoothingFilterTest, MatchesTheWindowAsWrittenOnSmallPictures) {
    struct Row {
        int32_t width, height, radius, bins, flags;
    } rows[] = {
        {4, 3, 1, 8, 0}, {4, 3, 2, 4, 0}, {5, 4, 3, 32, 0x40000000}, {4, 4, 2, 16, 0x20000000},
        {7, 3, 200, 3, 0},             // radius limited to 100, bins to 4
        {6, 4, 2, 99, int32_t(0x80000000u)},  // one pass, bins limited to 32
        {9, 5, 4, 12, int32_t(0xE0000000u)},
    };
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        // Each case must match the reference word for word, including the clamped radius and bins
        // and every flag bit.
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { SmoothingFilter(e, r.radius, r.bins, r.flags); }),
                  smoothingReference(*input, r.radius, r.bins, r.flags))
            << r.width << "x" << r.height << " radius " << r.radius << " bins " << r.bins << " flags " << r.flags;
    }
}

TEST_F(SmoothingFilterTest, HardEdgeStaysSharpAndRadiusZeroChangesNothing) {
    const DibPtr edge = testing::pictureOf(4, 3, {grey(0), grey(0), grey(255), grey(255),  //
                                                  grey(0), grey(0), grey(255), grey(255),  //
                                                  grey(0), grey(0), grey(255), grey(255)});
    // Greys 0 and 255 sit in bins 0 and 3 of 4, three bins apart, so they weigh 0 for each other
    // and no radius mixes them.
    for (int32_t radius : {1, 3, 100})
        EXPECT_EQ(runRecorded(engine, *edge, [&](ImageEngine& e) { SmoothingFilter(e, radius, 4, 0); }), pixelsOf(*edge));
    const DibPtr varied = variedPicture(5, 4);
    // Radius 0 leaves each pixel alone in its window, so even the wider weights change nothing.
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { SmoothingFilter(e, 0, 8, 0x40000000); }),
              pixelsOf(*varied));
}

TEST_F(SmoothingFilterTest, NegativeFlagsSmoothOnlyAlongRows) {
    // Columns of two greys in one bin: only a column pass would mix them.
    const DibPtr stripes = testing::pictureOf(3, 3, {grey(100), grey(100), grey(100),  //
                                                     grey(110), grey(110), grey(110),  //
                                                     grey(100), grey(100), grey(100)});
    // Greys 100 and 110 both fall in bin 1 of 4, so a column pass mixes them. Each row is a single
    // grey, so the row pass alone keeps the picture.
    EXPECT_EQ(runRecorded(engine, *stripes, [](ImageEngine& e) { SmoothingFilter(e, 2, 4, int32_t(0x80000000u)); }),
              pixelsOf(*stripes));
    EXPECT_NE(runRecorded(engine, *stripes, [](ImageEngine& e) { SmoothingFilter(e, 2, 4, 0); }), pixelsOf(*stripes));
}

TEST_F(SmoothingFilterTest, SameBytesOnOneThreadAndOnThree) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { SmoothingFilter(e, 6, 8, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Both runs must also equal the reference.
    EXPECT_EQ(runs.oneThread, smoothingReference(*input, 6, 8, 0));
}

}  // namespace
}  // namespace kestrova
