#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/TentBlur.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;
using testing::variedPicture;

// The triangle summed directly: sum(w_k * v[x + k]) / sum(w_k) over the k that
// stay inside the line, w_k = f + 1 - |k|.
std::vector<int32_t> tentReference(const std::vector<int32_t>& v, int32_t f) {
    std::vector<int32_t> out(v.size());
    const int32_t n = static_cast<int32_t>(v.size());
    for (int32_t x = 0; x < n; ++x) {
        int64_t sum = 0, weight = 0;
        for (int32_t k = -f; k <= f; ++k) {
            if (x + k < 0 || x + k >= n) continue;
            sum += int64_t(f + 1 - std::abs(k)) * v[x + k];
            weight += f + 1 - std::abs(k);
        }
        out[x] = static_cast<int32_t>(sum / weight);
    }
    return out;
}

// The reference blur of every row (rowsOnly) or of rows, then columns.
std::vector<uint32_t> pictureReference(const Dib& dib, int32_t f, bool rowsOnly) {
    std::vector<uint32_t> words(dib.pixels.get(), dib.pixels.get() + dib.pixelCount());
    const int32_t w = dib.width, h = dib.height;
    for (int pass = 0; pass < (rowsOnly ? 1 : 2); ++pass) {
        const bool columns = pass == 1;
        const int32_t lines = columns ? w : h, length = columns ? h : w;
        for (int32_t line = 0; line < lines; ++line)
            for (int ch = 0; ch < 3; ++ch) {
                std::vector<int32_t> v(length);
                auto at = [&](int32_t i) -> uint32_t& { return words[columns ? line + i * w : i + line * w]; };
                for (int32_t i = 0; i < length; ++i) v[i] = channelOf(at(i), ch);
                const std::vector<int32_t> out = tentReference(v, f);
                for (int32_t i = 0; i < length; ++i)
                    at(i) = (at(i) & ~(0xFFu << (8 * ch))) | uint32_t(out[i]) << (8 * ch);
            }
    }
    return words;
}

class TentBlurTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(TentBlurTest, RecordsTwoPassesOneForNegativeModeAndNoRingWithAnOffset) {
    struct Row {
        int32_t mode, offset, records, ring;
    } rows[] = {
        {0, 0, 2, 1},
        {-1, 0, 1, 1},         // one pass
        {2, 0x00870005, 2, 0}, // a displaced copy of the input picture: no LineRing
    };
    for (const Row& r : rows) {
        engine.resetRun();
        TentBlur(engine, 3, r.mode, r.offset);
        const StepList& list = engine.run.steps;
        ASSERT_EQ(list.count, r.records) << r.mode;
        for (int i = 0; i < r.records; ++i) {
            EXPECT_EQ(list.records[i].repeatIndex, i);
            EXPECT_EQ(list.records[i].ringFlag, r.ring);
            EXPECT_EQ(list.records[i].writeBackFlag, 1);
            EXPECT_EQ(list.records[i].arguments[0], 3);
            EXPECT_EQ(list.records[i].arguments[1], r.mode);
            EXPECT_EQ(list.records[i].arguments[2], r.offset);
        }
    }
}

TEST_F(TentBlurTest, RadiusOneWeighsOneTwoOneAndTwoOneAtTheEnds) {
    // One line of four greys: at the ends the missing neighbour's weight leaves the divisor.
    const PixelRecord in[4] = {{10, 10, 10, 255}, {40, 40, 40, 255}, {100, 100, 100, 255}, {0, 0, 0, 255}};
    PixelRecord out[4];
    std::vector<int64_t> prefix(5);
    TentBlurLine(in, out, kTentColour, {1, 1, 1}, prefix);
    // (2*10 + 40) / 3 = 20; (10 + 80 + 100) / 4 = 47 (truncated, not 48); (40 + 200 + 0) / 4 = 60; (100 + 0) / 3 = 33
    const uint8_t expected[4] = {20, 47, 60, 33};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i].blue, expected[i]) << i;
        EXPECT_EQ(out[i].red, expected[i]) << i;
        EXPECT_EQ(out[i].alpha, 255);
    }
}

TEST_F(TentBlurTest, MatchesTheDirectSumAtEveryRadius) {
    // Radii below, at and beyond the picture's size; three and four lines so
    // the first and last lines meet the ring's edge in the column pass.
    const DibPtr input = variedPicture(7, 4);
    for (int32_t f : {1, 2, 3, 6, 7, 40, 255}) {
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { TentBlur(e, f, 0, 0); }),
                  pictureReference(*input, f, false))
            << "radius " << f;
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { TentBlur(e, f, -1, 0); }),
                  pictureReference(*input, f, true))
            << "one pass, radius " << f;
    }
    const DibPtr wide = variedPicture(3, 9);
    EXPECT_EQ(runRecorded(engine, *wide, [](ImageEngine& e) { TentBlur(e, 2, 0, 0); }), pictureReference(*wide, 2, false));
}

TEST_F(TentBlurTest, RadiusZeroLeavesThePictureUnchanged) {
    const DibPtr input = variedPicture(5, 3);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { TentBlur(e, 0, 0, 0); }), testing::pixelsOf(*input));
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { TentBlur(e, -5, 0, 0); }), testing::pixelsOf(*input));
}

TEST_F(TentBlurTest, PerMilleRadiusCountsInThousandthsOfTheLongerSide) {
    // 500 per mille of a 4-pixel side is radius 2; 100 per mille rounds down to 0.
    const DibPtr input = variedPicture(4, 3);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { TentBlur(e, 500, kTentRadiusPerMille, 0); }),
              pictureReference(*input, 2, false));
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { TentBlur(e, 100, kTentRadiusPerMille, 0); }),
              testing::pixelsOf(*input));
    EXPECT_EQ(TentBlurRadii(255, kTentRadiusPerMille, 8192).blue, 255);  // limited to 255
    EXPECT_EQ(TentBlurRadii(1, -1, 8192).blue, 1);  // -1 is one pass, not per mille
}

TEST_F(TentBlurTest, SelectionsFilterTheirOwnBytes) {
    const PixelRecord in[3] = {{0, 0, 0, 0}, {30, 60, 90, 255}, {0, 0, 0, 0}};
    std::vector<int64_t> prefix(4);
    struct Row {
        int32_t selection;
        TentRadii radii;
        PixelRecord middle;  // expected centre pixel: (in[0] + 2 in[1] + in[2]) / 4 where filtered
        PixelRecord first;   // expected first pixel: (2 in[0] + in[1]) / 3 where filtered
    } rows[] = {
        {kTentColour, {1, 1, 1}, {15, 30, 45, 255}, {10, 20, 30, 0}},
        {kTentAlpha, {1, 1, 1}, {30, 60, 90, 127}, {0, 0, 0, 85}},
        {kTentColourAlpha, {1, 1, 1}, {15, 30, 45, 127}, {10, 20, 30, 85}},
        {kTentPerChannel, {0, 1, 0}, {30, 30, 90, 255}, {0, 20, 0, 0}},  // only green has a radius
        {77, {1, 1, 1}, {15, 30, 45, 255}, {10, 20, 30, 0}},              // unknown values act as colour
    };
    for (const Row& r : rows) {
        PixelRecord out[3];
        TentBlurLine(in, out, r.selection, r.radii, prefix);
        EXPECT_EQ(pixelWord(out[1]), pixelWord(r.middle)) << r.selection;
        EXPECT_EQ(pixelWord(out[0]), pixelWord(r.first)) << r.selection;
    }
}

TEST_F(TentBlurTest, HueIsAveragedRoundTheColourWheel) {
    // Red holds the hue (256 steps round the wheel), green the chroma, blue the
    // value; only the hue has a radius here. As plain bytes the reds 250 and 6
    // averaged to 128, cyan, at the reds' edges.
    struct Row {
        uint8_t hue[3], chroma[3];
        uint8_t expected[3];
        const char* what;
    } rows[] = {
        {{250, 6, 250}, {100, 100, 100}, {254, 0, 254}, "reds either side of 0 stay red"},
        {{0, 100, 0}, {0, 50, 0}, {100, 100, 100}, "greys have no hue to give"},
        {{0, 77, 128}, {100, 0, 100}, {0, 77, 128}, "opposite hues cancel: the pixel keeps its own"},
    };
    std::vector<int64_t> prefix(8);
    for (const Row& r : rows) {
        PixelRecord in[3], out[3];
        for (int i = 0; i < 3; ++i) in[i] = {200, r.chroma[i], r.hue[i], 255};
        TentBlurLine(in, out, kTentHueCircular, {0, 0, 1}, prefix);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(out[i].red, r.expected[i]) << r.what << " " << i;
            EXPECT_EQ(out[i].green, r.chroma[i]) << r.what;  // chroma and value have radius 0
            EXPECT_EQ(out[i].blue, 200) << r.what;
        }
    }
    // With radii for chroma and value they are blurred as bytes.
    const PixelRecord in[3] = {{0, 0, 250, 255}, {90, 60, 6, 255}, {0, 0, 250, 255}};
    PixelRecord out[3];
    TentBlurLine(in, out, kTentHueCircular, {1, 1, 1}, prefix);
    EXPECT_EQ(pixelWord(out[1]), pixelWord({45, 30, 6, 255}));  // the only chroma is the middle's
}

TEST_F(TentBlurTest, PerChannelRadiiComeFromTheRadiusBytes) {
    const TentRadii r = TentBlurRadii(0x030201, kTentPerChannel, 100);
    EXPECT_EQ(r.blue, 3);
    EXPECT_EQ(r.green, 2);
    EXPECT_EQ(r.red, 1);
    EXPECT_EQ(TentBlurRadii(0x030201, kTentHueCircular, 100).red, 1);
    EXPECT_EQ(TentBlurRadii(0, kTentHeight16, 100).blue, 1);  // the 16-bit value is always filtered
}

TEST_F(TentBlurTest, HeightSelectionFiltersTheSixteenBitValue) {
    // 1000 and 4000 in bytes 0 (low) and 1 (high); red is copied.
    PixelRecord in[2] = {{1000 & 0xFF, 1000 >> 8, 7, 255}, {4000 & 0xFF, 4000 >> 8, 9, 255}};
    PixelRecord out[2];
    std::vector<int64_t> prefix(3);
    TentBlurLine(in, out, kTentHeight16, {1, 1, 1}, prefix);
    EXPECT_EQ(out[0].blue | out[0].green << 8, (2 * 1000 + 4000) / 3);  // 2000
    EXPECT_EQ(out[1].blue | out[1].green << 8, (1000 + 2 * 4000) / 3);  // 3000
    EXPECT_EQ(out[0].red, 7);
    EXPECT_EQ(out[1].red, 9);
}

// Between the ends of a long line the divisor is the whole triangle's
// weight, up to 256 * 256; runs of the largest value there give the largest
// sums, 65535 * 65536 for the 16-bit value.
TEST_F(TentBlurTest, LongLinesMatchTheDirectSumUpToTheLargestValues) {
    const int32_t n = 700;
    std::vector<int32_t> height(n), colour(n);
    uint32_t state = 31;
    for (int32_t i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        const bool top = i >= 100 && i < 650;  // random values around a run of the largest value
        height[i] = top ? 65535 : int32_t(state >> 16);
        colour[i] = top ? 255 : int32_t(state >> 24);
    }
    std::vector<PixelRecord> in(n), out(n);
    std::vector<int64_t> prefix(n + 1);
    for (int32_t f : {1, 5, 100, 255}) {
        for (int32_t i = 0; i < n; ++i)
            in[i] = {uint8_t(height[i]), uint8_t(height[i] >> 8), uint8_t(colour[i]), 255};
        TentBlurLine(in, out, kTentHeight16, {f, f, f}, prefix);
        const std::vector<int32_t> expectedHeight = tentReference(height, f);
        for (int32_t i = 0; i < n; ++i) ASSERT_EQ(out[i].blue | out[i].green << 8, expectedHeight[i]) << f << " at " << i;
        for (int32_t i = 0; i < n; ++i) in[i] = {uint8_t(colour[i]), uint8_t(colour[i]), uint8_t(colour[i]), 255};
        TentBlurLine(in, out, kTentColour, {f, f, f}, prefix);
        const std::vector<int32_t> expectedColour = tentReference(colour, f);
        for (int32_t i = 0; i < n; ++i) ASSERT_EQ(out[i].red, expectedColour[i]) << f << " at " << i;
    }
}

TEST(TentOffsetShift, MovesTheDistanceTowardsTheAngle) {
    struct Row {
        TentOffset offset;
        int32_t x, y;
    } rows[] = {
        {{.distance = 5, .angle = 135}, -4, -4},   // towards the upper left
        {{.distance = 10, .angle = 100}, -2, -10}, // nearly straight up
        {{.distance = 3, .angle = 0}, 3, 0},
        {{.distance = 3, .angle = 270}, 0, 3},
        {{.distance = 0, .angle = 1}, 0, 0},
        {{.distance = 4, .angle = -90}, 0, 4},
    };
    for (const Row& r : rows) {
        const TentShift shift = TentOffsetShift(r.offset);
        EXPECT_EQ(shift.x, r.x) << r.offset.distance << " at " << r.offset.angle;
        EXPECT_EQ(shift.y, r.y) << r.offset.distance << " at " << r.offset.angle;
    }
}

TEST_F(TentBlurTest, OffsetReadsThePictureAsThePassFoundIt) {
    // One pass along rows, radius 0, one pixel towards 90 degrees: each row
    // takes the row above it (the first row itself, clamped). The rows above
    // are already written when a row is read, so a pass reading its own output
    // would carry the first row all the way down.
    const DibPtr input = testing::pictureOf(2, 4, {opaque(10, 10, 10), opaque(10, 10, 10), opaque(20, 20, 20),
                                                   opaque(20, 20, 20), opaque(30, 30, 30), opaque(30, 30, 30),
                                                   opaque(40, 40, 40), opaque(40, 40, 40)});
    const std::vector<uint32_t> out = runRecorded(
        engine, *input, [](ImageEngine& e) { TentBlur(e, 0, kOnePassTent, TentOffset{.distance = 1, .angle = 90}); });
    const int32_t expected[4] = {10, 10, 20, 30};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(channelOf(out[x + 2 * y], 2), expected[y]) << x << "," << y;
}

}  // namespace
}  // namespace kestrova
