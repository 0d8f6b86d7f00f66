/*
 * Checks the Thinning step on dark-on-light pictures, reading back a 0/1 ink map with one entry
 * per pixel in row order. The tests cover the shape of the skeleton: one pixel thin, connected,
 * holes kept, and inside the shape. They also cover exact results on small bars, lines and
 * squares, and how the repetition argument limits peeling. The inverted flag, degenerate sizes and
 * identical output on one and three threads are checked as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "engine/primitives/binary/Thinning.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::componentCount;
using testing::greyPicture;
using testing::hasInkSquare;
using testing::inkOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class ThinningTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Records Thinning with the given arguments, runs it on input and returns the ink map; in
    // these tests repetition 0 runs through to the full skeleton.
    std::vector<uint8_t> thin(const Dib& input, int32_t repetition, int32_t inverted = 0) {
        return inkOf(runRecorded(engine, input, [=](ImageEngine& e) { Thinning(e, repetition, inverted); }));
    }
};

// Counts the ink pixels, since the map holds 0 or 1 for each pixel.
int32_t inkCount(const std::vector<uint8_t>& ink) { return std::accumulate(ink.begin(), ink.end(), 0); }

TEST_F(ThinningTest, ThickShapesBecomeConnectedOnePixelSkeletons) {
    struct Case {
        const char* shape;
        int32_t width, height;
        bool (*inside)(int32_t x, int32_t y);
        int32_t holes;
    };
    const Case cases[] = {
        {"bar", 21, 11, [](int32_t x, int32_t y) { return x >= 2 && x <= 18 && y >= 3 && y <= 7; }, 0},
        {"ring", 25, 25,
         [](int32_t x, int32_t y) {
             // d is the squared distance from (12, 12), so the ring spans radius 5 to 10 and
             // encloses one hole.
             const int32_t d = (x - 12) * (x - 12) + (y - 12) * (y - 12);
             return d >= 25 && d <= 100;
         },
         1},
        {"L", 16, 16, [](int32_t x, int32_t y) { return (x >= 2 && x <= 6 && y >= 2 && y <= 13) || (y >= 9 && y <= 13 && x >= 2 && x <= 13); }, 0},
    };
    for (const Case& c : cases) {
        const DibPtr picture = greyPicture(c.width, c.height, [&](int32_t x, int32_t y) { return c.inside(x, y) ? 0 : 255; });
        const std::vector<uint8_t> skeleton = thin(*picture, 0);
        EXPECT_GT(inkCount(skeleton), 3) << c.shape;
        // No 2x2 block of ink anywhere means the skeleton is nowhere thicker than one pixel.
        EXPECT_FALSE(hasInkSquare(skeleton, c.width, c.height)) << c.shape << ": one pixel thin";
        EXPECT_EQ(componentCount(skeleton, c.width, c.height, 1, true), 1) << c.shape << ": still connected";
        // Background components are the outside plus one per hole, so 1 + holes means no hole was
        // filled or opened.
        EXPECT_EQ(componentCount(skeleton, c.width, c.height, 0, false), 1 + c.holes) << c.shape << ": holes kept";
        for (size_t i = 0; i < skeleton.size(); ++i)
            if (skeleton[i]) {
                // Thinning only removes ink, so every skeleton pixel must lie inside the original
                // shape.
                EXPECT_TRUE(c.inside(int32_t(i % size_t(c.width)), int32_t(i / size_t(c.width)))) << c.shape;
            }
    }
}

TEST_F(ThinningTest, BarThinsToItsMiddleLine) {
    // A bar 3 pixels high loses its top and bottom rows; the line's ends stay.
    const DibPtr bar = greyPicture(9, 5, [](int32_t x, int32_t y) { return x >= 1 && x <= 7 && y >= 1 && y <= 3 ? 0 : 255; });
    const std::vector<uint8_t> ink = thin(*bar, 0);
    // The rows other than the middle one must be empty; in the middle row x 2..6 must be ink, and
    // the ends at 1 and 7 are left unchecked.
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 9; ++x)
            if (y != 2) {
                EXPECT_EQ(ink[size_t(x + y * 9)], 0) << x << "," << y;
            }
    for (int32_t x = 2; x <= 6; ++x) EXPECT_EQ(ink[size_t(x + 2 * 9)], 1) << x;
}

TEST_F(ThinningTest, LinesStayAndSquaresKeepOnePixel) {
    const DibPtr lines = greyPicture(7, 7, [](int32_t x, int32_t y) { return y == 1 || x == y ? 0 : 255; });
    // Lines that are already thin are a fixed point: one repetition gives the same map as the full
    // run.
    EXPECT_EQ(thin(*lines, 0), thin(*lines, 1));
    const std::vector<uint8_t> after = thin(*lines, 0);
    EXPECT_EQ(componentCount(after, 7, 7, 1, true), 1);
    EXPECT_EQ(after[size_t(6 + 1 * 7)], 1) << "line end";
    EXPECT_EQ(after[size_t(6 + 6 * 7)], 1) << "diagonal end";
    const DibPtr square = greyPicture(4, 4, [](int32_t x, int32_t y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2 ? 0 : 255; });
    // A 2x2 block has no middle line, yet it must not vanish: exactly one pixel stays.
    EXPECT_EQ(inkCount(thin(*square, 0)), 1);
}

TEST_F(ThinningTest, RepetitionLimitsThePeeling) {
    // A bar 25 pixels high: a repetition (four iterations) peels four rows from each side.
    const int32_t w = 60;
    const DibPtr bar = greyPicture(w, 29, [](int32_t x, int32_t y) { return x >= 2 && x <= 57 && y >= 2 && y <= 26 ? 0 : 255; });
    const std::vector<uint8_t> once = thin(*bar, 1);
    // Columns 12..47 keep away from the bar's ends, where peeling also works inward from the
    // sides; rows 6..22 remain, which is 2..26 less four on each side.
    for (int32_t x = 12; x <= 47; ++x)
        for (int32_t y = 0; y < 29; ++y) EXPECT_EQ(once[size_t(x + y * w)], y >= 6 && y <= 22) << x << "," << y;
    EXPECT_GT(inkCount(once), inkCount(thin(*bar, 2)));
    // Twenty-five rows need twelve peels per side, three repetitions, so four repetitions already
    // match the full run.
    EXPECT_EQ(thin(*bar, 0), thin(*bar, 4)) << "sixteen iterations reach the skeleton of a 25 pixel bar";
}

TEST_F(ThinningTest, InversionThinsTheLightPixels) {
    const DibPtr bar = greyPicture(9, 5, [](int32_t x, int32_t y) { return x >= 1 && x <= 7 && y >= 1 && y <= 3 ? 255 : 0; });
    const DibPtr dark = greyPicture(9, 5, [](int32_t x, int32_t y) { return x >= 1 && x <= 7 && y >= 1 && y <= 3 ? 0 : 255; });
    // Inverted 1 thins the light pixels, so a light bar on black must give the same map as the
    // dark bar on white.
    EXPECT_EQ(thin(*bar, 0, 1), thin(*dark, 0, 0));
    // All-ink pictures one pixel wide or high must still come back with one entry per pixel.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 8}, std::pair{8, 1}})
        EXPECT_EQ(thin(*greyPicture(w, h, [](int32_t, int32_t) { return 0; }), 0).size(), size_t(w * h));
}

TEST_F(ThinningTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr picture = testing::variedPicture(97, 61);
    // Lines split over three threads must give the same bytes as a single thread.
    const auto runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) { Thinning(e, 0, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
