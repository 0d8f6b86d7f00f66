#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/pattern/HalftoneDots.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;

DibPtr flatPicture(int32_t width, int32_t height, int32_t grey) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = opaque(grey, grey, grey);
    return dib;
}

TEST(HalftoneDots, RecordsTwoPassesAndACellOfAtLeastTwo) {
    ImageEngine engine;
    HalftoneDots(engine, 1, 0, kHalftoneLuma, 1, 0);
    ASSERT_EQ(engine.run.steps.count, 2);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 2);
    EXPECT_EQ(engine.run.steps.records[1].repeatIndex, 1);
}

TEST(HalftoneDots, DotToneFollowsTheCellMean) {
    struct Case {
        int32_t mean;
        double fx, fy;
        int32_t channel, tone;
    };
    const Case cases[] = {
        // Mean 0: r' = 0.75 r; the middle is full, r = 1 (edge middle) nearly so
        // (1 - 0.75^8) * 255 = 229.
        {0, 0.5, 0.5, kHalftoneLuma, 255},
        {0, 1.0, 0.5, kHalftoneLuma, 229},
        {0, 0.0, 0.0, kHalftoneLuma, 0},  // the corner, r = sqrt 2 > 4/3
        // Mean 255: no room for a dot; the cell stays blank, the middle too.
        {255, 0.5, 0.5, kHalftoneLuma, 0},
        {255, 0.9, 0.2, kHalftoneRed, 0},
        // Two-sided: the mid grey 127 has no dot left (m = 127); the ends grow
        // full dots from the middle out, 0 below the mid grey and 255 above,
        // and a dot of mean 200 reaches 128 + C at its middle.
        {127, 0.5, 0.5, kHalftoneTwoSided, 127},
        {0, 0.5, 0.5, kHalftoneTwoSided, 0},
        {255, 0.5, 0.5, kHalftoneTwoSided, 255},
        {200, 0.5, 0.5, kHalftoneTwoSided, 128 + 127},
        {200, 1.0, 0.5, kHalftoneTwoSided, 128 + 60},  // r' = 0.75 / (1 - (55/127)^2) = 0.923
    };
    for (const Case& c : cases)
        EXPECT_EQ(HalftoneTone(c.mean, c.fx, c.fy, c.channel, true, false, 0, 0), c.tone) << c.mean << " " << c.fx;
}

TEST(HalftoneDots, FlatCellsWithTheCheckerReflectAtTheEnds) {
    // Mean 255: m = 0; -4 reflects to 3 in cells of equal parity, +4 gives 4.
    EXPECT_EQ(HalftoneTone(255, 0.5, 0.5, kHalftoneLuma, false, true, 2, 4), 3);
    EXPECT_EQ(HalftoneTone(255, 0.5, 0.5, kHalftoneLuma, false, true, 1, 4), 4);
    // Mean 0: m = 255; +4 reflects to 252.
    EXPECT_EQ(HalftoneTone(0, 0.5, 0.5, kHalftoneLuma, false, true, 0, 1), 252);
    EXPECT_EQ(HalftoneTone(100, 0.5, 0.5, kHalftoneLuma, false, false, 0, 1), 155);
}

TEST(HalftoneDots, BlackPictureTurnsBlackButTheCellCorners) {
    // 8 x 8 at cell size 4, angle 0: the grid's corner sits at (-3.5, -3.5)
    // from the centre, so pixel (x, y) lies at (x / 4, y / 4) in cell units.
    ImageEngine engine;
    const DibPtr black = flatPicture(8, 8, 0);
    const std::vector<uint32_t> out =
        runRecorded(engine, *black, [](ImageEngine& e) { HalftoneDots(e, 4, 0, kHalftoneLuma, 1, 0); });
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const int32_t tone = HalftoneTone(0, (x % 4) / 4.0, (y % 4) / 4.0, kHalftoneLuma, true, false, 0, 0);
            EXPECT_EQ(channelOf(out[size_t(y * 8 + x)], 2), 255 - tone) << x << "," << y;
        }
    EXPECT_EQ(channelOf(out[0], 0), 255);       // a cell corner stays white
    EXPECT_EQ(channelOf(out[2 + 8 * 2], 1), 0);  // a cell middle is black
}

TEST(HalftoneDots, WhitePictureStaysWhiteAndChannelsStayApart) {
    ImageEngine engine;
    const DibPtr white = flatPicture(9, 7, 255);
    EXPECT_EQ(runRecorded(engine, *white, [](ImageEngine& e) { HalftoneDots(e, 3, 30, kHalftoneLuma, 1, 0); }),
              std::vector<uint32_t>(63, opaque(255, 255, 255)));
    // Dots on red leave green and blue alone.
    const DibPtr grey = flatPicture(9, 7, 60);
    const std::vector<uint32_t> out =
        runRecorded(engine, *grey, [](ImageEngine& e) { HalftoneDots(e, 3, 45, kHalftoneRed, 1, 0); });
    for (uint32_t word : out) {
        EXPECT_EQ(channelOf(word, 0), 60);
        EXPECT_EQ(channelOf(word, 1), 60);
    }
}

}  // namespace
}  // namespace kestrova
