/*
 * Checks the loupe object step by rendering it over test pictures. The lens enlarges around its
 * middle by the magnification, and interpolation decides whether enlarged pixels blend. The handle
 * points along the angle in the frame's colour. Extreme, zero and negative arguments must still
 * render alike on any thread count.
 */
#include <gtest/gtest.h>

#include "engine/primitives/object/Loupe.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

constexpr int32_t kRedFrame = 0x1686432;

TEST(LoupeTest, TheLensMagnifiesTheMiddle) {
    ImageEngine engine;
    const DibPtr picture = coordinatePicture(25, 25);
    auto lens = [&](int32_t magnification) {
        // The lambda captures the magnification by value, so each render records its own Loupe
        // call; only the magnification differs between the two lenses.
        return renderObject(engine, *picture, [=](ImageEngine& e) { Loupe(e, 50, 15, 60, 0, magnification, kRedFrame, 1); });
    };
    const ObjectPicture twice = lens(200), fourTimes = lens(400);
    // At 4 pixels right of the middle the lens shows 2 (twice) and 1 (four
    // times) pixels right: red 141 and 131 under a faint light.
    EXPECT_NEAR(twice.red(16, 12), 141, 6);
    EXPECT_NEAR(fourTimes.red(16, 12), 131, 6);
    EXPECT_EQ(twice.alpha(16, 12), 255);
}

TEST(LoupeTest, WithoutInterpolationTheMagnifiedPixelsAreSquares) {
    ImageEngine engine;
    const DibPtr picture = coordinatePicture(25, 25);
    const ObjectPicture blocky =
        renderObject(engine, *picture, [](ImageEngine& e) { Loupe(e, 50, 15, 60, 0, 400, kRedFrame, 0); });
    // x = 13 and 14 both read pixel 12 or 13 whole: their green is a whole
    // pixel's green (122), not a mixture.
    EXPECT_EQ(blocky.green(13, 12), blocky.green(12, 12));
}

TEST(LoupeTest, TheHandleLeavesAtTheAngle) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture right = renderObject(engine, *grey, [](ImageEngine& e) { Loupe(e, 40, 20, 60, 0, 200, kRedFrame, 1); });
    // With angle 0 the handle lies right of the lens, at x 33 on row 20, and nothing is drawn at x
    // 7 on the left; angle 90 moves it below, to column 20 row 33.
    EXPECT_EQ(right.alpha(33, 20), 255) << "the handle";
    EXPECT_EQ(right.alpha(7, 20), 0) << "nothing on the other side";
    EXPECT_GT(right.red(33, 20), right.blue(33, 20)) << "in the frame's colour";
    const ObjectPicture down = renderObject(engine, *grey, [](ImageEngine& e) { Loupe(e, 40, 20, 60, 90, 200, kRedFrame, 1); });
    EXPECT_EQ(down.alpha(20, 33), 255);
    EXPECT_EQ(down.alpha(33, 20), 0);
}

TEST(LoupeTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { Loupe(e, 50, 15, 60, 135, 200, kRedFrame, 1); });
    // All-zero and negative arguments, and very large ones, must still render identically on one
    // thread and on three.
    expectSoundRuns([](ImageEngine& e) { Loupe(e, 0, 0, 0, -720, 0, -1, 0); });
    expectSoundRuns([](ImageEngine& e) { Loupe(e, 1000, 100, 1000, 360, 5000, 0x1234, 1); });
}

}  // namespace
}  // namespace kestrova
