/*
 * Checks the radial shake step in layers: where it samples along the line towards the centre, how
 * each of its nine samples is weighted by colour, and how those samples are mixed, then whole runs
 * through an engine. pointsOf turns a percentage strength into the 1024-based factor
 * RadialShakePoints takes and hands back its nine x, y pairs. sample builds the pixel records the
 * mix tests feed to RadialShakeMix. The run tests record the step on a fresh engine and compare
 * its output with the input, with hand-made sums and with a three-thread run.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/motion/RadialShake.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PhotoCrop.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runRecorded;

// The sign of strength is dropped and 100 maps to 0, 50 to 512 and 0 to 1024; the result holds
// nine points, x at even indices and y at odd ones, around the doubled centre (ex, ey).
std::array<int32_t, 18> pointsOf(int32_t strength, int32_t ex, int32_t ey, int32_t x, int32_t y) {
    std::array<int32_t, 18> p{};
    RadialShakePoints(1024 - std::abs(strength) * 1024 / 100, ex, ey, x, y, p);
    return p;
}

TEST(RadialShakeTest, SamplePointsRunTowardsTheCentreWithArithmeticShifts) {
    // Doubled centre (20, 20). Strength 50: from x = 18 the samples run half
    // way towards 10: mx = ((36 - 20) * 512 >> 10) + 20 - 36 = -8.
    struct Row {
        int32_t strength, x;
        std::array<int32_t, 9> xs;
        const char* fault;
    } rows[] = {
        {50, 18, {18, 17, 17, 16, 16, 15, 15, 14, 14}, "half-way to the centre"},
        {50, 2, {2, 2, 3, 3, 4, 4, 5, 5, 6}, "from the other side: (4 + k) >> 1"},
        // mx = (14 * 768 >> 10) + 20 - 34 = -4: k = 1 gives (34 + (-4 >> 3)) >> 1
        // = 33 >> 1 = 16; truncating division would give (34 + 0) / 2 = 17.
        {25, 17, {17, 16, 16, 16, 16, 15, 15, 15, 15}, "-4 >> 3 is -1, not 0"},
        {0, 7, {7, 7, 7, 7, 7, 7, 7, 7, 7}, "strength 0 reads the pixel nine times"},
        {100, 0, {0, 1, 2, 3, 5, 6, 7, 8, 10}, "strength 100 reaches the centre"},
    };
    // Every row samples from y = 10, half the doubled centre's 20, so the points move only in x
    // and each y must stay 10.
    for (const Row& r : rows) {
        const auto p = pointsOf(r.strength, 20, 20, r.x, 10);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(p[size_t(2 * k)], r.xs[size_t(k)]) << r.fault << " k " << k;
            EXPECT_EQ(p[size_t(2 * k + 1)], 10) << r.fault;
        }
    }
}

// -1 gives white weights on all nine samples. Any other value starts a hue there and steps it by
// 40 degrees per sample, wrapping past 360, so sample 1 of 340 equals sample 0 of 20.
TEST(RadialShakeTest, WeightsAreWhiteOrTheHuesFortyDegreesApart) {
    const ShakeWeights white = RadialShakeWeights(-1);
    for (const auto& w : white.rgb) EXPECT_EQ(w, (std::array<int32_t, 3>{255, 255, 255}));
    const ShakeWeights hues = RadialShakeWeights(0);
    EXPECT_EQ(hues.rgb[0], (std::array<int32_t, 3>{255, 0, 0}));    // hue 0
    EXPECT_EQ(hues.rgb[1], (std::array<int32_t, 3>{255, 170, 0}));  // hue 40
    EXPECT_EQ(hues.rgb[3], (std::array<int32_t, 3>{0, 255, 0}));    // hue 120
    EXPECT_EQ(RadialShakeWeights(340).rgb[1], RadialShakeWeights(20).rgb[0]);  // (340 + 40) mod 360 = 20
}

// Each channel is cut to 8 bits; fields not named here, such as luma, stay zero.
PixelRecord sample(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    PixelRecord p{};
    p.red = uint8_t(red), p.green = uint8_t(green), p.blue = uint8_t(blue), p.alpha = uint8_t(alpha);
    return p;
}

TEST(RadialShakeTest, MixWeighsByColourAndAlpha) {
    // White weights: the alpha-weighted mean. 4 x (0) + 3 x (40) + 2 x (80)
    // at alpha 255 = 280 / 9 = 31.1 -> 31.
    std::array<PixelRecord, 9> s{};
    // Samples 0 to 3 carry red 0, samples 4 to 6 red 40 and samples 7 and 8 red 80, all opaque.
    for (int k = 0; k < 9; ++k) s[size_t(k)] = sample(k < 4 ? 0 : (k < 7 ? 40 : 80), 90, 200, 255);
    PixelRecord out = RadialShakeMix(RadialShakeWeights(-1), s);
    EXPECT_EQ(out.red, 31);
    EXPECT_EQ(out.green, 90);
    EXPECT_EQ(out.blue, 200);
    EXPECT_EQ(out.alpha, 255);
    // A transparent sample adds nothing; alpha is the largest.
    s[8] = sample(250, 250, 250, 0);
    s[7] = sample(80, 90, 200, 100);
    out = RadialShakeMix(RadialShakeWeights(-1), s);
    // red: (120 * 255 + 80 * 100) / (7 * 255 + 100) = 38600 / 1885 = 20.4
    EXPECT_EQ(out.red, (120 * 255 * 255 + 80 * 100 * 255) / (7 * 255 * 255 + 100 * 255));
    EXPECT_EQ(out.alpha, 255);
    // Hue 0: sample 0 weighs red only, so a red channel of 100 on sample 0
    // and 0 elsewhere; blue has weight only on hues 160..320.
    std::array<PixelRecord, 9> one{};
    one[0] = sample(100, 0, 0, 255);
    for (int k = 1; k < 9; ++k) one[size_t(k)] = sample(0, 0, 0, 255);
    out = RadialShakeMix(RadialShakeWeights(0), one);
    // Only red weights count here, because the other eight samples have no red to add.
    const ShakeWeights w = RadialShakeWeights(0);
    int32_t redWeights = 0;
    for (const auto& c : w.rgb) redWeights += c[0];
    EXPECT_EQ(out.red, 100 * 255 / redWeights);
    // Nothing opaque: every sum is 0 and divides by 1.
    std::array<PixelRecord, 9> none{};
    out = RadialShakeMix(RadialShakeWeights(-1), none);
    EXPECT_EQ(out.red, 0);
    EXPECT_EQ(out.alpha, 0);
}

// Each test gets its own engine, so steps recorded in one test do not carry into the next.
class RadialShakeRunTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(RadialShakeRunTest, StrengthZeroReproducesCopyAWhereItIsOpaque) {
    DibPtr photo = testing::photoCrop();
    // At strength 0 a fully transparent pixel is expected to come out as 0 in every channel, while
    // pixel 40, at half alpha, must come back unchanged.
    photo->pixels[3] = 0x00FFFFFFu;  // transparent: nothing of it survives
    photo->pixels[40] = 0x80102030u;
    const auto out = runRecorded(engine, *photo, [](ImageEngine& e) {
        UseAlpha(e);
        KeepCopyA(e);
        RadialShake(e, 0, -1, 1, 0);
    });
    for (size_t i = 0; i < photo->pixelCount(); ++i) {
        const uint32_t expected = i == 3 ? 0u : photo->pixels[i];
        EXPECT_EQ(out[i], expected) << i;
    }
}

TEST_F(RadialShakeRunTest, FullStrengthSmearsARowIntoTheMiddle) {
    // One row 0, 40, 80, 120, 160 in red, centred: doubled centre (5, 1).
    // Pixel 0: mx = 5, samples at 0, 0, 0, 0, 1, 1, 1, 2, 2: 280 / 9 = 31.
    const DibPtr row = testing::pictureOf(5, 1, {opaque(0, 0, 0), opaque(40, 0, 0), opaque(80, 0, 0), opaque(120, 0, 0),
                                                 opaque(160, 0, 0)});
    const auto out = runRecorded(engine, *row, [](ImageEngine& e) { RadialShake(e, 100, -1, 0, 1); });
    EXPECT_EQ(out[0], opaque(31, 0, 0));
    // Pixel 4: mx = 5 - 8 = -3: samples 4, 3, 3, 3, 3, 2, 2, 2, 2 ... from the
    // picture's last pixel back towards the middle.
    const auto p = pointsOf(100, 5, 1, 4, 0);
    int32_t sum = 0;
    // Pixel x holds red 40 x and every sample is opaque with white weights, so the plain mean of
    // the nine sample positions times 40 is the expected red.
    for (int k = 0; k < 9; ++k) sum += p[size_t(2 * k)] * 40;
    EXPECT_EQ(out[4], opaque(sum / 9, 0, 0));
}

TEST_F(RadialShakeRunTest, SameBytesOnOneAndThreeThreads) {
    // An odd 97 x 61 size keeps the bands from splitting evenly between three threads.
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(
        engine, *input, [](ImageEngine& e) { RadialShake(e, 40, 30, 0, 0); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
