#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/light/RenderLightSource.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runRecorded;

class RenderLightSourceTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> light(const Dib& input, int32_t mode, int32_t size, int32_t shape, int32_t focus,
                                int32_t angle, int32_t rainbow, int32_t hue, int32_t illuminance, int32_t background) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            RenderLightSource(e, mode, size, shape, focus, angle, rainbow, hue, illuminance, background);
        });
    }
};

uint32_t grey(uint32_t v) { return 0xFF000000u | v * 0x010101u; }

TEST_F(RenderLightSourceTest, PointLightAtTheCentreAndBeyondItsReach) {
    // 21 x 21, half side 10, size 100: K = 0.1. Centre: I = 0, lambda = 256 at
    // illuminance 100 (halved: 128) and 512 at 200 (clamped to 511: 255).
    // (20, 10) is at distance 1: no light, 0. (15, 10) at r = 0.5, focus 1:
    // T[500] = 0.5, lambda = 128, 64.
    const DibPtr input = testing::variedPicture(21, 21);
    struct Row {
        int32_t illuminance, x, y;
        uint32_t expected;
    } rows[] = {
        {100, 10, 10, 128}, {200, 10, 10, 255}, {100, 20, 10, 0}, {100, 10, 0, 0},
        {100, 0, 0, 0},     {100, 15, 10, 64},  {200, 15, 10, 128},
    };
    for (const Row& r : rows) {
        const auto out = light(*input, kLightPoint, 100, 50, 1, 0, 0, -1, r.illuminance, 0);
        EXPECT_EQ(out[size_t(r.x + 21 * r.y)], grey(r.expected)) << r.illuminance << " at " << r.x << "," << r.y;
    }
}

TEST_F(RenderLightSourceTest, BackgroundAloneIsUniformAndTheAlphaStays) {
    DibPtr input = testing::variedPicture(9, 4);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = (input->pixels[i] & 0xFFFFFF) | uint32_t(i * 7) << 24;
    for (int32_t mode : {0, 1, 2}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            UseAlpha(e);
            RenderLightSource(e, mode, 100, 50 | 3 << 16, 3, 20, 0, -1, 0, 100);
        });
        for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], (input->pixels[i] & 0xFF000000u) | 0x808080u) << mode;
    }
}

TEST_F(RenderLightSourceTest, SpotLightTakesThePickedDirection) {
    // A point straight left of the middle is the direction 90 degrees; the
    // spot then ignores its angle argument and matches the angle -90 without
    // a point ((360,000 + 90) mod 360 = 90).
    const DibPtr input = testing::variedPicture(31, 25);
    const int32_t left[2] = {0, 5000};
    engine.pickPoint = left;
    const auto picked0 = light(*input, kLightSpot, 80, 40, 3, 0, 50, 200, 120, 50);
    const auto picked45 = light(*input, kLightSpot, 80, 40, 3, 45, 50, 200, 120, 50);
    engine.pickPoint = nullptr;
    const auto turned = light(*input, kLightSpot, 80, 40, 3, -90, 50, 200, 120, 50);
    const auto unturned = light(*input, kLightSpot, 80, 40, 3, 0, 50, 200, 120, 50);
    EXPECT_EQ(picked0, picked45);
    EXPECT_EQ(picked0, turned);
    EXPECT_NE(picked0, unturned);
}

TEST_F(RenderLightSourceTest, SetupOfBeamsTintAndRamp) {
    fillProcessRegion(engine.run.region, 21, 21);
    // Shape (1 << 16) | 50 asks for one beam: two are the fewest.
    LightSourceSetup s = RenderLightSourceSetup(engine, kLightLinear, 100, 1 << 16 | 50, 2, 0, 0, -1, 100, 0);
    EXPECT_EQ(s.beams, 2);
    ASSERT_EQ(s.beamLevels.size(), 3u);
    EXPECT_EQ(s.beamLevels[2], s.beamLevels[0]);
    EXPECT_EQ(RenderLightSourceSetup(engine, kLightLinear, 100, 500 << 16, 2, 0, 0, -1, 100, 0).beams, 100);
    // From random state 0: one value (1) is dropped, the levels are 2 and 11
    // out of 10,000.
    engine.randomState = 0;
    s = RenderLightSourceSetup(engine, kLightLinear, 100, 2 << 16, 2, 0, 0, -1, 100, 0);
    EXPECT_DOUBLE_EQ(s.beamLevels[0], 2 * 0.0001);
    EXPECT_DOUBLE_EQ(s.beamLevels[1], 11 * 0.0001);
    EXPECT_EQ(s.huePhase, 11 + 360'000);  // the state after the levels
    // Hue 0 tints with pure red (255 * 256 / 255 = 256); hue -1 is white.
    s = RenderLightSourceSetup(engine, kLightPoint, 100, 50, 1, 0, 0, 0, 100, 0);
    EXPECT_EQ(s.tint[0], 256);
    EXPECT_EQ(s.tint[1], 0);
    EXPECT_EQ(s.tint[2], 0);
    EXPECT_EQ(s.hues[0][1], 1);  // a channel that would be 0 is 1
    EXPECT_EQ(s.hues[120][1], 255);
    // The edge curve: a straight ramp at focus 1, T[500] = 0.5 at any focus.
    EXPECT_DOUBLE_EQ(s.edge[250], 0.25);
    EXPECT_DOUBLE_EQ(RenderLightSourceSetup(engine, kLightPoint, 100, 50, 7, 0, 0, -1, 100, 0).edge[500], 0.5);
    // Ratio 50 is round; 0 squeezes x to a half and stretches y twice.
    s = RenderLightSourceSetup(engine, kLightPoint, 100, 0, 1, 0, 0, -1, 100, 0);
    EXPECT_DOUBLE_EQ(s.sx, 0.05);
    EXPECT_DOUBLE_EQ(s.sy, 0.2);
}

TEST_F(RenderLightSourceTest, HueTintsThePointLight) {
    // Hue 0, full light at the centre: red (256 * 256 >> 8) = 256 halved 128,
    // green and blue 0.
    const DibPtr input = testing::variedPicture(21, 21);
    const auto out = light(*input, kLightPoint, 100, 50, 1, 0, 0, 0, 100, 0);
    EXPECT_EQ(out[10 + 21 * 10], 0xFF800000u);
}

TEST_F(RenderLightSourceTest, DegeneratePicturesAndSizes) {
    // One pixel wide: no half extent to divide by; size 0 counts as 0.5.
    const DibPtr column = testing::variedPicture(1, 5);
    for (int32_t mode : {0, 1, 2})
        for (int32_t size : {0, 100})
            EXPECT_EQ(light(*column, mode, size, 50 | 4 << 16, 2, 10, 100, 30, 150, 30).size(), 5u);
}

TEST_F(RenderLightSourceTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    for (int32_t mode : {0, 1, 2}) {
        const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, 113 * 5);
            RenderLightSource(e, mode, 120, 60 | 7 << 16, 3, 30, 80, 40, 150, 50);
        });
        ASSERT_FALSE(runs.oneThread.empty());
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << mode;
    }
}

}  // namespace
}  // namespace kestrova
