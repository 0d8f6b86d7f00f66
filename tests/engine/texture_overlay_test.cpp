/*
 * Checks the random-walk texture step piece by piece and as a whole. The pieces are the
 * generator's first outputs, the reflection that keeps a walk inside 0..255, the table that maps
 * walk values into the requested output range, the per-channel step limits taken from roughness
 * and seed, and the smoothing along a line. Whole-picture tests record TextureOverlay on the run,
 * sometimes after SetSeed or SetColumnsFirst. They then call ExecuteSteps on a coordinate picture
 * and inspect the pixels and the TextureOverlayState left in the run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "tests/engine/LooksFixture.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::wordOf;

class RandomWalkTexture : public ::testing::Test {
protected:
    ImageEngine engine;
    // The run is reset before every test, so a seed or texture state set by one test cannot reach
    // the next.
    void SetUp() override { engine.resetRun(); }
};

// Pins the first outputs for seeds 0 and 1; since the walks start from these values, any change to
// the generator alters every texture.
TEST_F(RandomWalkTexture, GeneratorIsTheLinearCongruentialSequence) {
    TextureGenerator g{0};
    EXPECT_EQ(g.next(), 38);
    EXPECT_EQ(g.next(), 7719);
    EXPECT_EQ(g.next(), 21238);
    TextureGenerator h{1};
    EXPECT_EQ(h.next(), 41);
    EXPECT_EQ(h.next(), 18467);
}

TEST_F(RandomWalkTexture, ReflectionBouncesOffBothEnds) {
    struct Row {
        int32_t in, out;
    } rows[] = {{0, 0}, {255, 255}, {-5, 5}, {256, 255}, {300, 211}, {511, 0}, {-255, 255}, {600, 89}};
    // The rows fit mirroring below 0 (v becomes -v) and above 255 (v becomes 511 - v), repeated
    // until in range: 600 gives -89, then 89.
    for (const Row& r : rows) EXPECT_EQ(ReflectWalk(r.in), r.out) << r.in;
}

TEST_F(RandomWalkTexture, OutputTableMapsIntoTheRange) {
    auto t = TextureOutputTable(112, 144);
    EXPECT_EQ(t[0], 112);
    EXPECT_EQ(t[128], 128);  // 112 + 128 * 32 / 255
    EXPECT_EQ(t[255], 144);
    t = TextureOutputTable(200, 100);  // low not below high: the full range
    for (int i = 0; i < 256; ++i) EXPECT_EQ(t[size_t(i)], i);
}

TEST_F(RandomWalkTexture, ZeroRoughnessKeepsEveryChannelAtItsStart) {
    // Seed 0: the generator starts from state 0, so the walks start at
    // 38, 7719 & 255 = 39 and 21238 & 255 = 246 (red, green, blue) and never move.
    const DibPtr input = coordinatePicture(7, 5);
    TextureOverlay(engine, 0, 0, 255);
    const DibPtr output = ExecuteSteps(engine, input.get());
    EXPECT_EQ(pixelsOf(*output), std::vector<uint32_t>(35, wordOf(38, 39, 246)));
    // With roughness 0 each limit is 0 >> 10, + 1 = 1, the case in which the walks do not move.
    EXPECT_EQ(RunState<TextureOverlayState>(engine).limits, (std::array<int32_t, 3>{1, 1, 1}));
}

TEST_F(RandomWalkTexture, NarrowRangeBoundsEveryChannel) {
    const DibPtr input = coordinatePicture(40, 30);
    SetSeed(engine, 339);
    TextureOverlay(engine, 128, 112, 144);
    const DibPtr output = ExecuteSteps(engine, input.get());
    for (uint32_t word : pixelsOf(*output))
        for (uint8_t ch : {testing::redOf(word), testing::greenOf(word), testing::blueOf(word)}) {
            EXPECT_GE(ch, 112);
            EXPECT_LE(ch, 144);
        }
    // The limits differ by up to 47 / 1024 of the roughness: 257 .. 262.
    for (int32_t limit : RunState<TextureOverlayState>(engine).limits) {
        // 128 * 2048 >> 10, + 1 = 257; adding at most 47 / 1024 of 128 to the product gives 262.
        EXPECT_GE(limit, 257);
        EXPECT_LE(limit, 262);
    }
}

TEST_F(RandomWalkTexture, SeedZeroGivesEqualLimits) {
    const DibPtr input = coordinatePicture(6, 3);
    TextureOverlay(engine, 64, 0, 255);
    ExecuteSteps(engine, input.get());
    EXPECT_EQ(RunState<TextureOverlayState>(engine).limits, (std::array<int32_t, 3>{130, 130, 130}));  // 64 * 2064 >> 10, + 1
}

TEST_F(RandomWalkTexture, SmoothingAveragesNinePositionsWithinTheLine) {
    std::vector<int32_t> red = {0, 9, 18, 27, 36, 45}, green(6, 100), blue(6, 0);
    std::vector<int32_t> nr(6), ng(6), nb(6);
    const std::vector<PixelRecord> in(6, PixelRecord{1, 2, 3, 200, 0, 1, {0, 0}});
    std::vector<PixelRecord> out(6);
    // The window reaches four positions to each side, is clipped to the line and divides by the
    // positions present; position 1 covers 0..5, so 135 / 6 = 22 after truncation.
    SmoothTextureWalks({{red.data(), green.data(), blue.data()}}, {{nr.data(), ng.data(), nb.data()}}, in, out,
                       TextureOutputTable(0, 255));
    // Position 0: mean of 0..4 = 90 / 5; position 5: mean of 1..5 = 135 / 5.
    EXPECT_EQ(nr, (std::vector<int32_t>{18, 22, 22, 22, 22, 27}));
    // The output table is the identity, so out carries the smoothed values; green, 100 everywhere,
    // averages to 100.
    EXPECT_EQ(out[0].red, 18);
    EXPECT_EQ(out[5].red, 27);
    EXPECT_EQ(out[3].green, 100);
    EXPECT_EQ(out[3].alpha, 200);  // alpha stays
}

TEST_F(RandomWalkTexture, SameSeedSameTextureAndOrientationMatters) {
    const DibPtr input = coordinatePicture(24, 16);
    std::vector<uint32_t> rows;
    for (int run = 0; run < 2; ++run) {
        engine.resetRun();
        SetSeed(engine, 11);
        TextureOverlay(engine, 48, 0, 255);
        const std::vector<uint32_t> pixels = pixelsOf(*ExecuteSteps(engine, input.get()));
        // The first run's pixels become the reference that the second run, with the same seed,
        // must match exactly.
        if (run == 0) rows = pixels;
        else EXPECT_EQ(pixels, rows);
    }
    engine.resetRun();
    SetSeed(engine, 11);
    // Walking columns first visits the picture in the other order, so the same seed must give
    // different pixels.
    SetColumnsFirst(engine);
    TextureOverlay(engine, 48, 0, 255);
    EXPECT_NE(pixelsOf(*ExecuteSteps(engine, input.get())), rows);
}

}  // namespace
}  // namespace kestrova
