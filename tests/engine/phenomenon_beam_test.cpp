/*
 * Tests the beam renderer. RenderBeamTables draws each beam's colour and head factor from the
 * engine's generator and spaces the beams around the turn. BeamPixel shades one pixel from the
 * tables and its offset from the centre, and BeamLine shades a whole row or column. Tests trace
 * single pixels of the head cone, the tail and the pulsed tail by hand. They count the generator
 * draws per beam, check screen blending of overlapping beams, and check a centre outside the
 * picture. They also require BeamLine to agree with BeamPixel everywhere and the result not to
 * depend on thread count or line direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderBeams.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using testing::opaqueBlackPicture;
using testing::runOnThreads;
using testing::runRecorded;

// From state 0 the engine's generator gives 1, 2, 11, 132, 17821, 317605862,
// 656423511, 879477736.

// One white beam at angle 0 (tail up), thickness 25 (h = 1), ratio 50 (g =
// 0.5): the head a cone of radius half a half-min below the centre.
TEST(RenderBeamsTest, HeadConeAndTailProfile) {
    struct Case {
        const char* fault;
        double halfMin, dx, dy;
        int32_t mode;
        uint32_t out;
    };
    const Case cases[] = {
        {"the centre: full white, alpha left 0", 10, 0, 0, kPlainBeams, 0x00FFFFFF},
        {"head, 0.2 half-min down: trunc((1 - 0.4) x 255) = 153", 10, 0, 2, kPlainBeams, 0x00999999},
        {"beyond the head's radius: black", 10, 0, 6, kPlainBeams, 0x00000000},
        {"tail one half-min up, 0.3 across: half-width 0.625, trunc(0.52 x 255) = 132", 10, 3, -10, kPlainBeams,
         0x00848484},
        {"pulsed, a quarter half-min up: the wave's dim end, 255 x 96 >> 8 = 95", 8, 0, -2, kPulsedBeams, 0x005F5F5F},
        {"pulsed, 3/8 half-min up: half way, (255 x 96 + 127 x 160) >> 8 = 175", 8, 0, -3, kPulsedBeams,
         0x00AFAFAF},
        {"pulsed, one half-min up: a bright band again", 8, 0, -8, kPulsedBeams, 0x00FFFFFF},
        {"the head is not pulsed", 10, 0, 2, kPulsedBeams, 0x00999999},
    };
    for (const Case& c : cases) {
        ImageEngine engine;
        // The arguments are half-min, one beam, thickness 25, ratio 50, angle 0 and the mode,
        // using a fresh engine so each case starts from generator state 0.
        const BeamTables t = RenderBeamTables(engine, c.halfMin, 1, 25, 50, 0, c.mode);
        PixelRecord p{};
        // Every expected word is built only from the beam, with alpha 0, so the starting word's
        // colour and opaque alpha are not kept.
        setPixelWord(p, 0xFF123456);
        // Offsets are in pixels; divided by the half-min they give the fractions in the case texts
        // (dy = 2 with half-min 10 is 0.2).
        BeamPixel(t, c.dx, c.dy, p);
        EXPECT_EQ(pixelWord(p), c.out) << c.fault;
    }
}

TEST(RenderBeamsTest, SeveralBeamsDrawFourTimesEachAndSpreadByWholeDegrees) {
    ImageEngine engine;
    BeamTables t = RenderBeamTables(engine, 10, 2, 25, 50, 0, kPlainBeams);
    ASSERT_EQ(t.beams.size(), 2u);
    // Draws 1, 2, 11, 132: h = 25 / (5,001 x 10^-4 x 25); red 2 x 256 / 10^4 = 0,
    // green 0, blue 132 x 256 / 10^4 = 3.
    EXPECT_EQ(t.beams[0].headFactor, 25 / (5001 * 0.0001 * 25));
    EXPECT_EQ((std::vector<int>{t.beams[0].red, t.beams[0].green, t.beams[0].blue}), (std::vector<int>{0, 0, 3}));
    // Draws 17821, 317605862, 656423511, 879477736: (2821 + 5000), red 5862 x 256 / 10^4 = 150.
    EXPECT_EQ(t.beams[1].headFactor, 25 / (7821 * 0.0001 * 25));
    EXPECT_EQ((std::vector<int>{t.beams[1].red, t.beams[1].green, t.beams[1].blue}),
              (std::vector<int>{150, 89, 198}));
    EXPECT_EQ(engine.randomState, 879477736u) << "four draws per beam";
    // Seven beams: 360 / 7 truncated to 51, 102, 154, ... degrees from the first.
    t = RenderBeamTables(engine, 10, 7, 25, 50, 0, kPlainBeams);
    // These are 360 minus trunc(i x 360 / 7): 360 - 51 = 309, 360 - 102 = 258, down to 360 - 308 =
    // 52.
    const int32_t degrees[7] = {0, 309, 258, 206, 155, 103, 52};
    for (size_t i = 0; i < 7; ++i) {
        // Exact equality holds because both sides compute the sine of the same truncated degree
        // through kRadiansPerDegree.
        EXPECT_EQ(t.beams[i].sinPhi, std::sin(degrees[i] * kRadiansPerDegree)) << i;
        EXPECT_EQ(t.beams[i].cosPhi, std::cos(degrees[i] * kRadiansPerDegree)) << i;
    }
}

TEST(RenderBeamsTest, OverlappingBeamsScreenAndNeverPassWhite) {
    // Two beams, up and down, both through the centre at full strength.
    ImageEngine engine;
    BeamTables t = RenderBeamTables(engine, 10, 2, 25, 50, 0, kPlainBeams);
    // The colours are overwritten so red comes only from beam 0, green only from beam 1 and blue
    // from both; only blue shows the screen.
    t.beams[0].red = 255, t.beams[0].green = 0, t.beams[0].blue = 200;
    t.beams[1].red = 0, t.beams[1].green = 255, t.beams[1].blue = 200;
    PixelRecord p{};
    BeamPixel(t, 0, 0, p);
    // Blue: 200, then 255 - 55 x 55 / 255 = 244 (truncated).
    EXPECT_EQ(pixelWord(p), 0x00FFFFF4u);
}

TEST(RenderBeamsTest, RatioZeroCountsAsHalfAPercent) {
    ImageEngine engine;
    const BeamTables t = RenderBeamTables(engine, 10, 1, 25, 0, 0, kPlainBeams);
    // The result is a ratio of half a percent written as a fraction (0.005) rather than 0.
    EXPECT_EQ(t.width, 0.005);
    PixelRecord p{};
    BeamPixel(t, 0, 1, p);  // 0.1 half-min below: far outside a head of radius 0.005
    EXPECT_EQ(pixelWord(p), 0u);
}

// 9 x 7, the centre at (12, 3) right of the picture (half-min 3); one beam at
// angle -90 runs left through the picture, widening as it goes. The degree
// constant leaves cos 90 degrees a hair above 0, so the middle row is 254.
TEST(RenderBeamsTest, ACentreOutsideSendsTheTailAcrossThePicture) {
    // Rows 2 and 4, and rows 1 and 5, differ by one in some columns because of the cos 90 degrees
    // noted above.
    const std::vector<std::vector<uint32_t>> expected = {
        {0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
        {0x555555, 0x4D4D4D, 0x454545, 0x3C3C3C, 0x333333, 0x282828, 0x1C1C1C, 0x0F0F0F, 0x000000},
        {0xAAAAAA, 0xA6A6A6, 0xA2A2A2, 0x9D9D9D, 0x999999, 0x939393, 0x8D8D8D, 0x878787, 0x7F7F7F},
        {0xFEFEFE, 0xFEFEFE, 0xFEFEFE, 0xFEFEFE, 0xFEFEFE, 0xFEFEFE, 0xFEFEFE, 0xFEFEFE, 0xFEFEFE},
        {0xA9A9A9, 0xA6A6A6, 0xA2A2A2, 0x9D9D9D, 0x989898, 0x939393, 0x8D8D8D, 0x868686, 0x7F7F7F},
        {0x545454, 0x4D4D4D, 0x454545, 0x3C3C3C, 0x323232, 0x282828, 0x1C1C1C, 0x0E0E0E, 0x000000},
        {0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
    };
    const DibPtr input = testing::variedPicture(9, 7);
    // The alpha setting is the only difference between the two recorded runs, which reuse one
    // engine.
    auto record = [](bool alpha) {
        return [alpha](ImageEngine& e) {
            e.run.settings.centreShiftX = 200;
            if (alpha) UseAlpha(e);
            // The arguments are one beam, thickness 25, ratio 50 and angle -90.
            RenderBeams(e, 1, 25, 50, -90, kPlainBeams);
        };
    };
    ImageEngine engine;
    const auto colourOnly = runRecorded(engine, *input, record(false));
    const auto withAlpha = runRecorded(engine, *input, record(true));
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 9; ++x) {
            const size_t i = size_t(x + 9 * y);
            // Without alpha in use the top byte comes out as 0xFF over the same colour.
            EXPECT_EQ(colourOnly[i], 0xFF000000u | expected[size_t(y)][size_t(x)]) << x << ", " << y;
            EXPECT_EQ(withAlpha[i], expected[size_t(y)][size_t(x)]) << "alpha stays 0 with alpha in use";
        }
}

TEST(RenderBeamsTest, SameSeedSameBeamsOnOneAndFourThreadsAndEitherWay) {
    const DibPtr input = opaqueBlackPicture(67, 45);
    auto record = [](int32_t seed, int32_t mode, bool columns) {
        return [=](ImageEngine& e) {
            if (columns) SetColumnsFirst(e);
            SetSeed(e, seed);
            RenderBeams(e, 15, 30, 10, 20, mode);
        };
    };
    for (int32_t mode : {kPlainBeams, kPulsedBeams}) {
        ImageEngine engine;
        // The same seed must give identical bytes on 1 and 4 threads and down columns. A
        // neighbouring seed must differ, which shows the seed reaches the tables.
        const auto one = runOnThreads(engine, *input, 1, record(113 * 20, mode, false));
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 20, mode, false)));
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 20, mode, true)));
        EXPECT_NE(one, runOnThreads(engine, *input, 1, record(113 * 21, mode, false)));
    }
}

TEST(RenderBeamsTest, LinesEvaluateOnlyWhereTheWedgesCrossYetMatchEveryPixel) {
    // Rows and columns of a 67 x 45 region against the pixel formula, for
    // thin and wide beams, plain and pulsed, the centre inside and outside.
    struct Case {
        int32_t beams, thickness, ratio, angle, mode;
        double cx, cy;
    };
    const Case cases[] = {
        {15, 30, 10, 0, kPlainBeams, 33, 22},   {30, 100, 0, 45, kPlainBeams, 33, 22},
        {1, 3, 50, 0, kPulsedBeams, 33, 22},    {1, 20, 100, -90, kPulsedBeams, 120, 10},
        {7, 10, 50, 13, kPlainBeams, -40, -30}, {2, 50, 30, 90, kPlainBeams, 0, 44},
    };
    constexpr int32_t W = 67, H = 45;
    // One buffer serves rows and columns; it is W long, and W is larger than H.
    std::vector<PixelRecord> line(W);
    for (const Case& c : cases) {
        ImageEngine engine;
        // The generator state is set directly, because the tables are built without a recorded
        // step.
        engine.randomState = 113 * 20;
        const BeamTables t = RenderBeamTables(engine, 22, c.beams, c.thickness, c.ratio, c.angle, c.mode);
        for (int32_t y = 0; y < H; ++y) {
            // Row y is shaded from (0, y) one pixel right at a time, with the centre passed as
            // (cx, cy); the column pass below starts at (x, 0) and steps down.
            BeamLine(t, {0, y, 1, 0, c.cx, c.cy}, W, line.data());
            for (int32_t x = 0; x < W; ++x) {
                PixelRecord p{};
                BeamPixel(t, x - c.cx, y - c.cy, p);
                // ASSERT stops a case at its first mismatch rather than flooding the log.
                ASSERT_EQ(pixelWord(line[size_t(x)]), pixelWord(p)) << x << ", " << y << " beams " << c.beams;
            }
        }
        for (int32_t x = 0; x < W; ++x) {
            BeamLine(t, {x, 0, 0, 1, c.cx, c.cy}, H, line.data());
            for (int32_t y = 0; y < H; ++y) {
                PixelRecord p{};
                BeamPixel(t, x - c.cx, y - c.cy, p);
                ASSERT_EQ(pixelWord(line[size_t(y)]), pixelWord(p)) << x << ", " << y << " by columns";
            }
        }
    }
}

TEST(RenderBeamsTest, RecordedAsOneIndependentLineStep) {
    ImageEngine engine;
    // The run is reset first, so the count of 1 shows that RenderBeams records exactly one step.
    engine.resetRun();
    RenderBeams(engine, 15, 30, 10, 0, kPlainBeams);
    ASSERT_EQ(engine.run.steps.count, 1);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.ringFlag, 1);
    EXPECT_EQ(r.writeBackFlag, 1);
    EXPECT_EQ(r.independentLines, 1);
}

}  // namespace
}  // namespace kestrova
