/*
 * Tests RenderShapesPicture and RenderShapes, which scatter discs and other shapes over a grey
 * input or over a ground word, one shape per grid cell. The fixture places the centre in the
 * picture's middle and resets the random state to 12345 before each layer. firstCentre repeats the
 * first two draws from that same state, so it predicts where the single shape of a one-cell grid
 * lands. The tests cover disc extent and its rim, strength as opacity, ground versus input,
 * per-shape hues, the shape limit, dome falloff and network connectivity. They also check
 * degenerate arguments, that full runs agree on one and three threads, and that the seed changes
 * the scatter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/primitives/pattern/RenderShapes.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::px;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// A ground word with only its top bit set; the first test expects every pixel no shape reaches to
// stay 0 with it.
constexpr int32_t kTransparent = int32_t(0x80000000u);
// A ground word that the tests expect to leave 0xFF000000 wherever no shape falls; shape bits are
// ORed into it in later tests.
constexpr int32_t kOpaqueBlack = 0x4000000;
// A limit no test grid reaches, so every cell draws its shape; nine cells of 20 on 60 x 60 all
// appear under it.
constexpr int32_t kNoLimit = 99'999'999;

class RenderShapesPictureTest : public ::testing::Test {
protected:
    ImageEngine engine;

    // The layer over a grey picture of width x height, its centre in the middle.
    WordPicture layer(int32_t width, int32_t height, int32_t word, int32_t strength, int32_t size, int32_t interval,
                      int32_t colour, int32_t extent = 100, int32_t softness = 0, int32_t limit = kNoLimit) {
        // The centre is stored doubled, so width - 1 puts it at (width - 1) / 2: pixel 7 of a
        // 15-pixel side.
        engine.run.doubledCentreX = width - 1;
        engine.run.doubledCentreY = height - 1;
        // This is the same state firstCentre starts from, so its prediction matches the layer's
        // first two draws.
        engine.randomState = 12345;
        // Grey 90 is the input that shows through as 0xFF5A5A5A when the word gives no ground.
        const std::vector<PixelRecord> grey(size_t(width) * size_t(height), px(90, 90, 90));
        return RenderShapesPicture(engine, grey, width, height, word, strength, size, interval, colour, extent,
                                   softness, limit);
    }

    // Where the single centre of a one-cell grid falls: the first two draws.
    std::array<int32_t, 2> firstCentre(int32_t cell) {
        engine.randomState = 12345;
        // Two draws in order, x first and then y, as the layer's first cell consumes them.
        const uint32_t rx = EngineRandom(engine), ry = EngineRandom(engine);
        // Each draw is taken modulo the cell size, so with a cell of 15 each coordinate lands in
        // 0..14.
        return {int32_t(rx % uint32_t(cell)), int32_t(ry % uint32_t(cell))};
    }
};

// These helpers take alpha from the top byte and red from the next byte of a packed ARGB word.
int32_t alphaOf(uint32_t word) { return int32_t(word >> 24); }
int32_t redOf(uint32_t word) { return int32_t(word >> 16 & 0xFF); }

TEST_F(RenderShapesPictureTest, OneDiscLiesAroundItsCentreAndNowhereElse) {
    // A 15 x 15 picture is one cell of 15: one disc of diameter 7 in white,
    // strength 255, on a transparent ground.
    const auto [cx, cy] = firstCentre(15);
    // Strength 0xFF00FF is 255 at both range ends, size 7 gives a radius of 3.5, and interval 15
    // makes the whole picture one cell.
    const WordPicture p = layer(15, 15, kTransparent, 0xFF00FF, 7, 15, -1);
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 15; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            const uint32_t w = p.at(x, y);
            // With radius 3.5, distance 3 or less is fully covered, 4 or more is untouched, and
            // the band between is the one-pixel rim.
            if (d <= 3) {
                EXPECT_EQ(w, 0xFFFFFFFFu) << x << "," << y << " inside the radius: full white";
            } else if (d >= 4) {
                EXPECT_EQ(w, 0u) << x << "," << y << " past the anti-aliased rim: untouched";
            } else {
                // White scaled by a partial alpha leaves red equal to alpha, so this checks the
                // premultiplication without knowing the rim's exact coverage.
                EXPECT_EQ(redOf(w), alphaOf(w)) << "the rim's colour premultiplied by its alpha";
            }
        }
}

TEST_F(RenderShapesPictureTest, StrengthIsTheShapesOpacityOverTheGround) {
    // Strength 128 of both range ends: the weight 128 * 256 / 255 rounds to
    // 129, and white over black gives (255 * 129) >> 8 = 128.
    const auto [cx, cy] = firstCentre(15);
    const WordPicture p = layer(15, 15, kOpaqueBlack, 0x800080, 7, 15, -1);
    EXPECT_EQ(p.at(cx, cy), 0xFF808080u);
    // Adding 8 modulo 15 moves at least 7 pixels on each axis, at least 9.9 away, which is far
    // outside the radius of 3.5.
    EXPECT_EQ(p.at((cx + 8) % 15, (cy + 8) % 15), 0xFF000000u) << "the ground: opaque black";
}

TEST_F(RenderShapesPictureTest, WithoutAGroundTheShapesCoverTheInput) {
    const auto [cx, cy] = firstCentre(15);
    // Word 0 means no ground, so the grey input remains where no disc falls.
    const WordPicture p = layer(15, 15, 0, 0xFF00FF, 5, 15, 0x0000FF);  // colour value: pure red
    EXPECT_EQ(p.at(cx, cy), 0xFFFF0000u);
    EXPECT_EQ(p.at((cx + 8) % 15, (cy + 8) % 15), 0xFF5A5A5Au) << "grey 90 of the input where no shape falls";
}

TEST_F(RenderShapesPictureTest, HueMinusOneGivesEachShapeItsOwnHue) {
    // Hue field 359, saturation 100, lightness 50: every shape a pure hue.
    const WordPicture p = layer(96, 96, kOpaqueBlack, 0xFF00FF, 6, 12, 0x1676432);
    std::set<uint32_t> colours;
    for (uint32_t w : p.words)
        if (w != 0xFF000000u) {
            const int32_t r = redOf(w), g = int32_t(w >> 8 & 0xFF), b = int32_t(w & 0xFF);
            // Only saturated words are kept, meaning one channel is at 255, so rim blends over
            // black do not count as extra colours.
            if (std::max({r, g, b}) == 255) colours.insert(w);
        }
    // More than ten distinct saturated colours shows that hues vary from shape to shape.
    EXPECT_GT(colours.size(), 10u);
}

TEST_F(RenderShapesPictureTest, TheLimitCountsTheShapes) {
    const auto count = [&](int32_t limit) {
        const WordPicture p = layer(60, 60, kOpaqueBlack, 0xFF00FF, 3, 20, -1, 100, 0, limit);
        // Each disc of diameter 3 leaves exactly five full-white pixels, so the count is five
        // times the number of shapes drawn.
        return std::count(p.words.begin(), p.words.end(), 0xFFFFFFFFu);
    };
    EXPECT_EQ(count(0), 0) << "no shape at all";
    EXPECT_EQ(count(1), 5) << "one disc of diameter 3: its middle and four neighbours";
    // 60 / 20 gives 3 cells a side, so there are nine shapes.
    EXPECT_EQ(count(kNoLimit), 9 * 5) << "one in each of the nine cells";
}

TEST_F(RenderShapesPictureTest, ADomeFallsFromItsCentreToItsEdge) {
    const auto [cx, cy] = firstCentre(41);
    // Diameter 31 in a single cell of 41 gives a dome of radius 15.5.
    const WordPicture p = layer(41, 41, kOpaqueBlack | 0x40000, 0xFF00FF, 31, 41, -1);
    // Starting at 256 lets the first step pass whatever the centre's value is.
    int32_t previous = 256;
    // The walk goes right from the centre out to radius 15, stopping at the picture edge, and red
    // must never rise.
    for (int32_t d = 0; d <= 15 && cx + d < 41; ++d) {
        const int32_t grey = redOf(p.at(cx + d, cy));
        EXPECT_LE(grey, previous) << "step " << d;
        previous = grey;
    }
    EXPECT_EQ(redOf(p.at(cx, cy)), 255);
    // The check is skipped when the centre lies too close to the right edge for a pixel 14 steps
    // away to exist.
    if (cx + 14 < 41) {
        EXPECT_LT(redOf(p.at(cx + 14, cy)), 110) << "near the edge the dome is low";
    }
}

TEST_F(RenderShapesPictureTest, ANetworkJoinsItsDotsIntoOnePiece) {
    // A ball far larger than the picture: a flat net of dots and lines.
    const WordPicture p = layer(64, 64, kOpaqueBlack | 0x400000, 0xFF00FF, 4, 16, -1, 10000);
    // This is a flood fill: label holds each lit pixel's piece number, and 0 means the pixel is
    // unvisited or dark.
    std::vector<int32_t> label(p.words.size(), 0);
    int32_t pieces = 0, lit = 0, largest = 0;
    for (size_t start = 0; start < p.words.size(); ++start) {
        // Dark pixels and pixels already labelled cannot start a new piece.
        if (redOf(p.words[start]) == 0 || label[start]) continue;
        ++pieces;
        std::vector<size_t> stack{start};
        label[start] = pieces;
        int32_t size = 0;
        while (!stack.empty()) {
            const size_t i = stack.back();
            stack.pop_back();
            ++lit, ++size;
            const int32_t x = int32_t(i % 64), y = int32_t(i / 64);
            // The eight neighbours are used, so lines touching only diagonally still join their
            // pieces.
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    const int32_t nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= 64 || ny >= 64) continue;
                    const size_t n = size_t(nx + ny * 64);
                    if (!label[n] && redOf(p.words[n]) > 0) label[n] = pieces, stack.push_back(n);
                }
        }
        largest = std::max(largest, size);
    }
    // A corner piece may be joined to the rest only outside the picture.
    EXPECT_GT(largest, lit * 9 / 10) << pieces << " pieces";
    // More than an eighth of the picture, 512 pixels, must be lit.
    EXPECT_GT(lit, 64 * 64 / 8);
}

TEST_F(RenderShapesPictureTest, DegenerateArgumentsDrawWithoutFailing) {
    // Every low shape value from 0 to 15 is tried with extreme arguments.
    for (int32_t shape = 0; shape < 16; ++shape) {
        // A 1 x 1 picture with strength, size and interval all 0 must still return its one word.
        EXPECT_EQ(layer(1, 1, shape | 0x1ff0000, 0, 0, 0, -1).words.size(), 1u);
        // The inputs here are a huge size, a negative interval, an extent of -1 and a softness of
        // 999.
        EXPECT_EQ(layer(7, 3, shape | int32_t(0x87ff0000u), 0xFF00FF, 0x7FFF7FFF, -5, 0x1676432, -1, 999).words.size(),
                  21u);
        // The inputs here are an extent of 0 and a negative softness.
        EXPECT_EQ(layer(5, 9, shape | 0x400000, 0xFF00FF, 1, 2, -1, 0, -7).words.size(), 45u);
    }
}

TEST(RenderShapesRunTest, SameBytesOnOneThreadAndOnThreeAndAlphaFromTheLayer) {
    ImageEngine engine;
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 30);
        UseAlpha(e);
        // The shape word has its top bit set like kTransparent, so with UseAlpha the ground keeps
        // alpha 0.
        RenderShapes(e, 0x83030005, 0xfe00ff, 9, 14, 0x1676432, 100, 0, kNoLimit);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    const auto transparent = std::count_if(runs.oneThread.begin(), runs.oneThread.end(),
                                           [](uint32_t w) { return (w >> 24) == 0; });
    // Some pixels must be transparent and not all of them, so both the ground and the shapes
    // appear.
    EXPECT_GT(transparent, 0) << "the ground stays transparent between the shapes";
    EXPECT_LT(transparent, 97 * 61);
}

TEST(RenderShapesRunTest, TheSeedChangesTheScatter) {
    ImageEngine engine;
    const DibPtr input = variedPicture(40, 30);
    const auto run = [&](int32_t seed) {
        return runRecorded(engine, *input, [seed](ImageEngine& e) {
            SetSeed(e, seed);
            RenderShapes(e, 0x20000, 0xff0080, 6, 8, -1, 100, 0, kNoLimit);
        });
    };
    // The same seed must reproduce the run byte for byte, and the next seed must change it.
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

}  // namespace
}  // namespace kestrova
