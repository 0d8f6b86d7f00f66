#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runRecorded;

class RenderLightArrayTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> lights(const Dib& input, int32_t size, int32_t exponent, int32_t stretch, int32_t angle,
                                 int32_t count, int32_t elliptic, int32_t seed) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            RenderLightArray(e, size, exponent, stretch, angle, count, elliptic, seed);
        });
    }
};

TEST_F(RenderLightArrayTest, RecordsTheCountWithinOneToSixtyFour) {
    RenderLightArray(engine, 100, 100, 100, 0, 0, 0, 0);
    RenderLightArray(engine, 100, 100, 100, 0, 500, 0, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[4], 1);
    EXPECT_EQ(engine.run.steps.records[1].arguments[4], 64);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
}

TEST_F(RenderLightArrayTest, OneSoftLightFallsOffByTheExponent) {
    // 21 x 21, size 100: radius 10. Exponent 100: (1 - d) * 255 truncated;
    // outside the light the whole record is zero (alpha too).
    const DibPtr input = testing::variedPicture(21, 21);
    const auto out = lights(*input, 100, 100, 100, 0, 1, 0, 0);
    struct Row {
        int32_t x, y;
        uint32_t expected;
    } rows[] = {
        {10, 10, 0xFFFFFFFFu},                // d = 0: 255, alpha from the picture (opaque)
        {15, 10, 0xFF7F7F7Fu},                // d = 0.5: 127.5 -> 127
        {10, 13, 0xFFB2B2B2u},                // d = 0.3: 178.5 -> 178
        {20, 10, 0xFF000000u},                // d = 1: inside, 0
        {0, 0, 0u},                           // beyond: the all-zero record
        {17, 17, 0xFF020202u},                // d = 0.98995: 2.56 -> 2
        {18, 18, 0u},
    };
    for (const Row& r : rows) EXPECT_EQ(out[size_t(r.x + 21 * r.y)], r.expected) << r.x << "," << r.y;
    // Exponent 200: 1 - d^2 at d = 0.5 is 0.75: 191.
    EXPECT_EQ(lights(*input, 100, 200, 100, 0, 1, 0, 0)[15 + 21 * 10], 0xFFBFBFBFu);
    // Stretch 50 halves Q (across after turning by 0): (15, 10) is at d = 0.25.
    EXPECT_EQ(lights(*input, 100, 100, 50, 0, 1, 0, 0)[15 + 21 * 10], 0xFFBFBFBFu);
}

TEST(RenderLightArrayPixelTest, LightsAreScreenedTogether) {
    // Two lights on the spot: D = Sq[255] = 255. Red: 255 - (255 - 200) = 200,
    // then 255 - (255 - 100) * (255 - 200) / 255 = 255 - 33 = 222. Green:
    // 100, then 255 - 255 * 155 / 255 = 100. Blue: 0, then 50.
    ImageEngine engine;
    LightArraySetup s{};
    s.lit = true;
    s.kx = s.ky = 1;
    s.cosTheta = 1;
    s.stretch = 1;
    s.count = 2;
    s.lights = {{0, 0, 200, 100, 0}, {0, 0, 100, 0, 50}};
    PixelRecord out{};
    out.alpha = 99;
    LightArrayPixel(s, engine.tables.squareCurve.data(), 0, 0, out);
    EXPECT_EQ(out.red, 222);
    EXPECT_EQ(out.green, 100);
    EXPECT_EQ(out.blue, 50);
    EXPECT_EQ(out.alpha, 99);  // the light sets colours only
    // Half-way out of the first light only (d^2 = 0.25 for the second light
    // at p = 1.5 is beyond): D = Sq[trunc(0.75 * 255) = 191] = 143.
    s.lights[1].p = 1.5;
    LightArrayPixel(s, engine.tables.squareCurve.data(), 0.5, 0, out);
    EXPECT_EQ(out.red, 200 * 143 / 255);
    EXPECT_EQ(out.blue, 0);
}

TEST_F(RenderLightArrayTest, SizeZeroLightsNothing) {
    const DibPtr input = testing::variedPicture(9, 5);
    for (uint32_t word : lights(*input, 0, 100, 100, 0, 1, 0, 0)) EXPECT_EQ(word, 0u);
    for (uint32_t word : lights(*input, 0, 100, 100, 0, 8, 1, 77)) EXPECT_EQ(word, 0xFF000000u);
}

TEST_F(RenderLightArrayTest, SeedZeroTakesTheEnginesRandomState) {
    // On the step's first line the state is the run's seed, so seed 0 with the
    // run seed 777 draws the lights of seed 777.
    const DibPtr input = testing::variedPicture(41, 31);
    const auto fromSeed = lights(*input, 60, 100, 100, 30, 12, 0, 777);
    const auto fromState = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 777);
        RenderLightArray(e, 60, 100, 100, 30, 12, 0, 0);
    });
    EXPECT_EQ(fromSeed, fromState);
    EXPECT_NE(fromSeed, lights(*input, 60, 100, 100, 30, 12, 0, 778));
}

TEST_F(RenderLightArrayTest, LightsComeFromFiveValuesEach) {
    // From seed 11: the values 132, 17821, ... The first light's q is
    // (132 - 20000) / 10000, its p (17821 - 20000) / 10000.
    fillProcessRegion(engine.run.region, 21, 21);
    const LightArraySetup s = RenderLightArraySetup(engine, 100, 100, 100, 0, 3, 0, 11);
    ASSERT_EQ(s.lights.size(), 3u);
    EXPECT_DOUBLE_EQ(s.lights[0].q, (132 - 20000) * 0.0001);
    EXPECT_DOUBLE_EQ(s.lights[0].p, (17821 - 20000) * 0.0001);
}

TEST_F(RenderLightArrayTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    for (int32_t count : {1, 20}) {
        const auto runs = testing::runOnOneAndThreeThreads(
            engine, *input, [=](ImageEngine& e) { RenderLightArray(e, 70, 150, 80, 25, count, 1, 5); });
        ASSERT_FALSE(runs.oneThread.empty());
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << count;
    }
}

}  // namespace
}  // namespace kestrova
