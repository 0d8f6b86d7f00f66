/*
 * Tests the vortex-rays step in three layers. RenderVortexRayTables builds the per-ray brightness
 * table, the warp waves and the level curve from a region, the step's parameters and the engine's
 * random state. VortexRayPixel shades one pixel from those tables, given its position and the
 * centre. RenderVortexRays runs the whole step inside recorded runs. The table tests seed
 * engine.randomState directly, and the pixel tests replace the drawn ray table so that only
 * geometry and colour decide the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/core/ToneCurves.h"
#include "engine/primitives/phenomenon/RenderVortexRays.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using testing::runOnThreads;

constexpr int32_t kWhiteRays = 0x1676464;
constexpr int32_t kBlueRays = 0x2586432;
constexpr int32_t kBlackGround = 0x1676400;
// Passed as the ground, -1 keeps the input pixel inside the inner disc and blends the rays over it
// in the ring, as the last two pixel cases show.
constexpr int32_t kOverInput = -1;

// The region is value-initialised before fillProcessRegion sizes it for a width x height picture,
// so helpers get a region with no stray fields.
ProcessRegion regionOf(int32_t width, int32_t height) {
    ProcessRegion r{};
    fillProcessRegion(r, width, height);
    return r;
}

// From state 113 x 50 the generator gives 31939451, 580389012, 585215821,
// 731843702, 742026183, 1503289464, ...
TEST(RenderVortexRaysTest, RayTableFromTheGenerator) {
    struct Case {
        // The text printed when a case fails, naming the rule the case checks.
        const char* fault;
        int32_t rays, lineShape;
        std::vector<int32_t> table;
    };
    const Case cases[] = {
        {"plain rays: (draw mod 25,600) / 100, the first repeated at the end", 3, 0, {162, 114, 254, 162}},
        {"scattering 0: faint even lines (draw mod 40), strong odd ones (100 - draw mod 40), first draws only", 3,
         VortexLineShape(0, 100), {28, 201, 58, 28}},
        {"scattering 100: thickness x (second draw mod 100) / 100", 3, VortexLineShape(100, 50), {15, 2, 81, 15}},
        {"no rays count as one, which fills the disc with one brightness", 0, 0, {162, 162}},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, so every table is drawn from the same state 113 x 50 set
        // on the next line.
        ImageEngine engine;
        engine.randomState = 113 * 50;
        // The arguments after the region follow RenderVortexRays: rays, range, twist, distortion,
        // rainbow, colour, ground, line shape.
        const VortexRayTables t =
            RenderVortexRayTables(engine, regionOf(9, 9), c.rays, 10, 0, 0, 0, kWhiteRays, kBlackGround, c.lineShape);
        // The table holds one entry per ray plus the first entry again, so zero rays still give
        // two equal entries.
        EXPECT_EQ(t.rays, c.table) << c.fault;
    }
    ImageEngine engine;
    // Asking for 5,000 rays gives 370 entries: the count is capped at 369, plus the repeated first
    // entry.
    EXPECT_EQ(RenderVortexRayTables(engine, regionOf(9, 9), 5000, 10, 0, 0, 0, 0, 0, 0).rays.size(), 370u)
        << "at most 369 rays";
}

TEST(RenderVortexRaysTest, WarpTablesAreThreeWavesSizedFromThePicture) {
    // 32 x 32, distortion 50: amplitude (32 + 32) / 32 x 50 x 0.02 = 2.
    ImageEngine engine;
    VortexRayTables t = RenderVortexRayTables(engine, regionOf(32, 32), 8, 10, 0, 50, 0, 0, 0, 0);
    ASSERT_EQ(t.warpX.size(), 32u);
    EXPECT_EQ(t.warpX[0], -0.9375);   // column 0 starts a third of a wave in: S(30 / 32)
    EXPECT_EQ(t.warpX[6], 1.0);       // S(48 / 32 mod 1 = 0.5), the crest
    EXPECT_EQ(t.warpY[0], -0.984375);  // rows start two thirds in: S(63 / 32 mod 1)
    // Without distortion the waves are flat; a picture wider than 4,096
    // columns gets one entry per column all the same.
    t = RenderVortexRayTables(engine, regionOf(5000, 2), 8, 10, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.warpX, std::vector<double>(5000, 0.0));
    EXPECT_EQ(t.warpY, std::vector<double>(2, 0.0));
}

TEST(RenderVortexRaysTest, ShapedLinesGetTheHardContrastCurve) {
    ImageEngine engine;
    // Both tables start from a default engine and differ only in line shape. The plain table's
    // level curve must be the identity, and the shaped one must be curveS with strength 800.
    const VortexRayTables plain = RenderVortexRayTables(engine, regionOf(9, 9), 8, 10, 0, 0, 0, 0, 0, 0);
    const VortexRayTables shaped =
        RenderVortexRayTables(engine, regionOf(9, 9), 8, 10, 0, 0, 0, 0, 0, VortexLineShape(0, 100));
    for (int32_t i = 0; i < 256; ++i) {
        EXPECT_EQ(plain.level[size_t(i)], i);
        EXPECT_EQ(shaped.level[size_t(i)], static_cast<int32_t>(curveS(i, 800)));
    }
}

// The pixel (x, 50) right of the centre (50, 50) of a 101 x 101 region (half
// diagonal 70.71), one ray of full brightness, range 10: no ray within 3.5
// pixels, full rays beyond 10.6.
TEST(RenderVortexRaysTest, PixelsFadeInOverTheRingAndTakeTheSpokeColour) {
    struct Case {
        const char* fault;
        int32_t x, range, rainbow, ground;
        uint32_t in, out;
    };
    const Case cases[] = {
        {"within half the range: the ground", 53, 10, 0, kBlackGround, 0xFF0A64C8, 0xFF000000},
        {"in the ring: 255 x (7 / 70.71 x 10 - 0.5) = 124, truncated", 57, 10, 0, kBlackGround, 0xFF0A64C8,
         0xFF7C7C7C},
        {"beyond one and a half times the range: the ray colour", 70, 10, 0, kBlackGround, 0xFF0A64C8, 0xFFFFFFFF},
        {"range 0 counts as 0.5: full rays one pixel out", 51, 0, 0, kBlackGround, 0xFF0A64C8, 0xFFFFFFFF},
        {"rainbow 256: the hue ramp alone, cyan to the right (a channel 0 kept at 1)", 70, 10, 256, kBlackGround,
         0xFF0A64C8, 0xFF01FFFF},
        {"rainbow 128: half hue, half ray colour, out of 256", 70, 10, 128, kBlackGround, 0xFF0A64C8, 0xFF80FFFF},
        {"ground -1 within half the range: the input pixel", 53, 10, 0, kOverInput, 0x800A64C8, 0x800A64C8},
        {"ground -1 in the ring: (124 x 255 + 131 x input) / 255 per channel", 57, 10, 0, kOverInput, 0x800A64C8,
         0x8081AFE2},
    };
    for (const Case& c : cases) {
        ImageEngine engine;
        VortexRayTables t =
            RenderVortexRayTables(engine, regionOf(101, 101), 1, c.range, 0, 0, c.rainbow, kWhiteRays, c.ground, 0);
        // Overwriting the drawn table with two full entries makes every direction a ray of
        // brightness 255, so the outcome rests only on distance, rainbow and ground.
        t.rays = {255, 255};
        PixelRecord p{};
        setPixelWord(p, c.in);
        // The arguments are the tables, the pixel's x and y, then the centre's x and y; the pixel
        // record is changed in place.
        VortexRayPixel(t, c.x, 50, 50, 50, p);
        EXPECT_EQ(pixelWord(p), c.out) << c.fault;
    }
}

TEST(RenderVortexRaysTest, ACentreFarOutsideLightsTheWholePicture) {
    // Centre (64, 4) of a 33 x 9 region: every pixel is more than 1.5 x 10 %
    // of the half diagonal away.
    ImageEngine engine;
    VortexRayTables t = RenderVortexRayTables(engine, regionOf(33, 9), 1, 10, 0, 0, 0, kBlueRays, kBlackGround, 0);
    // The same overwrite as above: brightness is full in every direction, so only the ray colour
    // is left to check.
    t.rays = {255, 255};
    const uint32_t blue = pixelWord(ColourValueToPixel(kBlueRays));
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 33; ++x) {
            PixelRecord p{};
            // Colour starts at zero and alpha at 255. Because the centre (64, 4) passed below lies
            // well past the 33-column region, every pixel must come out as the ray colour's pixel
            // word.
            p.alpha = 255;
            VortexRayPixel(t, x, y, 64, 4, p);
            EXPECT_EQ(pixelWord(p), blue) << x << ", " << y;
        }
}

TEST(RenderVortexRaysTest, SameSeedSameRaysOnOneAndFourThreadsAndEitherWay) {
    struct Case {
        const char* name;
        int32_t rays, range, twist, distortion, rainbow, colour, ground, shape, shiftX;
    };
    const Case cases[] = {
        {"blue swirl", 16, 30, 50, 0, 0, kBlueRays, kBlackGround, 0, 0},
        {"rainbow with distortion", 64, 40, 50, 60, 256, 0x1676446, kBlackGround, 0, 0},
        {"concentration lines over the picture", 180, 50, 0, 0, 0, kBlackGround, kOverInput,
         VortexLineShape(30, 100), 0},
        {"centre outside", 64, 40, 50, 20, 128, kWhiteRays, kBlackGround, 0, 250},
    };
    const DibPtr input = testing::variedPicture(67, 45);
    for (const Case& c : cases) {
        // Builds a recording for one seed and scan order; it captures c by reference, which stays
        // valid because each recording runs within its own loop pass.
        auto record = [&c](int32_t seed, bool columnsFirst) {
            return [&c, seed, columnsFirst](ImageEngine& e) {
                e.run.settings.centreShiftX = c.shiftX;
                if (columnsFirst) SetColumnsFirst(e);
                SetSeed(e, seed);
                RenderVortexRays(e, c.rays, c.range, c.twist, c.distortion, c.rainbow, c.colour, c.ground, c.shape);
            };
        };
        ImageEngine engine;
        // The single-thread, row-order run is the reference. Four threads in row order and four in
        // column order must match it byte for byte, while another seed must differ, which shows
        // the seed reaches the rays.
        const auto one = runOnThreads(engine, *input, 1, record(113 * 6, false));
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 6, false))) << c.name;
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 6, true))) << c.name << " by columns";
        EXPECT_NE(one, runOnThreads(engine, *input, 1, record(113 * 7, false))) << c.name << " another seed";
    }
}

}  // namespace
}  // namespace kestrova
