/*
 * Tests Linify, recorded with a stroke length, a direction count, a concentration and a fade.
 * Striped pictures show that strokes along the stripes keep the colours exactly, and a blue ramp
 * shows averaging along a row. Further cases check that concentration alters the tone, that fade
 * moves toward white, and that a length below 2 copies the input. Degenerate direction counts and
 * one-pixel-wide or one-pixel-high pictures must still produce full output, and three threads must
 * match one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/edge/Linify.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class LinifyTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Records one Linify step with the given arguments and returns the output pixels of running it
    // over the input.
    std::vector<uint32_t> run(const Dib& input, int32_t length, int32_t directions, int32_t concentration,
                              int32_t fade) {
        return runRecorded(engine, input,
                           [=](ImageEngine& e) { Linify(e, length, directions, concentration, fade); });
    }
};

// Builds stripes 3 pixels thick that alternate between two opaque colours; with acrossRows the
// colour depends on y, giving horizontal stripes, otherwise on x.
DibPtr stripes(int32_t width, int32_t height, bool acrossRows) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            dib->row(y)[x] = ((acrossRows ? y : x) / 3) % 2 ? opaque(200, 40, 10) : opaque(20, 90, 240);
    return dib;
}

TEST_F(LinifyTest, StrokesRunAlongTheEdgesNotAcrossThem) {
    // Without streaks or paper, strokes along stripes only meet their own
    // colour, so the stripes come back exactly whichever way they run.
    for (bool acrossRows : {true, false}) {
        const DibPtr picture = stripes(24, 18, acrossRows);
        // Concentration and fade are both 0 here, so the stripes must return unchanged in either
        // orientation.
        EXPECT_EQ(run(*picture, 30, 4, 0, 0), testing::pixelsOf(*picture)) << acrossRows;
    }
}

TEST_F(LinifyTest, StrokesAverageAlongTheirLine) {
    // A horizontal ramp in blue inside dark and light horizontal stripes: each
    // pixel takes the mean of the 11 pixels of its row around it (fewer at the ends).
    DibPtr picture = createDib32(20, 12, kDibNoFill);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 20; ++x) picture->row(y)[x] = (y / 3) % 2 ? opaque(220, 220, x * 10) : opaque(20, 20, x * 10);
    const std::vector<uint32_t> out = run(*picture, 10, 4, 0, 0);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            int32_t sum = 0, count = 0;
            // The 11-pixel window is clipped to the row; e.g. at x = 0 it covers columns 0 to 5,
            // giving 150 / 6 = 25.
            for (int32_t t = std::max(x - 5, 0); t <= std::min(x + 5, 19); ++t) sum += t * 10, ++count;
            EXPECT_EQ(channelOf(out[size_t(x + y * 20)], 0), sum / count) << x << "," << y;
        }
}

TEST_F(LinifyTest, StreaksAndPaper) {
    const DibPtr picture = stripes(24, 18, true);
    const std::vector<uint32_t> plain = testing::pixelsOf(*picture);
    const std::vector<uint32_t> streaked = run(*picture, 30, 4, 100, 0);
    EXPECT_NE(streaked, plain) << "streaks change the strokes' tone";
    // A fade of 200 turns every pixel, alpha included, into 0xFFFFFFFF.
    EXPECT_EQ(run(*picture, 30, 4, 100, 200), std::vector<uint32_t>(plain.size(), 0xFFFFFFFF)) << "all paper";
    // Half way to paper: 20 -> 137, 240 -> 247 (truncating).
    EXPECT_EQ(run(*picture, 30, 4, 0, 100)[0], opaque(137, 172, 247));
    EXPECT_EQ(run(*picture, 1, 4, 100, 0), plain) << "length below 2 copies";
}

TEST_F(LinifyTest, DegenerateArgumentsAndPictures) {
    // Only the output size is checked, for negative, zero, one and very large direction counts on
    // 1 x 1, 1 x 9 and 9 x 1 pictures.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}})
        for (int32_t directions : {-3, 0, 1, 18, 500})
            EXPECT_EQ(run(*testing::variedPicture(w, h), 100, directions, 100, 100).size(), size_t(w * h));
}

TEST_F(LinifyTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr picture = testing::variedPicture(97, 61);
    // With concentration and fade both active, three threads must give the same bytes as one.
    const auto runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) { Linify(e, 30, 3, 100, 100); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
