/*
 * Tests the outline-stamp primitives from the points they start from to the full recorded run.
 * OutlinePoints splits the picture into square cells and reports each cell's darkest pixel, with
 * darkness as 255 minus grey (100 gives 155), when it reaches the threshold. StampColourAt picks
 * each stamp's colour, StampIntensity decides per shape whether an offset from a stamp's centre is
 * lit, and OutlineStampsPicture and OutlineStamps paint the stamps over a ground. The last tests
 * check that a run with no points returns the source and that one and three threads give the same
 * bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/light/OutlineStamps.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pixelsOf;
using testing::px;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// A white picture of records with the given pixels set to grey levels.
std::vector<PixelRecord> whiteWith(int32_t width, int32_t height, std::initializer_list<std::array<int32_t, 3>> dark) {
    // The picture is row-major: pixel (x, y) sits at x + y * width, and the sizes are widened
    // before they are multiplied.
    std::vector<PixelRecord> picture(size_t(width) * size_t(height), px(255, 255, 255));
    // Each entry reads {x, y, grey}, so {4, 0, 10} puts grey 10 at column 4 of row 0.
    for (const auto& d : dark) picture[size_t(d[0] + d[1] * width)] = px(d[2], d[2], d[2]);
    return picture;
}

// With interval 2, the pixels at (1, 0) and (0, 1) share a cell and both have darkness 155; the
// expected (1, 0) shows that row 0 is read before row 1.
TEST(OutlinePointsTest, EachCellGivesItsDarkestPixelWhenDarkEnough) {
    // 5 x 3, cells of 2: (0..1, 0..1), (2..3, 0..1), (4, 0..1), then the last row.
    const std::vector<PixelRecord> picture =
        whiteWith(5, 3, {{1, 0, 100}, {0, 1, 100}, {3, 1, 200}, {4, 0, 10}, {2, 2, 120}});
    // The fault text labels the case that fails, since all cases share one EXPECT_EQ.
    struct Case {
        int32_t interval, threshold;
        std::vector<std::array<int32_t, 3>> expected;  // x, y, darkness
        const char* fault;
    } cases[] = {
        {2, 1, {{1, 0, 155}, {3, 1, 55}, {4, 0, 245}, {2, 2, 135}}, "the first of equal darks in reading order"},
        {2, 56, {{1, 0, 155}, {4, 0, 245}, {2, 2, 135}}, "darkness 55 stays under threshold 56"},
        {2, 55, {{1, 0, 155}, {3, 1, 55}, {4, 0, 245}, {2, 2, 135}}, "the threshold itself counts"},
        {1, 1, {{1, 0, 155}, {3, 1, 55}, {4, 0, 245}, {2, 2, 135}}, "an interval under 2 is taken as 2"},
        {5, 1, {{4, 0, 245}}, "one cell holds the whole picture"},
        {2, 256, {}, "a threshold above 255 finds nothing"},
    };
    for (const Case& c : cases) {
        std::vector<std::array<int32_t, 3>> found;
        // Points come out one per cell, in the cells' reading order, so (3, 1) in the second cell
        // comes before (4, 0) in the third.
        for (const OutlinePoint& p : OutlinePoints(picture, 5, 3, c.interval, c.threshold))
            found.push_back({p.x, p.y, p.darkness});
        EXPECT_EQ(found, c.expected) << c.fault;
    }
}

TEST(OutlineStampsTest, StampColoursComeFromTheSourceOrTheColourValue) {
    std::vector<PixelRecord> source(2);
    source[0].red = 100, source[0].green = 50, source[0].blue = 0;
    const OutlinePoint first{0, 0, 0}, second{1, 0, 0};
    // The colour word holds red in its low byte and green at bit 8, so red 100 and green 50 give
    // 100 | 50 << 8.
    EXPECT_EQ(StampColourAt(kFromSourcePicture, source, 2, first, false), 100 | 50 << 8);
    EXPECT_EQ(StampColourAt(kFromSourcePicture, source, 2, first, true), 255 | 127 << 8)
        << "lifted until red is 255: 50 * 255 / 100 truncates to 127";
    EXPECT_EQ(StampColourAt(kFromSourcePicture, source, 2, second, true), 0xFFFFFF) << "black lights white";
    EXPECT_EQ(StampColourAt(0x123456, source, 2, first, true), 0x123456) << "a direct colour value as it stands";
}

// Each stamp has radius 10, and (u, v) is an offset from its centre; "lit" means any intensity
// above zero.
TEST(OutlineStampsTest, ShapesLightInsideAndNothingOutside) {
    struct Case {
        int32_t shape;
        double u, v;
        bool lit;
    } cases[] = {
        {kStampCross, 5, 0, true},          {kStampCross, 5, 5, false},
        {kStampDiagonalCross, 5, 5, true},  {kStampDiagonalCross, 5, 0, false},
        {kStampHorizontal, 5, 0, true},     {kStampHorizontal, 0, 5, false},
        {kStampVertical, 0, 5, true},       {kStampVertical, 5, 0, false},
        {kStampTwinCross, 3, 3, true},      {kStampTwinCross, 4, 4, false},  // diagonals are shorter
        {kStampCircle, 6, 6, true},         {kStampCircle, 8, 8, false},
        {kStampRhombus, 4, 4, true},        {kStampRhombus, 6, 6, false},
        {kStampSquare, 6.5, 6.5, true},     {kStampSquare, 9, 0, false},
        {kStampRing, 0, 0, false},          {kStampRing, 8, 0, true},
        {kStampHeart, 0, 7, true},          {kStampHeart, 0, -7.5, false},   // the notch at the top
        {kStampStar, 0, -9, true},          {kStampStar, 6, -6, false},      // a tip, a gap between tips
        {kStampCrescent, -7, 0, true},      {kStampCrescent, 3, -2, false},
        {kStampTriangle, 0, -8, true},      {kStampTriangle, 0, 9, false},
        {kStampGem, 0, 8, true},            {kStampGem, 9, 8, false},
        {kStampBulb, 0, 0, true},           {kStampBulb, 11, 0, false},
    };
    for (const Case& c : cases) {
        OutlineStamp stamp{};
        stamp.shape = c.shape, stamp.radius = 10;
        const double light = StampIntensity(stamp, c.u, c.v, false);
        if (c.lit)
            EXPECT_GT(light, 0.0) << "shape " << c.shape << " at " << c.u << ", " << c.v;
        else
            EXPECT_EQ(light, 0.0) << "shape " << c.shape << " at " << c.u << ", " << c.v;
    }
    OutlineStamp disc{};
    disc.shape = kStampCircle, disc.radius = 10;
    // With the last argument true, the disc is brighter at offset 9 than at its centre.
    EXPECT_LT(StampIntensity(disc, 0, 0, true), StampIntensity(disc, 9, 0, true)) << "bokeh: a brighter rim";
}

class OutlineStampsPictureTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // 5 x 5 white with one dark pixel in the middle; one disc of radius 1.
    std::vector<uint32_t> disc(int32_t ground, int32_t flags) {
        const std::vector<PixelRecord> input = whiteWith(5, 5, {{2, 2, 0}});
        return OutlineStampsPicture(engine, input, input, 5, 5, kStampCircle, 1, 8, 1, 0xFFFFFF, ground, 0, flags)
            .words;
    }
};

// The three-by-three block around the dark pixel is covered; the outer ring of pixels stays 0.
TEST_F(OutlineStampsPictureTest, ADiscCoversByItsAntiAliasedEdge) {
    // Coverage clamp(1.5 - d): 1 in the middle, 1/2 beside it (weight 128),
    // 0.0858 on the diagonals (weight 22), none two pixels away.
    const uint32_t o = 0, s = 127, d = 21, m = 255;  // 255 * 128 >> 8 = 127; 255 * 22 >> 8 = 21
    // Multiplying a level by 0x10101 copies it into the blue, green and red bytes: 127 becomes
    // 0x7F7F7F.
    const std::vector<uint32_t> expected = {o, o, o, o, o,                                  //
                                            o, d * 0x10101, s * 0x10101, d * 0x10101, o,    //
                                            o, s * 0x10101, m * 0x10101, s * 0x10101, o,    //
                                            o, d * 0x10101, s * 0x10101, d * 0x10101, o,    //
                                            o, o, o, o, o};
    EXPECT_EQ(disc(-1, kStampCover), expected);
}

// Beside the middle the added light is 127, and 100 + 127 * 155 / 255 = 177.2 truncates to 177; on
// the diagonals 21 gives 112.76, which truncates to 112.
TEST_F(OutlineStampsPictureTest, LightsAreScreenedOnTheGround) {
    // On grey 100: 100 + added * 155 / 255, truncated: 255 in the middle,
    // 177 beside it (added 127), 112 on the diagonals (added 21).
    const uint32_t g = 100 * 0x10101, s = 177 * 0x10101, d = 112 * 0x10101, m = 255 * 0x10101;
    const std::vector<uint32_t> expected = {g, g, g, g, g,  //
                                            g, d, s, d, g,  //
                                            g, s, m, s, g,  //
                                            g, d, s, d, g,  //
                                            g, g, g, g, g};
    EXPECT_EQ(disc(0x646464, 0), expected);
}

// A threshold of 256 finds no points, so the source is the ground and the output must match it
// word for word, including the half-transparent middle pixel.
TEST(OutlineStampsRunTest, KeepsAlphaAndTheSourceGroundWhereNoStampFalls) {
    ImageEngine engine;
    const DibPtr input = testing::pictureOf(3, 1, {opaque(1, 2, 3), 0x80404040u, opaque(250, 251, 252)});
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        OutlineStamps(e, kStampCircle, 4, 2, 256, 0xFFFFFF, kFromSourcePicture, 0, 0);
    });
    EXPECT_EQ(out, pixelsOf(*input)) << "no outline dark enough: the ground is the source itself";
}

// The seed is set inside the recorded lambda, so both runs start from the same state and any
// difference comes from the banding alone.
TEST(OutlineStampsRunTest, SameBytesOnOneThreadAndOnThree) {
    ImageEngine engine;
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 7);
        OutlineStamps(e, kStampSpark, 6, 8, 60, kRainbowColours, kFromSourcePicture, 3, kStampVarySize);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Without this check, a run that changed nothing would also pass the thread comparison.
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
