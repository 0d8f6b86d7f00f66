#include <gtest/gtest.h>

#include <cstring>
#include <utility>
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
        {10, 10, 0xFFFFFFFFu},  // d = 0: 255, alpha from the picture (opaque)
        {15, 10, 0xFF7F7F7Fu},  // d = 0.5: 127.5 -> 127
        {10, 13, 0xFFB2B2B2u},  // d = 0.3: 178.5 -> 178
        {20, 10, 0xFF000000u},  // d = 1: inside, 0
        {0, 0, 0u},             // beyond: the all-zero record
        {17, 17, 0xFF020202u},  // d = 0.98995: 2.56 -> 2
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

// Every pixel of a line as LightArrayPixel lights it alone, from the same
// input bytes.
std::vector<PixelRecord> pixelByPixel(const LightArraySetup& s, const uint8_t* curve,
                                      const std::vector<PixelRecord>& in, int32_t x, int32_t y, int32_t stepX,
                                      int32_t stepY, double cx, double cy) {
    std::vector<PixelRecord> out = in;
    for (size_t i = 0; i < out.size(); ++i, x += stepX, y += stepY) LightArrayPixel(s, curve, x - cx, y - cy, out[i]);
    return out;
}

TEST_F(RenderLightArrayTest, LineLightsEveryPixelAsThePixelAlone) {
    // Rows and columns both ways, through the centre and the picture's edges,
    // over lights small and large, squeezed flat, turned, of one or both
    // radii; the centre where the picture puts it or picked off the middle.
    struct Row {
        int32_t width, height, size, stretch, angle, count, elliptic, seed;
    } rows[] = {
        {61, 47, 100, 100, 0, 25, 0, 113},
        {61, 47, 100, 100, 0, 25, 1, 7},
        {61, 47, 1, 100, 0, 25, 0, 5},
        {61, 47, 60, 80, 20, 24, 1, 113},
        {61, 47, 100, 0, 90, 64, 0, 3},
        {61, 47, 100, 1, 271, 2, 0, 9},
        {61, 47, 200, 400, 359, 64, 1, 11},
        {61, 47, 30, 250, 135, 40, 1, 13},
        {1, 47, 100, 100, 45, 25, 1, 17},
        {61, 1, 100, 100, 45, 25, 1, 19},
        {2, 2, 100, 100, 0, 25, 0, 23},
        {300, 7, 100, 100, 10, 64, 1, 29},
        // Lines close together: a light's reach is seen to the pixel.
        {400, 300, 100, 100, 0, 25, 0, 113},
    };
    uint32_t seed = 77;
    for (const Row& r : rows) {
        fillProcessRegion(engine.run.region, r.width, r.height);
        const LightArraySetup s =
            RenderLightArraySetup(engine, r.size, 100, r.stretch, r.angle, r.count, r.elliptic, r.seed);
        const uint8_t* curve = engine.tables.squareCurve.data();
        const double half[2] = {(r.width - 1) / 2.0, (r.height - 1) / 2.0};
        for (const auto& [cx, cy] : {std::pair{half[0], half[1]}, std::pair{r.width * 0.25, r.height * 0.7}})
            for (int32_t line = 0; line < r.width + r.height; ++line) {
                // Rows first, then columns; every other line runs backwards.
                const bool isRow = line < r.height;
                const int32_t length = isRow ? r.width : r.height;
                const int32_t back = line % 2;
                const int32_t stepX = isRow ? 1 - 2 * back : 0, stepY = isRow ? 0 : 1 - 2 * back;
                const int32_t x = isRow ? back * (r.width - 1) : line - r.height;
                const int32_t y = isRow ? line : back * (r.height - 1);
                std::vector<PixelRecord> in(static_cast<size_t>(length));
                for (PixelRecord& p : in) {
                    seed = seed * 1664525u + 1013904223u;
                    std::memcpy(&p, &seed, sizeof seed);
                    std::memcpy(reinterpret_cast<uint8_t*>(&p) + 4, &seed, sizeof seed);
                }
                std::vector<PixelRecord> out = in;
                std::vector<uint8_t> scratch(LightArrayLineScratchBytes(size_t(length)));
                LightArrayLine(s, curve, x, y, stepX, stepY, cx, cy, scratch, out);
                const std::vector<PixelRecord> expected = pixelByPixel(s, curve, in, x, y, stepX, stepY, cx, cy);
                for (int32_t i = 0; i < length; ++i)
                    ASSERT_EQ(std::memcmp(&out[size_t(i)], &expected[size_t(i)], sizeof(PixelRecord)), 0)
                        << "pixel " << i << " of line " << line << ", centre " << cx << "," << cy << ", size " << r.size
                        << ", stretch " << r.stretch << ", angle " << r.angle << ", count " << r.count;
            }
    }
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
