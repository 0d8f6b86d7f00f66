// The masking tape: strips of the tape's colour across the corners, the
// middle of the picture untouched, no change at opacity 0, the tape's alpha
// over a clear picture, and the same bytes on one thread and three.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/primitives/frame/MaskingTape.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PremultipliedWords.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kTape = (50 + 360) * 65536 + 60 * 256 + 90;

std::vector<uint32_t> tape(const Dib& picture, int32_t opacity) {
    ImageEngine engine;
    return runRecorded(engine, picture, [=](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 7);
        MaskingTape(e, 50, 20, 0, kTape, opacity);
    });
}

TEST(MaskingTape, CoversTheCornersWithTheTapeAndLeavesTheMiddle) {
    const DibPtr picture = variedPicture(100, 80);
    const std::vector<uint32_t> out = tape(*picture, 100);
    const PixelRecord tone = ColourValueToPixel(kTape);
    // The strips' middles lie 0.22 x 0.3 x 80 = 5.3 pixels in from each corner.
    const int32_t corners[4][2] = {{5, 5}, {94, 5}, {5, 74}, {94, 74}};
    for (const auto& corner : corners) {
        const uint32_t word = out[size_t(corner[1] * 100 + corner[0])];
        SCOPED_TRACE(std::to_string(corner[0]) + ", " + std::to_string(corner[1]));
        EXPECT_LE(std::abs(channelOf(word, 0) - tone.blue), 10);  // the paper's grain
        EXPECT_LE(std::abs(channelOf(word, 1) - tone.green), 10);
        EXPECT_LE(std::abs(channelOf(word, 2) - tone.red), 10);
        EXPECT_EQ(channelOf(word, 3), 255);
    }
    EXPECT_EQ(out[40 * 100 + 50], picture->row(40)[50]);
}

TEST(MaskingTape, NoOpacityLeavesThePictureAsItWas) {
    const DibPtr picture = variedPicture(60, 50);
    EXPECT_EQ(tape(*picture, 0), pixelsOf(*picture));
}

// Over a clear picture the tape brings its own alpha: 90 % of 255.
TEST(MaskingTape, OverAClearPictureTheTapeIsTheAlpha) {
    DibPtr clear = createDib32(100, 80, kDibNoFill);
    for (int32_t i = 0; i < 100 * 80; ++i) clear->pixels[i] = 0;
    const std::vector<uint32_t> out = tape(*clear, 90);
    EXPECT_EQ(channelOf(out[5 * 100 + 5], 3), 230);
    EXPECT_EQ(out[40 * 100 + 50], 0u);
}

// Colours stay premultiplied over clear and half-clear pictures: over clear
// the tape's paper colour is scaled by its 90 % alpha, where it stood at full
// strength above the alpha.
TEST(MaskingTape, OverClearPartsTheTapeHoldsItsColourPremultiplied) {
    DibPtr clear = createDib32(100, 80, kDibNoFill);
    for (int32_t i = 0; i < 100 * 80; ++i) clear->pixels[i] = 0;
    const std::vector<uint32_t> out = tape(*clear, 90);
    EXPECT_EQ(testing::countStraightWords(out), 0);
    // The paper (254, 249, 224) at alpha 230 holds 0.9 of it.
    EXPECT_EQ(out[5 * 100 + 5], 0xE6E5E0CAu);
    DibPtr half = createDib32(100, 80, kDibNoFill);
    for (int32_t i = 0; i < 100 * 80; ++i) half->pixels[i] = testing::greyAtAlpha(128, 128);
    EXPECT_EQ(testing::countStraightWords(tape(*half, 90)), 0);
    EXPECT_EQ(testing::countStraightWords(tape(*half, 40)), 0);
}

TEST(MaskingTape, SameBytesOnOneThreadAndThree) {
    ImageEngine engine;
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *variedPicture(97, 61), [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 3);
        MaskingTape(e, 80, 40, 30, kTape, 70);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
