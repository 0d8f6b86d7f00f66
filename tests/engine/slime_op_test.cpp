/*
 * Tests SlimeOp on a 41 x 41 picture with alpha on and a seeded run, reading single channels of
 * the output words. The checks cover the SlimeBump curve, the blob's disc at a given size, and
 * distortion having no effect without waveforms. They also cover alternating and filling rings,
 * where the highlight falls, a zero size and a one-pixel picture, and equal bytes on one and three
 * threads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/object/SlimeOp.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// 41 x 41: centre (20, 20), smaller half side 20; size 50 gives a radius of
// 10 pixels.
constexpr int32_t kSide = 41;
// The colour argument holds red in its low byte, while the output word holds red in bits 16 to 23,
// so the blob's middle reads 0xFFFF0000.
constexpr int32_t kRed = 0x0000FF;

// Each call makes a fresh engine, so no state carries between calls, and runSeed goes to SetSeed
// before the step.
std::vector<uint32_t> slime(int32_t waveforms, int32_t distortion, int32_t size, int32_t colour, int32_t rings,
                            int32_t runSeed = 0) {
    ImageEngine engine;
    const DibPtr input = variedPicture(kSide, kSide);
    return runRecorded(engine, *input, [=](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, runSeed);
        SlimeOp(e, waveforms, distortion, size, colour, rings, 77);
    });
}

double distance(int32_t x, int32_t y) { return std::hypot(x - 20.0, y - 20.0); }

TEST(SlimeOp, BumpIsZeroAtTheEndsAndOneInTheMiddle) {
    EXPECT_EQ(SlimeBump(0.0), 0.0);
    EXPECT_EQ(SlimeBump(0.25), 0.5);
    EXPECT_EQ(SlimeBump(0.5), 1.0);
    EXPECT_EQ(SlimeBump(0.75), 0.5);
    // A quarter of the way to the middle gives 0.125, not the 0.25 a straight line would give.
    EXPECT_DOUBLE_EQ(SlimeBump(0.125), 0.125);
}

TEST(SlimeOp, WithoutDistortionTheBlobIsADiscOfTheGivenSize) {
    const std::vector<uint32_t> out = slime(3, 0, 50, kRed, 0, 5);
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) {
            const uint32_t word = out[size_t(y * kSide + x)];
            // Beyond the radius of 10 each word is 0, inside 8 pixels alpha stays above 200, and
            // the edge between 8 and 10 pixels is left unchecked.
            if (distance(x, y) > 10) {
                EXPECT_EQ(word, 0u) << x << "," << y;
            } else if (distance(x, y) < 8) {
                EXPECT_GT(channelOf(word, 3), 200) << x << "," << y;
            }
        }
    // The middle: full shade, no edge, no highlight: the colour itself.
    EXPECT_EQ(out[20 * kSide + 20], 0xFFFF0000u);
}

TEST(SlimeOp, WithoutWaveformsTheDistortionDoesNothing) {
    // The same distortion does change a blob with three waveforms, so it is inert only when there
    // are no waveforms.
    EXPECT_EQ(slime(0, 100, 50, kRed, 0, 5), slime(0, 0, 50, kRed, 0, 5));
    EXPECT_NE(slime(3, 100, 50, kRed, 0, 5), slime(3, 0, 50, kRed, 0, 5));
}

TEST(SlimeOp, PositiveRingsLeaveEveryOtherRingEmptyAndNegativeOnesFillThePicture) {
    // size 10: radius 2 pixels; rings between 2 and 4 pixels out are drawn,
    // the middle and 4 to 6 pixels out are empty.
    const std::vector<uint32_t> alternate = slime(0, 0, 10, kRed, 1);
    EXPECT_EQ(alternate[20 * kSide + 20], 0u);
    EXPECT_NE(channelOf(alternate[20 * kSide + 23], 3), 0);
    EXPECT_EQ(alternate[20 * kSide + 25], 0u);
    const std::vector<uint32_t> everywhere = slime(0, 0, 10, kRed, -1);
    for (uint32_t word : everywhere) EXPECT_GT(channelOf(word, 3), 0);
}

TEST(SlimeOp, TheHighlightLiesUpperLeftAndLowerRightAtTwoThirdsOfTheRadius) {
    // A black blob of radius 15: the highlight ring is 10 pixels out.
    const std::vector<uint32_t> out = slime(0, 0, 75, 0, 0);
    // Channel 2 is red. Size 75 of the half side 20 gives a radius of 15, and two thirds of that
    // is 10.
    const auto at = [&](int32_t dx, int32_t dy) { return channelOf(out[size_t((20 + dy) * kSide + 20 + dx)], 2); };
    EXPECT_GT(at(-7, -7), 200);  // upper left, 9.9 out
    EXPECT_GT(at(7, 7), 200);    // lower right
    EXPECT_LT(at(7, -7), 40);    // upper right stays dark
    EXPECT_LT(at(-7, 7), 40);    // lower left
}

TEST(SlimeOp, SizeZeroAndAOnePixelPictureAreSound) {
    EXPECT_EQ(slime(2, 50, 0, kRed, 0, 3).size(), size_t(kSide * kSide));
    ImageEngine engine;
    const DibPtr one = variedPicture(1, 1);
    const std::vector<uint32_t> out =
        runRecorded(engine, *one, [](ImageEngine& e) { UseAlpha(e); SlimeOp(e, 2, 50, 50, kRed, 0, 0); });
    ASSERT_EQ(out.size(), 1u);
}

TEST(SlimeOp, SameBytesOnOneAndThreeThreads) {
    ImageEngine engine;
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 9);
        SlimeOp(e, 4, 60, 70, 0x1686432, 0, 5);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
