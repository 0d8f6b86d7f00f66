// The defining look of each painting and printing primitive, on small
// fixtures: flat Fauve areas, Cubist facets, silkscreen inks, CMY
// overprints, straight parallel strokes and outlined boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/primitives/brush/BoxLineBrush.h"
#include "engine/primitives/brush/LinearBrush.h"
#include "engine/primitives/mosaic/Cubism.h"
#include "engine/primitives/pattern/CmyColours.h"
#include "engine/primitives/pattern/Silkscreen.h"
#include "engine/primitives/tone/Fauvisme.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::px;

int32_t redOf(uint32_t w) { return int32_t(w >> 16 & 0xFF); }
int32_t greenOf(uint32_t w) { return int32_t(w >> 8 & 0xFF); }
int32_t blueOf(uint32_t w) { return int32_t(w & 0xFF); }
int32_t lumaOfWord(uint32_t w) { return (redOf(w) * 299 + greenOf(w) * 587 + blueOf(w) * 114) / 1000; }
int32_t chromaOf(uint32_t w) {
    return std::max({redOf(w), greenOf(w), blueOf(w)}) - std::min({redOf(w), greenOf(w), blueOf(w)});
}

// A picture of two flat halves, left and right.
std::vector<PixelRecord> halves(int32_t width, int32_t height, const PixelRecord& left, const PixelRecord& right) {
    std::vector<PixelRecord> picture;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) picture.push_back(x < width / 2 ? left : right);
    return picture;
}

// A picture of dull, noisy colours: a green left half and a brown right half.
std::vector<PixelRecord> dullHalves(int32_t width, int32_t height) {
    std::vector<PixelRecord> picture;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t noise = (x * 7 + y * 13) % 5;
            picture.push_back(x < width / 2 ? px(100 + noise, 120, 100) : px(140, 120 + noise, 100));
        }
    return picture;
}

TEST(Fauvisme, FlatAreasOfStrongerColourWithTheirLumaKept) {
    const std::vector<PixelRecord> picture = dullHalves(40, 20);
    const WordPicture out = FauvismePicture(picture, 40, 20, 10, 2, 15, 113);
    const uint32_t left = out.at(0, 0), right = out.at(39, 19);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 40; ++x) EXPECT_EQ(out.at(x, y), x < 20 ? left : right) << x << "," << y;
    EXPECT_NE(left, right);
    // Push 2, distortion 15: chroma at least 2 x 15 x 2 = 60, or its own doubled.
    EXPECT_EQ(chromaOf(left), 60) << "the dull green (chroma 20) lifted to the floor";
    EXPECT_EQ(chromaOf(right), 80) << "the brown's chroma 40 doubled";
    EXPECT_NEAR(lumaOfWord(left), 112, 2) << "the luma of the green area's mean";
    EXPECT_NEAR(lumaOfWord(right), 125, 2);
}

TEST(Fauvisme, ShadowsTurnCoolAndLightsWarm) {
    // Greys have no hue: at full distortion they take a colour of their
    // tone's palette whole, a cool one in the shadows, a warm one in the lights.
    const std::vector<PixelRecord> picture{px(40, 40, 40), px(230, 230, 230)};
    const WordPicture out = FauvismePicture(picture, 2, 1, 0, 1, 30, 0);
    const uint32_t dark = out.words[0], light = out.words[1];
    EXPECT_GT(std::max(blueOf(dark), greenOf(dark)), redOf(dark)) << "a dark grey turns blue, violet or green";
    EXPECT_GT(chromaOf(dark), 40);
    EXPECT_GT(redOf(light), blueOf(light)) << "a light grey turns orange or yellow";
    EXPECT_GT(greenOf(light), blueOf(light));
}

TEST(Fauvisme, AreasOfOneNaturalColourAndToneTurnAlike) {
    // Two separate tan patches of the same tone on a grey ground take one
    // Fauve colour (each twisted by up to 15 degrees of its own), not the
    // tan they had.
    std::vector<PixelRecord> picture;
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 60; ++x) picture.push_back(x < 20 || x >= 40 ? px(180, 130, 90) : px(120, 120, 120));
    const WordPicture out = FauvismePicture(picture, 60, 20, 5, 2, 15, 7);
    const uint32_t left = out.at(0, 0), right = out.at(59, 19);
    EXPECT_LT(std::max({std::abs(redOf(left) - redOf(right)), std::abs(greenOf(left) - greenOf(right)),
                        std::abs(blueOf(left) - blueOf(right))}),
              40);
    EXPECT_NE(left, out.at(30, 10));
    const uint32_t tan = out.at(0, 0);
    EXPECT_FALSE(redOf(tan) > greenOf(tan) && greenOf(tan) > blueOf(tan) && chromaOf(tan) < 100)
        << "no longer a dull tan";
}

TEST(Cubism, FacetsAreSmoothRampsMeetingAtStraightSeams) {
    // A flat grey picture: every facet shows its own ramp, so neighbouring
    // pixels differ little inside a facet and jump where two facets meet.
    ImageEngine engine;
    engine.randomState = 113 * 4;
    const std::vector<PixelRecord> grey(size_t(120) * 90, px(128, 128, 128));
    const WordPicture out = CubismPicture(engine, grey, 120, 90, 100, -100, 0);
    int32_t seams = 0, pairs = 0;
    std::set<uint32_t> tones;
    for (int32_t y = 0; y < 90; ++y)
        for (int32_t x = 0; x + 1 < 120; ++x) {
            const int32_t step = std::abs(redOf(out.at(x, y)) - redOf(out.at(x + 1, y)));
            seams += step > 8;
            ++pairs;
            tones.insert(out.at(x, y));
        }
    EXPECT_GT(seams, 60) << "facets meet at visible seams";
    EXPECT_LT(seams * 8, pairs) << "but most neighbours lie in one facet";
    EXPECT_GT(tones.size(), 40u) << "shaded ramps, not flat pieces";
    // Without light the picture stays as it is.
    engine.randomState = 113 * 4;
    for (uint32_t w : CubismPicture(engine, grey, 120, 90, 100, 0, 0).words) ASSERT_EQ(w, 0xFF808080u);
}

TEST(Silkscreen, AFewFlatInksInOrderOfTone) {
    // A luma ramp across 64 pixels, 4 inks, no misregistration: the print
    // holds four colours, the bands' means, darkest on the left.
    std::vector<PixelRecord> ramp;
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 64; ++x) ramp.push_back(px(x * 4, x * 4, x * 4));
    ImageEngine engine;
    const WordPicture out = SilkscreenPicture(engine, ramp, 64, 16, 4, 1, 0);
    std::set<uint32_t> inks(out.words.begin(), out.words.end());
    EXPECT_EQ(inks.size(), 4u);
    EXPECT_LT(redOf(out.at(0, 8)), 40);
    EXPECT_GT(redOf(out.at(63, 8)), 200);
    // Flat inside a band, dots along its edge: some column shows two inks.
    bool dotted = false;
    for (int32_t x = 0; x < 64; ++x) {
        std::set<uint32_t> column;
        for (int32_t y = 0; y < 16; ++y) column.insert(out.at(x, y));
        dotted = dotted || column.size() > 1;
    }
    EXPECT_TRUE(dotted);
    EXPECT_EQ(out.at(2, 3), out.at(3, 12)) << "well inside the darkest band: one flat ink";
}

TEST(CmyColours, SolidInksOverprint) {
    // Flat pictures (no edges), solid inks: each primary is the overprint
    // of the inks that absorb its complement; inked pixels mark 255 in the
    // top byte.
    struct Case {
        PixelRecord in;
        uint32_t out;
        const char* inks;
    } cases[] = {
        {px(255, 255, 255), 0x00FFFFFFu, "none: the bare paper marks 0"},
        {px(0, 255, 255), 0xFF00A6E2u, "cyan"},
        {px(255, 0, 255), 0xFFE4007Cu, "magenta"},
        {px(255, 255, 0), 0xFFFFEC00u, "yellow"},
        {px(255, 0, 0), 0xFFE40000u, "magenta and yellow"},
        {px(0, 255, 0), 0xFF009900u, "cyan and yellow: 166 * 236 / 255"},
        {px(0, 0, 255), 0xFF00006Du, "cyan and magenta: 226 * 124 / 255"},
        {px(0, 0, 0), 0xFF000000u, "all three"},
    };
    for (const Case& c : cases) {
        const std::vector<PixelRecord> flat(9, c.in);
        EXPECT_EQ(CmyColoursPicture(flat, 3, 3, 200, 0).words[4], c.out) << c.inks;
    }
}

TEST(CmyColours, ScreensCoverAsMuchAsTheInkAsks) {
    // A flat 25 % cyan separation through its screen: about a quarter of
    // the sheet carries cyan ink.
    const std::vector<PixelRecord> flat(size_t(160) * 160, px(191, 255, 255));
    const WordPicture out = CmyColoursPicture(flat, 160, 160, 0, 1);
    int32_t inked = 0;
    for (uint32_t w : out.words) inked += w != 0x00FFFFFFu;
    EXPECT_GT(inked, 160 * 160 * 18 / 100);
    EXPECT_LT(inked, 160 * 160 * 32 / 100);
}

// The mean absolute difference of neighbours along x and along y.
std::pair<double, double> neighbourDifferences(const WordPicture& p) {
    double along = 0, across = 0;
    for (int32_t y = 0; y + 1 < p.height; ++y)
        for (int32_t x = 0; x + 1 < p.width; ++x) {
            along += std::abs(redOf(p.at(x, y)) - redOf(p.at(x + 1, y)));
            across += std::abs(redOf(p.at(x, y)) - redOf(p.at(x, y + 1)));
        }
    return {along, across};
}

TEST(LinearBrush, StrokesRunAlongTheLines) {
    // Noise whose lumas stay within the threshold of each other: by rows the
    // strokes smear it across, by columns down.
    std::vector<PixelRecord> noise;
    for (int32_t i = 0; i < 200 * 200; ++i) noise.push_back(px((i * 7919) % 199, 128, 128));
    ImageEngine engine;
    engine.randomState = 113;
    const auto [rowsAlong, rowsAcross] =
        neighbourDifferences(LinearBrushPicture(engine, noise, 200, 200, false, 99999999, 64, 0));
    EXPECT_LT(rowsAlong * 3, rowsAcross);
    engine.randomState = 113;
    const auto [columnsAlong, columnsAcross] =
        neighbourDifferences(LinearBrushPicture(engine, noise, 200, 200, true, 99999999, 64, 0));
    EXPECT_LT(columnsAcross * 3, columnsAlong);
}

TEST(LinearBrush, StrokesStopAtEdges) {
    // Black left, white right: with a threshold of 10 no stroke carries one
    // side's paint over to the other.
    const std::vector<PixelRecord> picture = halves(100, 100, px(0, 0, 0), px(255, 255, 255));
    ImageEngine engine;
    engine.randomState = 7;
    const WordPicture out = LinearBrushPicture(engine, picture, 100, 100, false, 99999999, 10, 0);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x)
            if (x < 50)
                EXPECT_LT(redOf(out.at(x, y)), 30) << x << "," << y;
            else
                EXPECT_GT(redOf(out.at(x, y)), 220) << x << "," << y;
    // A limit of 0 lays no stroke.
    engine.randomState = 7;
    EXPECT_EQ(LinearBrushPicture(engine, picture, 100, 100, false, 0, 10, 0).at(10, 10), 0xFF000000u);
}

TEST(BoxLineBrush, BoxesOfOneColourWithDarkerOutlines) {
    // A flat colour, no fade: every pixel is the fill or its outline, a
    // quarter darker.
    const std::vector<PixelRecord> flat(size_t(100) * 80, px(200, 100, 40));
    ImageEngine engine;
    engine.randomState = 11;
    const WordPicture out = BoxLineBrushPicture(engine, flat, 100, 80, 10, 100, 0, 3, 64);
    std::set<uint32_t> colours(out.words.begin(), out.words.end());
    const uint32_t fill = 0xFFC86428u,
                   rim = 0xFF000000u | (200 * 191 / 255) << 16 | (100 * 191 / 255) << 8 | (40 * 191 / 255);
    EXPECT_EQ(colours, (std::set<uint32_t>{fill, rim}));
}

TEST(BoxLineBrush, FinerBoxesGatherAtEdges) {
    // Two flat halves: the later, smaller boxes are laid along the border,
    // so outlines are denser there than in the flat parts.
    const std::vector<PixelRecord> picture = halves(120, 120, px(30, 60, 160), px(240, 200, 60));
    ImageEngine engine;
    engine.randomState = 5;
    const WordPicture out = BoxLineBrushPicture(engine, picture, 120, 120, 10, 200, 0, 4, 128);
    const auto rims = [&](int32_t x0, int32_t x1) {
        int32_t n = 0;
        for (int32_t y = 0; y < 120; ++y)
            for (int32_t x = x0; x < x1; ++x) {
                const uint32_t w = out.at(x, y);
                n += w != 0xFF1E3CA0u && w != 0xFFF0C83Cu;
            }
        return n;
    };
    EXPECT_GT(rims(50, 70), rims(0, 20));
}

}  // namespace
}  // namespace kestrova
