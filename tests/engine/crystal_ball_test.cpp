/*
 * Renders CrystalBall through renderObject and probes single pixels. A white-over-black split
 * shows the plain ball flipping the picture vertically, while the upright flag keeps it the same
 * way up. A flat grey picture shows a shadow falling down and to the right, and the clear-centre
 * flag lowering the centre's alpha. expectSoundRuns covers extreme sizes and flag mixes.
 */
#include <gtest/gtest.h>

#include "engine/primitives/object/CrystalBall.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

// Bits combined with | in the third argument; 7 sets all three.
constexpr int32_t kNoShadow = 1, kUpright = 2, kClearCentre = 4;

TEST(CrystalBallTest, TheBallTurnsThePictureUpsideDownAndALensKeepsItUpright) {
    ImageEngine engine;
    const DibPtr split = whiteOverBlack(41, 41);
    const ObjectPicture ball = renderObject(engine, *split, [](ImageEngine& e) { CrystalBall(e, 50, kNoShadow, 0); });
    const ObjectPicture lens =
        renderObject(engine, *split, [](ImageEngine& e) { CrystalBall(e, 50, kNoShadow | kUpright, 0); });
    EXPECT_LT(ball.red(22, 16) + 100, lens.red(22, 16));
    EXPECT_GT(ball.red(22, 25), lens.red(22, 25) + 100);
    EXPECT_EQ(ball.alpha(20, 20), 255);
    EXPECT_EQ(ball.alpha(0, 0), 0);
    // This pixel is outside the ball but inside the shadow of the next test, so it stays clear
    // only without the shadow.
    EXPECT_EQ(ball.alpha(24, 30), 0) << "no shadow";
}

TEST(CrystalBallTest, CastsAShadowToTheLowerRightAndCanClearItsCentre) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture shadowed = renderObject(engine, *grey, [](ImageEngine& e) { CrystalBall(e, 50, 0, 0); });
    EXPECT_GT(shadowed.alpha(24, 30), 0);
    EXPECT_EQ(shadowed.alpha(16, 8), 0) << "nothing falls up and left";
    const ObjectPicture clear =
        renderObject(engine, *grey, [](ImageEngine& e) { CrystalBall(e, 50, kNoShadow | kClearCentre, 0); });
    EXPECT_LT(clear.alpha(20, 20), 120);
    EXPECT_GT(clear.alpha(20, 29), clear.alpha(20, 20));
}

TEST(CrystalBallTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { CrystalBall(e, 100, 0, 0); });
    expectSoundRuns([](ImageEngine& e) { CrystalBall(e, 0, 7, 1); });
    expectSoundRuns([](ImageEngine& e) { CrystalBall(e, 1000, 4, 0); });
}

}  // namespace
}  // namespace kestrova
