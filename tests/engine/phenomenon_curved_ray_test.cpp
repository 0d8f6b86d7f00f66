#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderCurvedRays.h"
#include "engine/primitives/phenomenon/RenderRainbowBands.h"
#include "engine/primitives/phenomenon/RenderWisps.h"
#include "engine/primitives/phenomenon/WhiteBoltLines.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using Places = std::vector<std::pair<int32_t, int32_t>>;
using testing::changedPlaces;
using testing::kOpaqueWhite;
using testing::opaqueBlackPicture;
using testing::runOnThreads;
using testing::runRecorded;

// From state 0 the engine's generator gives 1, 2, 11, 132, 17821, 317605862,
// 656423511, 879477736.

ProcessRegion regionOf(int32_t width, int32_t height) {
    ProcessRegion r{};
    fillProcessRegion(r, width, height);
    return r;
}

// A 21 x 11 region (diagonal 22.36) with the centre at (10, 5).
TEST(RenderCurvedRaysTest, ControlPointsBendTowardsTheAxis) {
    struct Case {
        const char* fault;
        int32_t rays, angle, spread;
        std::vector<int32_t> points;
    };
    const Case cases[] = {
        {"spread 0: every ray straight up along the angle, a third of the diagonal per point", 2, 0, 0,
         {10, 5, 10, -2, 10, -9, 10, -17, 10, 5, 10, -2, 10, -9, 10, -17}},
        {"spread 60 at angle 90: offsets -30 and +30, the first control point strays most "
         "((2 + 5,000) x 3 x -30 x 10^-4 = -45 degrees)",
         2, 90, 60, {10, 5, 15, 0, 22, -2, 31, 0, 10, 5, 14, 10, 19, 16, 30, 13}},
        {"a single ray runs along the axis instead of dividing by zero", 1, 90, 60, {10, 5, 17, 4, 24, 4, 32, 4}},
    };
    for (const Case& c : cases) {
        ImageEngine engine;
        EXPECT_EQ(CurvedRayPoints(engine, regionOf(21, 11), 10, 5, c.rays, c.angle, c.spread), c.points) << c.fault;
        EXPECT_EQ(engine.randomState, c.rays == 2 ? 879477736u : 132u) << "four draws per ray, point 0's too";
    }
}

TEST(RenderCurvedRaysTest, ARayLeavingThePictureEndsAtItsEdge) {
    // One ray at 45 degrees from (10, 5) leaves through the top edge at
    // x = 14..15, stepping as the truncated curve samples step; drawn with
    // the clamped transfer it would run on along row 0 to the corner.
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(21, 11);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderCurvedRays(e, 1, 45, 0); });
    const Places drawn = {{14, 0}, {15, 0}, {13, 1}, {12, 2}, {13, 2}, {11, 3}, {10, 4}, {10, 5}};
    EXPECT_EQ(changedPlaces(*input, out), drawn);
    for (auto [x, y] : drawn) EXPECT_EQ(out[size_t(x + 21 * y)], kOpaqueWhite);
}

TEST(RenderCurvedRaysTest, ACentreOutsideDrawsOnlyWhatComesIn) {
    // The centre at (30, 5), right of the picture; a ray at -90 runs left
    // 22.36 pixels to x = 7, which it leaves out as the end of the curve, and
    // comes in through the right edge without drawing along it.
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(21, 11);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        e.run.settings.centreShiftX = 200;
        RenderCurvedRays(e, 1, -90, 0);
    });
    Places drawn;
    for (int32_t x = 8; x <= 20; ++x) drawn.emplace_back(x, 5);
    EXPECT_EQ(changedPlaces(*input, out), drawn);
}

TEST(RenderCurvedRaysTest, SameSeedSameCurvesOnOneAndFourThreadsOverTheEarlierResult) {
    const DibPtr input = testing::variedPicture(67, 45);
    auto record = [](int32_t seed) {
        return [seed](ImageEngine& e) {
            SetSeed(e, seed);
            RenderCurvedRays(e, 60, 0, 20);
        };
    };
    ImageEngine engine;
    const auto one = runOnThreads(engine, *input, 1, record(113 * 60));
    EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 60)));
    EXPECT_NE(one, runOnThreads(engine, *input, 1, record(113 * 61)));
    const std::vector<uint32_t> before = testing::pixelsOf(*input);
    for (size_t i = 0; i < one.size(); ++i) EXPECT_TRUE(one[i] == before[i] || one[i] == kOpaqueWhite) << i;
}

TEST(RenderCurvedRaysTest, RecordedAsOneStepWithoutRingOrWriteBack) {
    ImageEngine engine;
    engine.resetRun();
    RenderCurvedRays(engine, 60, 0, 20);
    RenderWisps(engine, 30, 100, 50, 0, 100, 0);
    ASSERT_EQ(engine.run.steps.count, 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(engine.run.steps.records[i].ringFlag, 0);
        EXPECT_EQ(engine.run.steps.records[i].writeBackFlag, 0);
    }
}

// A 21 x 21 region (unit 20 pixels at size 100), centre (10, 10).
TEST(RenderWispsTest, ARandomWalkDriftingAlongTheAngle) {
    struct Case {
        const char* fault;
        WispSettings s;
        std::vector<int32_t> points;
    };
    const Case cases[] = {
        {"wiggle 100: sideways (r1 mod 1,001) x 10^-4 - 0.05, along (r2 mod 1,001) x 10^-4 - 0.075, up at angle 0",
         {1, 100, 4, 0, 100, 0}, {10, 10, 9, 8, 8, 7, 8, 6}},
        {"wiggle 0 at angle 90: straight to the right (a hair above row 10 from the degree constant)",
         {1, 100, 3, 90, 0, 0}, {10, 10, 11, 9, 12, 9}},
        {"all directions: eight curves 45 degrees apart, each from the centre",
         {1, 100, 2, 0, 0, 1},
         {10, 10, 10, 8, 10, 10, 10, 9, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 9, 10, 10,
          10, 9, 9}},
    };
    for (const Case& c : cases) {
        ImageEngine engine;
        EXPECT_EQ(WispPoints(engine, c.s, regionOf(21, 21), 10, 10), c.points) << c.fault;
    }
    ImageEngine engine;
    WispPoints(engine, {3, 100, 10, 0, 100, 0}, regionOf(21, 21), 10, 10);
    ImageEngine counted;
    for (int32_t i = 0; i < 3 * 2 * 9; ++i) EngineRandom(counted);
    EXPECT_EQ(engine.randomState, counted.randomState) << "two draws per step of every curve";
}

TEST(RenderWispsTest, WispsEndAtThePicturesEdge) {
    // Size 100 and 100 points: the curves drift far above the picture.
    // Nothing may be smeared along row 0 beyond where the curves cross it.
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(41, 41);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 60);
        RenderWisps(e, 1, 100, 100, 30, 0, 0);
    });
    // Wiggle 0 at 30 degrees: the one curve runs up and right from (20, 20)
    // and leaves through the top edge near x = 31.5; it goes on for about
    // 100 pixels outside, which the clamped transfer would have drawn along
    // row 0 to the corner.
    const Places changed = changedPlaces(*input, out);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), std::make_pair(20, 20)) << "from the centre";
    for (auto [x, y] : changed) {
        EXPECT_EQ(out[size_t(x + 41 * y)], kOpaqueWhite);
        if (y == 0) {
            EXPECT_LE(x, 33) << "row 0 holds only the crossing";
        }
    }
}

TEST(RenderWispsTest, SameSeedSameWispsOnOneAndFourThreads) {
    const DibPtr input = testing::variedPicture(67, 45);
    auto record = [](int32_t seed) {
        return [seed](ImageEngine& e) {
            e.run.settings.centreShiftY = -150;  // above the picture
            SetSeed(e, seed);
            RenderWisps(e, 15, 100, 50, 180, 25, 1);
        };
    };
    ImageEngine engine;
    const auto one = runOnThreads(engine, *input, 1, record(113 * 60));
    EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 60)));
    EXPECT_NE(one, runOnThreads(engine, *input, 1, record(113 * 61)));
    EXPECT_NE(one, testing::pixelsOf(*input)) << "curves from a centre outside come in";
}

// Radius 10 (half-min 10, size 100), ratio 100, angle 0; the ramp starts
// at hue 120, saturation 50, lightness 50: entry 288 (hue 48) is
// (225, 199, 98), entry 216 (hue 336) is (171, 44, 94).
TEST(RenderRainbowBandsTest, TwoBandsOfHalfTheRamp) {
    struct Case {
        const char* fault;
        int32_t size;
        double dx, dy;
        uint32_t out;
    };
    const Case cases[] = {
        {"outer band at 0.9: entry 288, H = 0.96, truncated", 100, 9, 0, 0x00D8BF5E},
        {"inner band at 0.3 on the a axis: entry 216, H = 0.64", 100, 3, 0, 0x006D1C3C},
        {"inner band at 0.3 on the b axis: G = 1 - frac(0.6), a dim lobe", 100, 0, 3, 0x0015050B},
        {"outer band at the end of the b axis fades: G = 0.1", 100, 0, 9, 0x00030301},
        {"between the bands: black, alpha 0", 100, 6, 0, 0x00000000},
        {"outside the radius: black", 100, 11, 0, 0x00000000},
    };
    for (const Case& c : cases) {
        const RainbowBandTables t = RenderRainbowBandTables(10, c.size, 100, 0, 0x1E03232);
        PixelRecord p{};
        setPixelWord(p, 0xFF808080);
        RainbowBandPixel(t, c.dx, c.dy, p);
        EXPECT_EQ(pixelWord(p), c.out) << c.fault;
    }
    // Size 0 behaves as size 1: bands within a tenth of a pixel.
    const RainbowBandTables none = RenderRainbowBandTables(10, 0, 100, 0, 0x1E03232);
    const RainbowBandTables one = RenderRainbowBandTables(10, 1, 100, 0, 0x1E03232);
    EXPECT_EQ(none.inverseRadius, one.inverseRadius);
    EXPECT_EQ(none.inverseRadius, 10.0);
}

TEST(RenderRainbowBandsTest, SameBandsOnOneAndFourThreadsAndEitherWay) {
    const DibPtr input = testing::variedPicture(67, 45);
    auto record = [](bool columns, int32_t shift) {
        return [=](ImageEngine& e) {
            if (columns) SetColumnsFirst(e);
            e.run.settings.centreShiftX = shift;
            RenderRainbowBands(e, 150, 60, 30, 0x1E03232);
        };
    };
    ImageEngine engine;
    for (int32_t shift : {0, 150}) {
        const auto one = runOnThreads(engine, *input, 1, record(false, shift));
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(false, shift)));
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(true, shift)));
        EXPECT_EQ(one[0], 0xFF000000u) << "the corner is black, the picture's alpha kept";
    }
}

}  // namespace
}  // namespace kestrova
