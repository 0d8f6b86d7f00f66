// The scattered dots: on a black ground only where the input is dark, over
// the input where asked, every shape of the list drawn, nothing at share 0,
// and the same bytes on one thread and three.

#include <gtest/gtest.h>

#include "engine/primitives/pattern/ScatterDots.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Left half black (the transparent areas, read as grey), right half white.
DibPtr halfDark(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = x < width / 2 ? opaque(0, 0, 0) : opaque(255, 255, 255);
    return dib;
}

std::vector<uint32_t> dots(const Dib& picture, int32_t shape, int32_t ground, int32_t size, int32_t share,
                           int32_t interval) {
    ImageEngine engine;
    return runRecorded(engine, picture, [=](ImageEngine& e) {
        SetSeed(e, 11);
        ScatterDots(e, shape, 0xff00ff, ground, size, share, interval);
    });
}

// Shapes of 8 pixels at most, every 12 pixels: on the dark half some lit
// pixels, on the light half none, and the ground black and opaque.
TEST(ScatterDots, OnBlackTheShapesFallOnlyWhereTheInputIsDark) {
    const DibPtr picture = halfDark(96, 48);
    for (int32_t shape = 0; shape <= 11; ++shape) {
        SCOPED_TRACE(shape);
        const std::vector<uint32_t> out = dots(*picture, shape, 1, 8, 100, 12);
        int32_t litLeft = 0, litRight = 0;
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 96; ++x) {
                const uint32_t word = out[size_t(y * 96 + x)];
                ASSERT_EQ(word >> 24, 255u);
                const bool lit = (word & 0xFFFFFF) != 0;
                // A shape placed near the middle may reach 4 pixels over it.
                if (x < 44) litLeft += lit;
                if (x >= 52) litRight += lit;
            }
        EXPECT_GT(litLeft, 0);
        EXPECT_EQ(litRight, 0);
    }
}

// Snow over a photo: placed everywhere, the flakes fall on the light half as
// on the dark one, each no brighter than the strength range's top.
TEST(ScatterDots, PlacedEverywhereTheShapesFallOnLightAndDarkAlike) {
    const DibPtr picture = halfDark(96, 48);
    ImageEngine engine;
    const std::vector<uint32_t> out = runRecorded(engine, *picture, [](ImageEngine& e) {
        SetSeed(e, 11);
        ScatterDots(e, 9, 0xFF0080, 1, 5, 100, 15, kDotsEverywhere);
    });
    int32_t litLeft = 0, litRight = 0;
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 96; ++x) {
            const uint32_t word = out[size_t(y * 96 + x)];
            ASSERT_EQ(word >> 24, 255u);
            (x < 48 ? litLeft : litRight) += (word & 0xFFFFFF) != 0;
        }
    EXPECT_GT(litLeft, 0);
    EXPECT_GT(litRight, 0);
    // Where dark (the default), the same call leaves the light half black.
    const std::vector<uint32_t> whereDark = runRecorded(engine, *picture, [](ImageEngine& e) {
        SetSeed(e, 11);
        ScatterDots(e, 9, 0xFF0080, 1, 5, 100, 15);
    });
    for (int32_t y = 0; y < 48; ++y) EXPECT_EQ(whereDark[size_t(y * 96 + 95)], 0xFF000000u);
}

TEST(ScatterDots, NoShareLeavesTheGroundOrTheInput) {
    const DibPtr picture = variedPicture(30, 20);
    EXPECT_EQ(dots(*picture, 5, 1, 6, 0, 4), std::vector<uint32_t>(600, 0xFF000000u));
    EXPECT_EQ(dots(*picture, 5, 0, 6, 0, 4), pixelsOf(*picture));
}

// Over the input the lighter of shape and picture wins: no channel gets darker.
TEST(ScatterDots, OverTheInputTheShapesOnlyLighten) {
    const DibPtr picture = variedPicture(40, 30);
    const std::vector<uint32_t> out = dots(*picture, 2, 0, 10, 100, 8);
    const std::vector<uint32_t> in = pixelsOf(*picture);
    bool changed = false;
    for (size_t i = 0; i < in.size(); ++i) {
        for (int ch = 0; ch < 3; ++ch) ASSERT_GE(channelOf(out[i], ch), channelOf(in[i], ch)) << i;
        changed = changed || out[i] != in[i];
    }
    EXPECT_TRUE(changed);
}

TEST(ScatterDots, SameBytesOnOneThreadAndThree) {
    ImageEngine engine;
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *variedPicture(97, 61), [](ImageEngine& e) {
        SetSeed(e, 5);
        ScatterDots(e, 11, 0xff0080, 1, 20, 100, 1);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
