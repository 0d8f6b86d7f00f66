/*
 * Checks the disc that CompactDisc draws over a flat 41 x 41 grey picture. Alpha is zero at the
 * centre and in the corner, between 0 and 255 five pixels out, and 255 twelve pixels out. A
 * changed second argument changes the colour at that radius, and 120 as the third argument makes
 * green exceed red at three points on the disc.
 */
#include <gtest/gtest.h>

#include "engine/primitives/object/CompactDisc.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(CompactDiscTest, AHoleAClearHubAndThePictureOnTheDisc) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture disc = renderObject(engine, *grey, [](ImageEngine& e) { CompactDisc(e, 100, 0, -1); });
    EXPECT_EQ(disc.alpha(20, 20), 0) << "the hole";
    EXPECT_GT(disc.alpha(25, 20), 0);
    EXPECT_LT(disc.alpha(25, 20), 255) << "the clear hub";
    EXPECT_EQ(disc.alpha(32, 20), 255);
    EXPECT_EQ(disc.alpha(0, 0), 0);
}

TEST(CompactDiscTest, TheSheenTurnsWithThePhaseAndTakesTheHue) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture still = renderObject(engine, *grey, [](ImageEngine& e) { CompactDisc(e, 100, 0, -1); });
    const ObjectPicture turned = renderObject(engine, *grey, [](ImageEngine& e) { CompactDisc(e, 100, 90, -1); });
    EXPECT_NE(still.at(32, 20), turned.at(32, 20));
    const ObjectPicture green = renderObject(engine, *grey, [](ImageEngine& e) { CompactDisc(e, 100, 0, 120); });
    for (auto [x, y] : {std::pair{32, 20}, std::pair{12, 28}, std::pair{20, 6}})
        EXPECT_GT(green.green(x, y), green.red(x, y)) << x << "," << y;
}

// Both an ordinary call and out-of-range arguments (size 0, phase -400, hue 720) go through
// expectSoundRuns.
TEST(CompactDiscTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { CompactDisc(e, 100, 30, -1); });
    expectSoundRuns([](ImageEngine& e) { CompactDisc(e, 0, -400, 720); });
}

}  // namespace
}  // namespace kestrova
