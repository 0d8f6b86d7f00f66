#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/pattern/RenderPolkaDots.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class RenderPolkaDotsTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> dots(const Dib& input, int32_t n, int32_t hue, int32_t saturation, int32_t lightness,
                               int32_t background, int32_t frequency, int32_t seed = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            SetSeed(e, seed);
            RenderPolkaDots(e, n, hue, saturation, lightness, background, frequency);
        });
    }
};

TEST_F(RenderPolkaDotsTest, BackgroundAloneGivesOneFlatGrey) {
    const DibPtr input = variedPicture(9, 9);
    // Frequency 0: every dot takes the grey of lightness d, the background the byte d.
    EXPECT_EQ(dots(*input, 2, 0, 100, 50, 0, 0), std::vector<uint32_t>(81, opaque(0, 0, 0)));
    EXPECT_EQ(dots(*input, 2, 0, 100, 50, 255, 0), std::vector<uint32_t>(81, opaque(255, 255, 255)));
}

TEST_F(RenderPolkaDotsTest, OneDotPerCellOfTheCheckerboard) {
    // N = 1 on 9 x 9: half extents 4, q = 0.25, so cells of 4 pixels centred on
    // the middle; dots sit in the cells where a + c is even: the middle and the corners.
    const DibPtr input = variedPicture(9, 9);
    const auto out = dots(*input, 1, 0, 100, 50, 0, 100);
    const uint32_t red = opaque(255, 0, 0), black = opaque(0, 0, 0);
    struct Row {
        int32_t x, y;
        uint32_t expected;
    } rows[] = {
        {4, 4, red},                 // the middle: ρ = 0
        {0, 0, red},                 // a corner cell's centre
        {0, 4, black},               // a + c odd: background
        {2, 4, black},               // on the cell edge: ρ = 1 is outside the dot
        {3, 4, opaque(254, 0, 0)},   // ρ = 0.5: D = 1 - 1/256, 255 D = 254.004
        {3, 3, opaque(239, 0, 0)},   // ρ² = 0.5, ρ⁸ = 1/16: 255 D = 239.06
    };
    for (const Row& r : rows) EXPECT_EQ(out[size_t(r.x + 9 * r.y)], r.expected) << r.x << "," << r.y;
}

TEST_F(RenderPolkaDotsTest, NegativeHueDrawsAHuePerDotBeforeTheTest) {
    const DibPtr input = variedPicture(9, 9);
    const int32_t seed = 777;
    const auto out = dots(*input, 1, -1, 100, 50, 0, 100, seed);
    // The first line draws from the state the executor gives line 0: the seed.
    ImageEngine reference;
    reference.randomState = static_cast<uint32_t>(seed);
    const uint32_t draw = EngineRandom(reference);
    const int32_t hue = static_cast<int32_t>(draw % 10000 * 360 / 10000);
    const PixelRecord dot = ColourValueToPixel(((hue + 360) << 16) + (100 << 8) + 50);
    EXPECT_EQ(out[4 + 9 * 4], opaque(dot.red, dot.green, dot.blue));
}

TEST_F(RenderPolkaDotsTest, DivisionIsHeldToAtLeastOne) {
    const DibPtr input = variedPicture(9, 9);
    EXPECT_EQ(dots(*input, 0, 0, 100, 50, 0, 100), dots(*input, 1, 0, 100, 50, 0, 100));
    EXPECT_EQ(dots(*input, -5, 0, 100, 50, 0, 100), dots(*input, 1, 0, 100, 50, 0, 100));
    const DibPtr line = variedPicture(5, 1);  // no half height: one lattice cell per pixel
    EXPECT_EQ(dots(*line, 3, 0, 100, 50, 0, 100).size(), 5u);
}

TEST_F(RenderPolkaDotsTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113);
        RenderPolkaDots(e, 5, -1, 80, 50, 30, 60);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
