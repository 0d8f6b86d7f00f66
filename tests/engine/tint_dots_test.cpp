// The tinted dots: black stays black, a white pixel takes the hue at its
// saturation, the amount mixes, whitening lifts the brightest, random hues
// vary across the picture, and the same bytes on one thread and three.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/primitives/pattern/TintDots.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

DibPtr flat(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t i = 0; i < width * height; ++i) dib->pixels[i] = word;
    return dib;
}

std::vector<uint32_t> tint(const Dib& picture, int32_t amount, int32_t hue, int32_t saturation, int32_t whiten) {
    ImageEngine engine;
    return runRecorded(engine, picture, [=](ImageEngine& e) {
        SetSeed(e, 9);
        TintDots(e, amount, hue, saturation, whiten);
    });
}

TEST(TintDots, ColoursLightPixelsInTheHueAndLeavesBlack) {
    struct Case {
        uint32_t in;
        int32_t amount, hue, saturation, whiten;
        uint32_t out;
    };
    const Case cases[] = {
        {opaque(0, 0, 0), 100, 120, 100, 0, opaque(0, 0, 0)},
        {opaque(255, 255, 255), 100, 0, 100, 0, opaque(255, 0, 0)},
        {opaque(255, 255, 255), 100, 240, 100, 0, opaque(0, 0, 255)},
        {opaque(128, 128, 128), 100, 120, 100, 0, opaque(0, 128, 0)},
        {opaque(255, 255, 255), 100, 120, 0, 0, opaque(255, 255, 255)},  // no saturation: white
        {opaque(255, 255, 255), 50, 0, 100, 0, opaque(255, 127, 127)},    // half mixed over the pixel
        {opaque(255, 255, 255), 100, 0, 100, 100, opaque(255, 255, 255)},  // fully whitened at full brightness
        {opaque(255, 255, 255), 100, -360, 100, 0, opaque(255, 0, 0)},     // -360 is hue 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        EXPECT_EQ(tint(*flat(3, 2, c.in), c.amount, c.hue, c.saturation, c.whiten)[0], c.out);
    }
}

TEST(TintDots, RandomHuesVaryAcrossThePicture) {
    const std::vector<uint32_t> out = tint(*flat(200, 120, opaque(255, 255, 255)), 100, -1, 100, 0);
    std::set<uint32_t> colours(out.begin(), out.end());
    EXPECT_GT(colours.size(), 20u);
    for (int ch = 0; ch < 3; ++ch)  // smooth: neighbours nearly alike
        EXPECT_LE(std::abs(testing::channelOf(out[0], ch) - testing::channelOf(out[1], ch)), 8);
}

// Snow at "hue" -1 stays white: untinted, the shapes are left as they are;
// a hue of 0 or more tints them as ever.
TEST(TintDots, UntintedWithoutAHueLeavesTheShapes) {
    const DibPtr picture = variedPicture(20, 10);
    ImageEngine engine;
    const auto untinted = [&](int32_t hue) {
        return runRecorded(engine, *picture, [=](ImageEngine& e) { TintDots(e, 100, hue, 100, 0, kUntinted); });
    };
    EXPECT_EQ(untinted(-1), testing::pixelsOf(*picture));
    EXPECT_EQ(untinted(120), runRecorded(engine, *picture, [](ImageEngine& e) { TintDots(e, 100, 120, 100, 0); }));
}

TEST(TintDots, SameBytesOnOneThreadAndThree) {
    ImageEngine engine;
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *variedPicture(97, 61), [](ImageEngine& e) {
        SetSeed(e, 5);
        TintDots(e, 80, -1, 70, 30);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
