#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/light/RenderStarburst.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runRecorded;

// The engine on the first line of a step over a width x height picture,
// centre in the middle, random state as the executor sets it from seed.
void firstLineOf(ImageEngine& engine, int32_t width, int32_t height, uint32_t seed) {
    engine.resetRun();
    fillProcessRegion(engine.run.region, width, height);
    engine.run.centre.centreX = (width - 1) * 0.5;
    engine.run.centre.centreY = (height - 1) * 0.5;
    engine.randomState = seed;
}

using Rgb = std::array<int32_t, 3>;

TEST(RenderStarburstTest, RayColoursFromTheRandomHues) {
    // From state 0 the generator gives 1, 2, 11: ray 0 has hue 1 (255, 4, 0),
    // luma 78, lifted by 114 to (255, 118, 114); D = 2 mod 26 - 25 + 100 = 77
    // and 11 mod 10000 <= 4999 takes it towards black: x 77 / 100.
    ImageEngine engine;
    firstLineOf(engine, 21, 21, 0);
    StarburstRays rays = RenderStarburstRays(engine, 100, 3, -1, 100, 25);
    ASSERT_EQ(rays.colours.size(), 3u);
    EXPECT_EQ(rays.colours[0], (Rgb{196, 90, 87}));
    // Mixed half with the grey base 128: (128 + 255) / 2 = 191, (128 + 118) / 2, (128 + 114) / 2.
    firstLineOf(engine, 21, 21, 0);
    rays = RenderStarburstRays(engine, 100, 3, -1, 50, 0);
    EXPECT_EQ(rays.colours[0], (Rgb{191, 123, 121}));
    EXPECT_DOUBLE_EQ(rays.inverseRadius, 0.1);
}

TEST(RenderStarburstTest, VariationZeroKeepsEveryRayAtFullColour) {
    // Mix 0, variation 0: every ray is the base colour, towards white or
    // black by D = 100, which changes nothing.
    ImageEngine engine;
    firstLineOf(engine, 21, 21, 12345);
    const StarburstRays grey = RenderStarburstRays(engine, 100, 100, -1, 0, 0);
    for (const Rgb& c : grey.colours) EXPECT_EQ(c, (Rgb{128, 128, 128}));
    const StarburstRays red = RenderStarburstRays(engine, 100, 10, 0, 0, 0);
    for (const Rgb& c : red.colours) EXPECT_EQ(c, (Rgb{255, 0, 0}));
}

TEST(RenderStarburstTest, TamperedArgumentsDivideByNothing) {
    ImageEngine engine;
    firstLineOf(engine, 21, 21, 0);
    // Variation -1 would take a random value modulo 0: it counts as 0.
    const StarburstRays rays = RenderStarburstRays(engine, 100, 5, -1, 0, -1);
    for (const Rgb& c : rays.colours) EXPECT_EQ(c, (Rgb{128, 128, 128}));
    // No rays count as one; size 0 has no disc.
    EXPECT_EQ(RenderStarburstRays(engine, 100, 0, -1, 0, 0).colours.size(), 1u);
    EXPECT_EQ(RenderStarburstRays(engine, 0, 5, -1, 0, 0).inverseRadius, 0);
    // A negative size keeps its disc, the rays turned half a turn.
    EXPECT_DOUBLE_EQ(RenderStarburstRays(engine, -100, 5, -1, 0, 0).inverseRadius, -0.1);
}

TEST(RenderStarburstTest, PixelsOfTheDiscTheCoreAndOutside) {
    StarburstRays rays{0.1, {{200, 100, 40}, {200, 100, 40}}};
    // The centre: t = 8, white.
    PixelRecord p = StarburstPixel(rays, 0, 0);
    EXPECT_EQ(pixelWord(p), 0xFFFFFFFFu);
    // At radius 0.5: t = 4, colour x (4 / 7)^4 = 0.10662: 21, 10, 4.
    p = StarburstPixel(rays, 0.5, 0);
    EXPECT_EQ(p.red, 21);
    EXPECT_EQ(p.green, 10);
    EXPECT_EQ(p.blue, 4);
    EXPECT_EQ(p.alpha, 255);
    // At radius 1 / 16: t = 7.5, I = 0.625 of white.
    p = StarburstPixel(rays, 0, 1.0 / 16);
    EXPECT_EQ(p.red, static_cast<int32_t>(200 * 0.375 + 255 * 0.625));
    // On and outside the rim: empty.
    EXPECT_EQ(pixelWord(StarburstPixel(rays, 1, 0)), 0u);
    EXPECT_EQ(pixelWord(StarburstPixel(rays, 0.8, 0.8)), 0u);
}

TEST(RenderStarburstTest, RaysBlendAroundTheTurn) {
    // Two rays, black and white. Straight up (l = 0, h < 0) the turn is
    // frac(0 + 0.125) = 0.125: u = 0.25, a quarter of the way from ray 0 to 1.
    StarburstRays rays{0.1, {{0, 0, 0}, {255, 255, 255}}};
    const PixelRecord up = StarburstPixel(rays, 0, -0.125);  // t = 7: no fade, no white
    EXPECT_EQ(up.red, static_cast<int32_t>(255 * 0.25));
}

class RenderStarburstRunTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(RenderStarburstRunTest, SizeZeroLeavesEveryPixelEmpty) {
    const DibPtr input = testing::variedPicture(7, 4);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        RenderStarburst(e, 0, 100, -1, 0, 25);
    });
    for (uint32_t word : out) EXPECT_EQ(word, 0u);
}

TEST_F(RenderStarburstRunTest, TheCentreIsWhiteAndTheCornersEmpty) {
    const DibPtr input = testing::variedPicture(21, 21);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderStarburst(e, 100, 100, -1, 0, 25); });
    EXPECT_EQ(out[10 + 21 * 10], 0xFFFFFFFFu);
    EXPECT_EQ(out[0], 0xFF000000u);  // empty colour, the picture's alpha kept
    EXPECT_EQ(out[20 + 21 * 20], 0xFF000000u);
}

TEST_F(RenderStarburstRunTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 7);
        RenderStarburst(e, 90, 60, 200, 70, 40);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
