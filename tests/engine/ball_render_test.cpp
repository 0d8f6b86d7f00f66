/*
 * Checks BallRender by rendering a 41 x 41 picture through renderObject and reading single pixels,
 * alphas and channel sums of the result. The cases cover cutting the ball out with a flat colour,
 * black surroundings once alpha is made opaque, untouched surroundings without the cut-out,
 * brighter light above and to the left, the ice material showing the picture upside down, and runs
 * at extreme settings.
 */
#include <gtest/gtest.h>

#include "engine/colour/ColourOp.h"
#include "engine/primitives/object/BallRender.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

// Material codes for the fourth argument, written as unsigned words and cast because their top bit
// is set.
constexpr int32_t kMattCutOut = int32_t(0xa0000000u), kIce = int32_t(0xb0000000u);

TEST(BallRenderTest, CutsTheBallOutAndKeepsAFlatColourWithoutShading) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    // The ball sits at the centre, (20, 20), of the 41 x 41 grey picture.
    const ObjectPicture ball = renderObject(engine, *grey, [](ImageEngine& e) { BallRender(e, 50, 0, kMattCutOut); });
    EXPECT_EQ(ball.at(20, 20), 0xFF808080u) << "no shading, no highlight: the colour itself";
    // Nine rows above the centre is still inside the ball; twelve above or twelve to the right is
    // already cut out.
    EXPECT_EQ(ball.alpha(20, 11), 255);
    for (auto [x, y] : {std::pair{20, 8}, std::pair{0, 0}, std::pair{32, 20}}) EXPECT_EQ(ball.alpha(x, y), 0) << x << "," << y;
}

TEST(BallRenderTest, TheCutOutSurroundingsAreClearBlack) {
    // A mirror ball made opaque again, as the round mirror body does before
    // its light is spread: around the ball there is black, not the picture
    // the ball was wrapped from.
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture ball = renderObject(engine, *grey, [](ImageEngine& e) {
        // The opaque colour op runs after the ball, so the cut-out area shows its black colour
        // channels at full alpha.
        BallRender(e, 50, 0, int32_t(0x80000000u));
        ApplyColourOp(e, kOpaque, 100, 0);
    });
    for (auto [x, y] : {std::pair{0, 0}, std::pair{20, 8}, std::pair{40, 40}}) EXPECT_EQ(ball.at(x, y), 0xFF000000u) << x << "," << y;
    // A channel sum above 3 * 0x80 means the centre of the ball is brighter than the grey input.
    EXPECT_GT(ball.sum(20, 20), 3 * 0x80) << "the ball itself keeps its colour";
}

TEST(BallRenderTest, WithoutTheCutOutTheOutsideStaysAsItWas) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(41, 41);
    // With this material code, pixels away from the ball keep the input's words exactly.
    const ObjectPicture ball = renderObject(engine, *picture, [](ImageEngine& e) { BallRender(e, 50, 70, 0x20000000); });
    EXPECT_EQ(ball.at(0, 0), picture->row(0)[0]);
    EXPECT_EQ(ball.at(40, 33), picture->row(33)[40]);
}

TEST(BallRenderTest, TheLightFallsFromTheUpperLeft) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    for (int32_t material : {kMattCutOut, kIce, int32_t(0x80000000u), int32_t(0xb8000000u)}) {
        const ObjectPicture ball =
            renderObject(engine, *grey, [&](ImageEngine& e) { BallRender(e, 50, 100, material); });
        // (16, 16) lies up and left of the centre and (24, 24) down and right; each material must
        // light the first more.
        EXPECT_GT(ball.sum(16, 16), ball.sum(24, 24)) << std::hex << material;
    }
}

TEST(BallRenderTest, IceShowsThePictureBehindUpsideDown) {
    ImageEngine engine;
    const DibPtr split = whiteOverBlack(41, 41);
    const ObjectPicture matt = renderObject(engine, *split, [](ImageEngine& e) { BallRender(e, 50, 0, kMattCutOut); });
    const ObjectPicture ice = renderObject(engine, *split, [](ImageEngine& e) { BallRender(e, 50, 0, kIce); });
    // Above the middle the wrapped picture is white; through the ice the
    // black from below shows.
    EXPECT_EQ(matt.red(20, 17), 255);
    // Above the centre the ice shows black from the lower half, so its red stays well under the
    // matt ball's white.
    EXPECT_LT(ice.red(20, 17), 200);
    EXPECT_GT(ice.red(20, 23), matt.red(20, 23));
}

TEST(BallRenderTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    // expectSoundRuns checks each call at any thread count, here with second arguments 0, 70 and
    // 1000 and a negative third.
    expectSoundRuns([](ImageEngine& e) { BallRender(e, 70, 70, kIce); });
    expectSoundRuns([](ImageEngine& e) { BallRender(e, 0, 100, int32_t(0xb8000000u)); });
    expectSoundRuns([](ImageEngine& e) { BallRender(e, 1000, -5, 0); });
}

}  // namespace
}  // namespace kestrova
