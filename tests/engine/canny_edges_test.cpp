/*
 * Tests CannyEdges on small grey pictures built from formulas, reading each result through inkOf
 * as one byte per pixel, 1 for ink and 0 for paper. The fixture runs a single recorded CannyEdges
 * step with the given low and high thresholds, and expected drawings come from columnOfInk or are
 * built by hand. The cases pin down one-pixel-thin edges, thresholds measured in Sobel magnitude,
 * hysteresis joining weak edges to strong ones, a closed outline round a blurred disc, flat and
 * tiny pictures, and equal bytes on one and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::greyPicture;
using testing::inkOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class CannyEdgesTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Each call makes a fresh recorded run, so results do not depend on earlier calls.
    std::vector<uint8_t> edges(const Dib& input, int32_t low, int32_t high) {
        return inkOf(runRecorded(engine, input, [=](ImageEngine& e) { CannyEdges(e, low, high); }));
    }
};

// 1 marks ink in the expected drawing.
std::vector<uint8_t> columnOfInk(int32_t width, int32_t height, int32_t column, int32_t rows) {
    // Row-major, width * height bytes, with the sizes widened to size_t before multiplying.
    std::vector<uint8_t> ink(size_t(width) * size_t(height), 0);
    for (int32_t y = 0; y < rows; ++y) ink[size_t(column) + size_t(y) * size_t(width)] = 1;
    return ink;
}

TEST_F(CannyEdgesTest, StepEdgeIsOnePixelThin) {
    // Columns 0..3 black, 4..7 at 200: the Sobel magnitude is 200 on columns 3
    // and 4 alike; the tie keeps the first pixel across the edge.
    const DibPtr step = greyPicture(8, 3, [](int32_t x, int32_t) { return x < 4 ? 0 : 200; });
    EXPECT_EQ(edges(*step, 30, 50), columnOfInk(8, 3, 3, 3));
    const DibPtr rows = greyPicture(3, 8, [](int32_t, int32_t y) { return y < 4 ? 200 : 0; });
    std::vector<uint8_t> row3(24, 0);
    // Index x + 9 is row 3 of the 3-wide picture, the last row at 200: as with column 3 above, the
    // ink lies on the lower-index side of the edge.
    for (int32_t x = 0; x < 3; ++x) row3[size_t(x) + 9] = 1;
    EXPECT_EQ(edges(*rows, 30, 50), row3) << "horizontal edges alike";
}

TEST_F(CannyEdgesTest, ThresholdsAreSobelMagnitudes) {
    // A sharp step of 10 levels has magnitude 40: an edge at a high threshold of 40, not 41.
    const DibPtr weak = greyPicture(10, 6, [](int32_t x, int32_t) { return x < 5 ? 0 : 10; });
    // The step lies between columns 4 and 5, so all 6 rows are inked at column 4; a high threshold
    // of 41 is above magnitude 40 and draws nothing.
    EXPECT_EQ(edges(*weak, 20, 40), columnOfInk(10, 6, 4, 6));
    EXPECT_EQ(edges(*weak, 20, 41), std::vector<uint8_t>(60, 0));
    EXPECT_EQ(edges(*weak, 40, 20), columnOfInk(10, 6, 4, 6)) << "thresholds the wrong way round are swapped";
}

TEST_F(CannyEdgesTest, HysteresisKeepsWeakEdgesOnlyWhereTheyTouchAStrongOne) {
    // The weak step (magnitude 40) of the test above, now ending on a strong
    // horizontal edge (rows 6..7 white): the weak column joins it.
    const DibPtr joined = greyPicture(10, 8, [](int32_t x, int32_t y) { return y >= 6 ? 255 : x < 5 ? 0 : 10; });
    // Low 20 lets magnitude 40 through as a weak edge, while only the step up to 255 on rows 5 and
    // 6 reaches high 100.
    const std::vector<uint8_t> ink = edges(*joined, 20, 100);
    // Rows 0..4 of column 4 carry the weak edge; row 5, where the strong edge lies, is checked
    // across every column next.
    for (int32_t y = 0; y < 5; ++y) EXPECT_EQ(ink[size_t(4 + y * 10)], 1) << "row " << y;
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(ink[size_t(x + 5 * 10)], 1) << "the strong edge, column " << x;
    // Alone the weak step draws nothing.
    const DibPtr alone = greyPicture(10, 6, [](int32_t x, int32_t) { return x < 5 ? 0 : 10; });
    EXPECT_EQ(edges(*alone, 20, 100), std::vector<uint8_t>(60, 0));
}

TEST_F(CannyEdgesTest, BlurredDiscGivesAThinClosedOutline) {
    const DibPtr disc = greyPicture(31, 31, [](int32_t x, int32_t y) {
        return (x - 15) * (x - 15) + (y - 15) * (y - 15) <= 100 ? 220 : 30;
    });
    // The blur comes first, so CannyEdges sees a gradient spread round the disc's rim rather than
    // a hard step.
    const std::vector<uint8_t> ink = inkOf(runRecorded(engine, *disc, [](ImageEngine& e) {
        TentBlur(e, 2, 0, 0);
        CannyEdges(e, 60, 120);
    }));
    EXPECT_FALSE(testing::hasInkSquare(ink, 31, 31)) << "one pixel thin";
    // Components are counted over ink (value 1) and over paper (value 0); two paper parts mean the
    // outline separates the inside from the outside.
    EXPECT_EQ(testing::componentCount(ink, 31, 31, 1, true), 1) << "one outline";
    EXPECT_EQ(testing::componentCount(ink, 31, 31, 0, false), 2) << "closed: paper inside and outside";
}

TEST_F(CannyEdgesTest, FlatAndTinyPicturesAreBlankPaperWithAlphaKept) {
    const DibPtr flat = testing::pictureOf(3, 2, {0x80102030, 0x80102030, 0x80102030, 0x80102030, 0x80102030, 0x80102030});
    // A flat picture has no gradient, so even with both thresholds 0 every pixel becomes white
    // paper while its alpha 0x80 is kept.
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { CannyEdges(e, 0, 0); }),
              std::vector<uint32_t>(6, 0x80FFFFFF));
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
        const DibPtr tiny = testing::variedPicture(w, h);
        // Pictures one pixel wide or high must still return one pixel for each input pixel.
        EXPECT_EQ(runRecorded(engine, *tiny, [](ImageEngine& e) { CannyEdges(e, 5, 10); }).size(), size_t(w * h));
    }
}

TEST_F(CannyEdgesTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr picture = testing::variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) { CannyEdges(e, 30, 50); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
