/*
 * Checks two texture steps against reference code written out in the test. PerlinNoise2Value is
 * compared with noise3, a three-dimensional noise built on the local table kP and taken at z = 0.
 * The tests pin noise3 to a fixed value, compare 2000 points exactly, expect zero on the integer
 * lattice, and rebuild whole pictures from offsets replayed with EngineRandom. FourCornerGradient
 * is compared with gradientReference, an integer bilinear blend of four corner colours.
 * FourCornerRandomHues is compared with huesReference, which replays the same random draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/texture/FourCornerGradient.h"
#include "engine/primitives/texture/PerlinNoise2.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runRecorded;
using testing::variedPicture;

// ---------------------------------------------------------------- PerlinNoise2

// The three-dimensional improved noise written out plainly, with its own copy
// of the permutation, to check the plane z = 0 of the engine's version.
constexpr int kP[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The & 255 wraps sums such as p(X) + Y + 1, which reach 511, back into the 256-entry table.
int p(int i) { return kP[i & 255]; }
// Equals 6t^5 - 15t^4 + 10t^3: 0 at t = 0, 1 at t = 1, with zero slope and curvature at both ends.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double lerp(double t, double a, double b) { return a + t * (b - a); }
// The low four bits of hash choose u and v among x, y, z, and bits 0 and 1 flip their signs; e.g.
// h = 5 gives u = x, v = z and returns z - x.
double grad(int hash, double x, double y, double z) {
    const int h = hash & 15;
    const double u = h < 8 ? x : y, v = h < 4 ? y : h == 12 || h == 14 ? x : z;
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}
double noise3(double x, double y, double z) {
    // X, Y, Z are the cell's lattice indexes wrapped to 0..255, and x, y, z become the fractions
    // inside the cell.
    const int X = int(std::floor(x)) & 255, Y = int(std::floor(y)) & 255, Z = int(std::floor(z)) & 255;
    x -= std::floor(x), y -= std::floor(y), z -= std::floor(z);
    // At z = 0 the fraction is 0, so w = 0 and the outer lerp returns its first argument, the z =
    // 0 face of the cell.
    const double u = fade(x), v = fade(y), w = fade(z);
    // A and B hash columns X and X + 1 with Y, then add Z; AA, AB, BA and BB pick the four z-near
    // corners, and their +1 lookups pick the z-far corners.
    const int A = p(X) + Y, AA = p(A) + Z, AB = p(A + 1) + Z, B = p(X + 1) + Y, BA = p(B) + Z, BB = p(B + 1) + Z;
    return lerp(w,
                lerp(v, lerp(u, grad(p(AA), x, y, z), grad(p(BA), x - 1, y, z)),
                     lerp(u, grad(p(AB), x, y - 1, z), grad(p(BB), x - 1, y - 1, z))),
                lerp(v, lerp(u, grad(p(AA + 1), x, y, z - 1), grad(p(BA + 1), x - 1, y, z - 1)),
                     lerp(u, grad(p(AB + 1), x, y - 1, z - 1), grad(p(BB + 1), x - 1, y - 1, z - 1))));
}

TEST(PerlinNoise2Test, ThePlainNoiseGivesItsKnownValue) {
    // Pins the reference to a fixed value, so the later comparisons are against a known function.
    EXPECT_DOUBLE_EQ(noise3(3.14, 42, 7), 0.13691995878400012);
}

TEST(PerlinNoise2Test, EqualsThePlaneZeroOfTheThreeDimensionalNoise) {
    for (int i = 0; i < 2000; ++i) {
        // The two step sizes and the (i % 7) term spread the points over many cells and fractions.
        const double u = i * 0.173 + 0.01, v = i * 0.0917 + (i % 7) * 0.3;
        // ASSERT_EQ on doubles needs bit-identical results, so the engine must do the same
        // arithmetic in the same order.
        ASSERT_EQ(PerlinNoise2Value(u, v), noise3(u, v, 0)) << u << "," << v;
    }
    // 300 & 255 = 44, so the engine must wrap its lattice index the same way.
    EXPECT_EQ(PerlinNoise2Value(300.25, 4.5), noise3(300.25, 4.5, 0));  // the lattice wraps at 256
}

TEST(PerlinNoise2Test, ZeroAtEveryLatticePoint) {
    for (int x = 0; x < 300; x += 7)
        for (int y = 0; y < 40; ++y) EXPECT_EQ(PerlinNoise2Value(x, y), 0.0) << x << "," << y;
}

TEST(PerlinNoise2Test, RecordsBothArguments) {
    ImageEngine engine;
    engine.resetRun();
    // Only records the step; nothing runs, so just the record is checked.
    PerlinNoise2(engine, 16, 4321);
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 16);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 4321);
}

// The offsets of a step from the random state on its first line.
std::pair<int32_t, int32_t> offsetsFrom(uint32_t state, int32_t width, int32_t height) {
    ImageEngine draw;
    draw.randomState = state;
    // Each draw mod 10,000 scales to a share of the size, e.g. 5000 with width 13 gives 5000 * 13
    // / 10000 = 6; the 64-bit product avoids overflow for large sizes.
    const int32_t ox = int32_t(int64_t(EngineRandom(draw) % 10'000) * width / 10'000);
    const int32_t oy = int32_t(int64_t(EngineRandom(draw) % 10'000) * height / 10'000);
    return {ox, oy};
}

TEST(PerlinNoise2Test, WholePictureFromTheSeedsOffsets) {
    ImageEngine engine;
    struct Row {
        int32_t cell, seed, runSeed;
        bool columnsFirst;
    } rows[] = {{4, 4321, 0, false}, {3, 6789, 5, true}, {1, 77, 0, false}, {10, 0, 1234, false}, {0, 99, 0, false}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(13, 9);
        // The first line of the step is line 0: its random state is the run's seed.
        const auto [ox, oy] = offsetsFrom(r.seed != 0 ? uint32_t(r.seed) : uint32_t(r.runSeed), 13, 9);
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
            SetSeed(e, r.runSeed);
            if (r.columnsFirst) SetColumnsFirst(e);
            PerlinNoise2(e, r.cell, r.seed);
        });
        const double a = std::max(r.cell, 1);  // a cell of 0 runs as 1
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 13; ++x) {
                // Pixel (x, y) samples at (x / cell + ox, y / cell + oy); the noise times 255 is
                // cut toward zero and then made positive, e.g. 0.1369 gives 34.
                const int32_t grey = std::abs(int32_t(noise3(x / a + ox, y / a + oy, 0) * 255));
                // Keeps the input's alpha byte and puts the grey in all three colour bytes.
                const uint32_t expected = (input->row(y)[x] & 0xFF000000u) | uint32_t(grey) * 0x010101u;
                ASSERT_EQ(out[x + 13 * y], expected) << "cell " << r.cell << " at " << x << "," << y;
            }
    }
}

TEST(PerlinNoise2Test, GreyIsZeroOnTheLattice) {
    ImageEngine engine;
    const DibPtr input = variedPicture(20, 12);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { PerlinNoise2(e, 5, 31); });
    // With cell 5, every multiple of 5 plus the whole-number offsets is a lattice point, where the
    // noise is 0, so the colour bytes are 0.
    for (int32_t y = 0; y < 12; y += 5)
        for (int32_t x = 0; x < 20; x += 5) EXPECT_EQ(out[x + 20 * y] & 0xFFFFFF, 0u) << x << "," << y;
}

// ---------------------------------------------------------- FourCornerGradient

int32_t cornerColour(int32_t hue, int32_t s, int32_t v) { return ColourValueToRGB(((hue + 360) << 16) + (s << 8) + v); }

std::vector<uint32_t> gradientReference(const Dib& dib, const std::array<int32_t, 4>& corners) {
    // wx and wy are at least 1, so a one-pixel width or height divides by 1 and not by 0.
    const int32_t W = dib.width, H = dib.height, wx = std::max(W - 1, 1), wy = std::max(H - 1, 1);
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            uint32_t word = dib.row(y)[x] & 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch) {  // ch 0 red .. 2 blue of 0x00BBGGRR
                auto c = [&](int k) { return (corners[k] >> (8 * ch)) & 0xFF; };
                // Truncating blend along a row, e.g. W = 5, x = 2, c(0) = 255, c(1) = 0 gives (0 +
                // 2 * 255) / 4 = 127; corners 0 and 1 make the top edge, and 2 and 3 the bottom.
                const int32_t top = (x * c(1) + (W - 1 - x) * c(0)) / wx;
                const int32_t bottom = (x * c(3) + (W - 1 - x) * c(2)) / wx;
                // The corner byte ch moves to output byte 2 - ch, so red from 0x00BBGGRR lands in
                // bits 16..23 of the output 0xAARRGGBB word.
                word |= uint32_t(((H - 1 - y) * top + y * bottom) / wy) << (8 * (2 - ch));
            }
            out[x + y * W] = word;
        }
    return out;
}

TEST(FourCornerGradientTest, RecordsSevenArguments) {
    ImageEngine engine;
    engine.resetRun();
    FourCornerGradient(engine, 10, 20, 30, 40, 100, 50, 7);
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(engine.run.steps.records[0].arguments[i], (std::array{10, 20, 30, 40, 100, 50, 7})[i]);
}

TEST(FourCornerGradientTest, TwoByTwoGivesTheFourCorners) {
    ImageEngine engine;
    const DibPtr input = variedPicture(2, 2);
    // With 2x2, wx = wy = 1 and x, y are 0 or 1, so each pixel gets one corner with no mixing.
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { FourCornerGradient(e, 0, 120, 240, 60, 100, 50, 0); });
    // 0x00BBGGRR corners: red, green, blue, yellow.
    EXPECT_EQ(out, (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u}));
}

TEST(FourCornerGradientTest, BilinearBlendWithIntegerDivisions) {
    ImageEngine engine;
    struct Row {
        int32_t width, height, h1, h2, h3, h4, s, v;
        bool columnsFirst;
    } rows[] = {{5, 4, 0, 120, 240, 60, 100, 50, false}, {7, 3, 30, 200, 310, 90, 60, 40, true},
                {1, 4, 0, 120, 240, 60, 100, 50, false}, {6, 1, 0, 120, 240, 60, 100, 50, true},
                {1, 1, 0, 120, 240, 60, 100, 50, false}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        const std::array<int32_t, 4> corners{cornerColour(r.h1, r.s, r.v), cornerColour(r.h2, r.s, r.v),
                                             cornerColour(r.h3, r.s, r.v), cornerColour(r.h4, r.s, r.v)};
        EXPECT_EQ(runRecorded(engine, *input,
                              [&](ImageEngine& e) {
                                  if (r.columnsFirst) SetColumnsFirst(e);
                                  FourCornerGradient(e, r.h1, r.h2, r.h3, r.h4, r.s, r.v, 0);
                              }),
                  gradientReference(*input, corners))
            << r.width << "x" << r.height;
    }
}

// The drawing written out: four uniform swaps, seven draws that only move the
// unused elements, then the rotation.
std::array<int32_t, 4> huesReference(uint32_t state) {
    ImageEngine draw;
    draw.randomState = state;
    int32_t order[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Mod 97 * n, then divide by 97, gives an index among the n unfixed slots: 1067 = 11 * 97
    // picks one of order[1..11], then 10, 9 and 8 candidates.
    std::swap(order[0], order[1 + (EngineRandom(draw) % 1067) / 97]);
    std::swap(order[1], order[2 + (EngineRandom(draw) % 970) / 97]);
    std::swap(order[2], order[3 + (EngineRandom(draw) % 873) / 97]);
    std::swap(order[3], order[4 + (EngineRandom(draw) % 776) / 97]);
    // These draws only move the state forward; nothing below reads their slots.
    for (int i = 5; i <= 11; ++i) EngineRandom(draw);
    // The order values are distinct numbers 0..11, so after the rotation the hues stay distinct
    // multiples of 30 apart, e.g. 3 and 0 with rotation 350 give 80 and 350.
    const int32_t rotation = int32_t(EngineRandom(draw) % 360);
    return {(order[0] * 30 + rotation) % 360, (order[1] * 30 + rotation) % 360, (order[2] * 30 + rotation) % 360,
            (order[3] * 30 + rotation) % 360};
}

TEST(FourCornerGradientTest, RandomHuesAreFourDifferentHuesThirtyDegreesApart) {
    for (uint32_t seed = 1; seed < 400; ++seed) {
        ImageEngine engine;
        engine.randomState = seed;
        const std::array<int32_t, 4> hues = FourCornerRandomHues(engine);
        ASSERT_EQ(hues, huesReference(seed)) << seed;
        ImageEngine twelve;
        twelve.randomState = seed;
        // Twelve draws: four swaps, seven skipped and one rotation.
        for (int i = 0; i < 12; ++i) EngineRandom(twelve);
        ASSERT_EQ(engine.randomState, twelve.randomState) << "the state ends at the twelfth value";
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const int32_t d = std::abs(hues[a] - hues[b]);
                ASSERT_NE(d, 0) << seed;
                ASSERT_EQ(d % 30, 0) << seed;
            }
    }
}

TEST(FourCornerGradientTest, RandomDrawsTheHuesFromTheRunSeed) {
    ImageEngine engine;
    const DibPtr input = variedPicture(2, 2);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 6900);
        // The hues are expected from run seed 6900, not from the last argument 6901.
        FourCornerGradient(e, 0, 0, 0, 0, 100, 50, 6901);
    });
    const std::array<int32_t, 4> hues = huesReference(6900);
    std::set<uint32_t> distinct;
    for (int k = 0; k < 4; ++k) {
        const int32_t c = cornerColour(hues[k], 100, 50);
        // Swaps the red and blue bytes of cornerColour's 0x00BBGGRR word and adds opaque alpha to
        // match the output words.
        const uint32_t expected = 0xFF000000u | uint32_t(c & 0xFF) << 16 | uint32_t(c & 0xFF00) | uint32_t(c >> 16 & 0xFF);
        EXPECT_EQ(out[k], expected) << k;
        distinct.insert(out[k]);
    }
    EXPECT_EQ(distinct.size(), 4u);
}

}  // namespace
}  // namespace kestrova
