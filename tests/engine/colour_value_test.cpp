#include <gtest/gtest.h>

#include "engine/core/ColourValue.h"
#include "engine/core/ToneCurves.h"

namespace kestrova {
namespace {

TEST(ColourValue, DecodesDirectAndPackedColours) {
    struct Case {
        int32_t value;
        int32_t expected;
    } const cases[] = {
        {-1, 0},                   // -1 is black
        {0x000000FF, 0x000000FF},  // direct colours pass unchanged; red in the low byte
        {0x01686432, 0x000000FF},  // hue 0, saturation 100, lightness 50: pure red
        {0x01E06432, 0x0000FF00},  // hue 120: pure green
        {0x01686400, 0x00000000},  // lightness 0 is black whatever the hue
        {0x01E06464, 0x00FFFFFF},  // lightness 100 is white
        {0x01006432, 0x00808080},  // hue field below 360: grey base, saturation has no effect
    };
    for (const Case& c : cases) EXPECT_EQ(ColourValueToRGB(c.value), c.expected) << std::hex << c.value;
}

TEST(ColourValue, PixelIsOpaqueInsideWithLuma) {
    const PixelRecord red = ColourValueToPixel(0x000000FF);
    EXPECT_EQ(red.red, 255);
    EXPECT_EQ(red.green, 0);
    EXPECT_EQ(red.blue, 0);
    EXPECT_EQ(red.alpha, 255);
    EXPECT_EQ(red.luma, 76);  // 255 * 299 / 1000, truncated
    EXPECT_EQ(red.inside, 1);
}

TEST(ColourValue, ClampPickLimits) {
    EXPECT_EQ(ClampPick(-5, 0, 255), 0);
    EXPECT_EQ(ClampPick(300, 0, 255), 255);
    EXPECT_EQ(ClampPick(7, 0, 255), 7);
}

TEST(ToneCurves, ExponentCurveFixesEndsAndIdentity) {
    for (double p : {-100.0, -30.0, 30.0, 100.0, 300.0}) {
        EXPECT_EQ(curveE(0, p), 0) << p;
        EXPECT_EQ(curveE(255, p), 255) << p;
    }
    for (int x = 0; x < 256; ++x) EXPECT_EQ(curveE(x, 0), x);
    EXPECT_EQ(int(curveE(128, 100)), 191);  // 255 * (1 - (127/255)^2)
    EXPECT_EQ(int(curveS(64, 0)), 64);
    EXPECT_EQ(curveL(300, 0), 255);  // p = 0 still clamps
}

}  // namespace
}  // namespace kestrova
