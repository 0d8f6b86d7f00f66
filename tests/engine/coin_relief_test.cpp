/*
 * Checks CoinRelief on small square pictures through renderObject, with mode 0 keeping the face,
 * milling a grey rim and blacking the outside, and mode 1 cutting the coin out by alpha and
 * shading its rim. A last test runs both modes, plus mode 7 at amount 0, through expectSoundRuns.
 */
#include <gtest/gtest.h>

#include "engine/primitives/object/CoinRelief.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(CoinReliefTest, TheBlankKeepsTheFaceRaisesAMilledRimAndBlacksTheOutside) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(41, 41);
    const ObjectPicture blank = renderObject(engine, *picture, [](ImageEngine& e) { CoinRelief(e, 0, 100); });
    // On a 41 by 41 picture, (20, 20) is the centre, so the face pixel must come through
    // unchanged.
    EXPECT_EQ(blank.at(20, 20), picture->row(20)[20]);
    EXPECT_EQ(blank.at(0, 0), 0xFF000000u);
    // The rim is grey, its ridges alternating along the edge.
    bool lighter = false, darker = false;
    // Red equal to blue tests for grey only; one pixel above 180 and one below 160 along row 1
    // prove at least one light and one dark ridge.
    for (int32_t x = 14; x <= 26; ++x) {
        EXPECT_EQ(blank.red(x, 1), blank.blue(x, 1)) << x;
        lighter |= blank.red(x, 1) > 180;
        darker |= blank.red(x, 1) < 160;
    }
    EXPECT_TRUE(lighter && darker);
}

TEST(CoinReliefTest, TheFinishCutsTheCoinOutAndLightsItsRim) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture coin = renderObject(engine, *grey, [](ImageEngine& e) { CoinRelief(e, 1, 100); });
    EXPECT_EQ(coin.alpha(20, 20), 255);
    EXPECT_EQ(coin.alpha(0, 0), 0);
    // (7, 6) and (33, 34) sit on opposite sides of the centre, so a flat grey face isolates the
    // lighting direction.
    EXPECT_GT(coin.sum(7, 6), coin.sum(33, 34)) << "the rim's outer slope towards the light against the one away from it";
    EXPECT_LT(coin.sum(6, 9), coin.sum(33, 30)) << "and its inner slope the other way round";
}

TEST(CoinReliefTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { CoinRelief(e, 0, 100); });
    expectSoundRuns([](ImageEngine& e) { CoinRelief(e, 1, 100); });
    expectSoundRuns([](ImageEngine& e) { CoinRelief(e, 7, 0); });
}

}  // namespace
}  // namespace kestrova
