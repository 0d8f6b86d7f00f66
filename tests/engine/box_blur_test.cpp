#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;
using testing::variedPicture;
using testing::windowMeanReference;

class BoxBlurTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(BoxBlurTest, RecordsFiveArgumentsAndTheRingOnlyForRadiusZeroOrType1) {
    struct Row {
        int32_t radius, amount, type, recordedAmount, ring;
    } rows[] = {
        {8, -150, 0, -100, 0},  // amount limited to at least -100
        {8, 400, 12, 400, 0},
        {0, -100, 0, -100, 1},
        {8, -100, 1, -100, 1},
    };
    for (const Row& r : rows) {
        engine.resetRun();
        BoxBlur(engine, r.radius, r.amount, r.type, 7, 9);
        const StepRecord& record = engine.run.steps.records[0];
        ASSERT_EQ(engine.run.steps.count, 1);
        EXPECT_EQ(record.arguments[1], r.recordedAmount);
        EXPECT_EQ(record.ringFlag, r.ring);
        EXPECT_EQ(record.writeBackFlag, 1);
        EXPECT_EQ(record.arguments[3], 7);
        EXPECT_EQ(record.arguments[4], 9);
    }
}

TEST_F(BoxBlurTest, MinusHundredIsTheMeanOfTheWindowInsideThePicture) {
    struct Row {
        int32_t width, height, radius, h, v;
    } rows[] = {
        {4, 3, 1, 1, 1},
        {5, 4, 2, 2, 2},
        {4, 3, 64, 64, 64},            // the whole picture everywhere
        {5, 4, 1 << 16, 0, 1},         // across only
        {5, 4, (2 << 16) | 1, 1, 2},   // along 1, across 2
        {3, 140, 64, 64, 64},          // more lines than the history holds
        {3, 140, 1, 1, 1},
    };
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { BoxBlur(e, r.radius, -100, 0, 0, 0); }),
                  windowMeanReference(*input, r.h, r.v))
            << r.width << "x" << r.height << " radius " << r.radius;
        // By columns the same window gives the same mean.
        if (r.h == r.v) {
            EXPECT_EQ(runRecorded(engine, *input,
                                  [&](ImageEngine& e) {
                                      SetColumnsFirst(e);
                                      BoxBlur(e, r.radius, -100, 0, 0, 0);
                                  }),
                      windowMeanReference(*input, r.h, r.v));
        }
    }
}

// Lines of 17,000 pixels: the history of 131 lines outgrows an 8 MiB scratch
// area, which grows with the lines instead of running out.
TEST(BoxBlurLongLines, HistoryFitsLinesLongerThanTheUsualArena) {
    WorkArena arena;
    ImageEngine longLines(arena);
    const DibPtr input = variedPicture(17000, 3);
    EXPECT_EQ(runRecorded(longLines, *input, [](ImageEngine& e) { BoxBlur(e, 1, -100, 0, 0, 0); }),
              windowMeanReference(*input, 1, 1));
}

// On three threads each band enters the lines around its first line afresh:
// windows reaching across band edges, and one wider than the picture.
TEST_F(BoxBlurTest, BandsOnSeveralThreadsMatchTheMean) {
    engine.threads = 3;
    const DibPtr input = variedPicture(23, 70);
    for (const bool columns : {false, true}) {
        for (const int32_t radius : {3, (20 << 16) | 2, 64}) {
            const int32_t along = radius & 0xFFFF, across = radius < 0x10000 ? along : radius >> 16;
            const auto expected = columns ? windowMeanReference(*input, across, along) : windowMeanReference(*input, along, across);
            EXPECT_EQ(runRecorded(engine, *input,
                                  [&](ImageEngine& e) {
                                      if (columns) SetColumnsFirst(e);
                                      BoxBlur(e, radius, -100, 0, 0, 0);
                                  }),
                      expected)
                << "radius " << radius << (columns ? " by columns" : " by rows");
        }
    }
}

TEST_F(BoxBlurTest, PositiveAmountPushesAwayFromTheMean) {
    const DibPtr input = variedPicture(4, 3);
    const std::vector<uint32_t> mean = windowMeanReference(*input, 1, 1);
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { BoxBlur(e, 1, 100, 0, 0, 0); });
    const std::vector<uint32_t> half =
        runRecorded(engine, *input, [](ImageEngine& e) { BoxBlur(e, 1, 50, 0, 0, 0); });
    for (size_t i = 0; i < out.size(); ++i)
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t in = channelOf(input->pixels[i], ch), m = channelOf(mean[i], ch);
            EXPECT_EQ(channelOf(out[i], ch), std::clamp(in + (in - m), 0, 255)) << i;
            // t = 128: the difference is halved with >> 8, rounding towards minus infinity
            EXPECT_EQ(channelOf(half[i], ch), std::clamp(in + (((in - m) * 128) >> 8), 0, 255)) << i;
        }
}

TEST_F(BoxBlurTest, LineArithmeticMixesAndSharpens) {
    // One line of three pixels whose columns hold one pixel each (count 1).
    const PixelRecord in[3] = {{0, 0, 0, 10}, {90, 0, 255, 20}, {30, 0, 0, 30}};
    const ColumnSum columns[3] = {{0, 0, 0, 1}, {90, 0, 255, 1}, {30, 0, 0, 1}};
    struct Row {
        int32_t amount;
        uint8_t blue1, red1;  // expected middle pixel; window mean is blue 40, red 85
    } rows[] = {
        {-100, 40, 85},
        {-50, (128 * 90 + 128 * 40) >> 8, (128 * 255 + 128 * 85) >> 8},  // 65, 170
        {0, 90, 255},
        {100, 140, 255},  // 90 + 50; red 255 + 170 clamps
        {-300, 40, 85},   // below -100 acts as -100
    };
    for (const Row& r : rows) {
        PixelRecord out[3];
        BoxBlurLine(in, columns, 1, r.amount, out);
        EXPECT_EQ(out[1].blue, r.blue1) << r.amount;
        EXPECT_EQ(out[1].red, r.red1) << r.amount;
        EXPECT_EQ(out[1].alpha, 20);  // alpha comes from the input
    }
}

TEST_F(BoxBlurTest, EnteringTypesChangeLinesBeforeTheyAreAveraged) {
    engine.resetRun();
    const EnteringPlace place{0, false, 1.0, 1.0, 1.0, 1.0};
    const PixelRecord second[2] = {{200, 100, 0, 255}, {200, 100, 50, 255}};
    struct Row {
        int32_t type, d, e;
        PixelRecord first, expected0, expected1;
    } rows[] = {
        // 2: mix with the second picture by d %
        {2, 50, 0, {100, 100, 100, 255}, {150, 100, 50, 255}, {150, 100, 75, 255}},
        // 5: differences beyond a dead zone of 60 levels: +100 moves 40, -100 moves -40, -50 nothing
        {5, 60, 0, {100, 100, 100, 255}, {140, 100, 60, 255}, {140, 100, 100, 255}},
        // 2 with e > 0: pixels with an odd red take weight e
        {2, 0, 100, {100, 100, 101, 255}, {200, 100, 0, 255}, {200, 100, 50, 255}},
        // 15: 50 % towards white; 0xFFE7000F: 25 % towards black
        {15 | (50 << 16), 0, 0, {100, 0, 255, 255}, {177, 127, 255, 255}, {177, 127, 255, 255}},
        {static_cast<int32_t>(0xFFE7000F), 0, 0, {100, 0, 255, 255}, {75, 0, 191, 255}, {75, 0, 191, 255}},
    };
    for (const Row& r : rows) {
        PixelRecord line[2] = {r.first, r.first};
        BoxBlurEnteringLine(engine, line, second, r.type, r.d, r.e, place);
        EXPECT_EQ(pixelWord(line[0]), pixelWord(r.expected0)) << r.type;
        EXPECT_EQ(pixelWord(line[1]), pixelWord(r.expected1)) << r.type;
    }
}

TEST_F(BoxBlurTest, InkColourKeepsTheDrawingAndColoursItsDarkParts) {
    // Type 8 once gave every pixel the second picture's luma, which at
    // 100 % turned a line drawing into a grey copy of the photo.
    engine.resetRun();
    const EnteringPlace place{0, false, 1.0, 1.0, 1.0, 1.0};
    // The second picture (blue, green, red) has luma 81, then 96, then 81.
    const PixelRecord second[3] = {{200, 100, 0, 255}, {200, 100, 50, 255}, {200, 100, 0, 255}};
    struct Row {
        int32_t d;
        PixelRecord expected[3];
    } rows[] = {
        // Black ink takes the whole colour (the channels' distances from the
        // luma, +119, +19, -81, clamped); grey 100 takes 155 / 255 of it
        // (+104, +4, -46 become +63, +2, -27, truncated toward zero); white
        // paper stays white.
        {100, {{119, 19, 0, 255}, {163, 102, 73, 255}, {255, 255, 255, 255}}},
        {50, {{59, 9, 0, 255}, {131, 101, 87, 255}, {255, 255, 255, 255}}},  // half the colour
        {0, {{0, 0, 0, 255}, {100, 100, 100, 255}, {255, 255, 255, 255}}},
    };
    for (const Row& r : rows) {
        PixelRecord line[3] = {{0, 0, 0, 255}, {100, 100, 100, 255}, {255, 255, 255, 255}};
        BoxBlurEnteringLine(engine, line, second, kBoxInkColour, r.d, 0, place);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(pixelWord(line[p]), pixelWord(r.expected[p])) << r.d << " " << p;
    }
}

TEST_F(BoxBlurTest, DrawingOverACopyDarkensItWhereTheDrawingIsDarker) {
    // Types 9 and 10 once kept the drawing's luma as type 8 does, so a
    // painting kept in copy A under a line drawing came out as a coloured
    // drawing on white paper.
    engine.resetRun();
    const EnteringPlace place{0, false, 1.0, 1.0, 1.0, 1.0};
    // The copy (blue, green, red) has luma 81, then 96, then 81.
    const PixelRecord copy[3] = {{200, 100, 0, 255}, {200, 100, 50, 255}, {200, 100, 0, 255}};
    struct Row {
        int32_t d;
        PixelRecord expected[3];
    } rows[] = {
        // Black ink 81 below the copy takes 81 off each channel (red stops
        // at 0); grey 60 is 36 below; white paper leaves the copy as it is.
        {100, {{119, 19, 0, 255}, {164, 64, 14, 255}, {200, 100, 0, 255}}},
        {50, {{160, 60, 0, 255}, {182, 82, 32, 255}, {200, 100, 0, 255}}},  // half, -40.5 truncated to -40
        {0, {{200, 100, 0, 255}, {200, 100, 50, 255}, {200, 100, 0, 255}}},
    };
    for (const int32_t type : {int32_t(kBoxDarkerLumaFirst), kBoxDarkerLumaFirst + 1}) {
        for (const Row& r : rows) {
            PixelRecord line[3] = {{0, 0, 0, 255}, {60, 60, 60, 255}, {255, 255, 255, 255}};
            BoxBlurEnteringLine(engine, line, copy, type, r.d, 0, place);
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(pixelWord(line[p]), pixelWord(r.expected[p])) << type << " " << r.d << " " << p;
        }
    }
}

TEST_F(BoxBlurTest, PickedColourKeyKeepsNearPixelsAndBlacksOutTheRest) {
    engine.resetRun();
    engine.run.pickedColour = PixelRecord{100, 100, 100, 255};
    const EnteringPlace place{0, false, 1.0, 1.0, 1.0, 1.0};
    PixelRecord line[3] = {{110, 90, 100, 255}, {111, 100, 100, 255}, {20, 40, 80, 255}};
    BoxBlurEnteringLine(engine, line, {}, kBoxPickedKey, 10, 0x0000FF, place);
    EXPECT_EQ(pixelWord(line[0]), pixelWord({0, 0, 255, 255}));  // within 10: the colour e (red)
    EXPECT_EQ(pixelWord(line[1]), pixelWord({0, 0, 0, 255}));    // 11 away: black
    PixelRecord own[1] = {{20, 40, 80, 255}};
    engine.run.pickedColour = PixelRecord{20, 40, 80, 255};
    BoxBlurEnteringLine(engine, own, {}, kBoxPickedKey, 0, 0xFFFFFF, place);
    EXPECT_EQ(pixelWord(own[0]), pixelWord({63, 127, 255, 255}));  // scaled until red is 255
}

TEST_F(BoxBlurTest, RandomColoursArePureAndRepeatable) {
    const DibPtr input = variedPicture(6, 4);
    auto record = [](ImageEngine& e) { BoxBlur(e, 1 << 16, -100, kBoxRandomColour, 0, 0); };
    const std::vector<uint32_t> first = runRecorded(engine, *input, record);
    EXPECT_EQ(runRecorded(engine, *input, record), first);
    // Radius 0 at -100: every pixel is its own entering random colour.
    const std::vector<uint32_t> pure =
        runRecorded(engine, *input, [](ImageEngine& e) { BoxBlur(e, 0, -100, kBoxRandomColour, 0, 0); });
    for (uint32_t word : pure)
        for (int ch = 0; ch < 3; ++ch) EXPECT_TRUE(channelOf(word, ch) == 0 || channelOf(word, ch) == 255);
}

}  // namespace
}  // namespace kestrova
