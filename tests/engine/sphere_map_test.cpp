/*
 * Checks the sphere-mapping primitive by rendering it over small synthetic pictures with the
 * object fixture and comparing single pixels, alpha and channel sums. Each test builds its own
 * engine and picture, and renderObject runs the lambda to produce an ObjectPicture for point
 * queries.
 */
#include <gtest/gtest.h>

#include "engine/primitives/object/SphereMap.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

constexpr int32_t kGreyRim = 0x1676432;  // hue -1: a grey rim light

TEST(SphereMapTest, FlatAndUnlitTheMiddleIsThePictureItself) {
    ImageEngine engine;
    const DibPtr picture = coordinatePicture(25, 25);
    const ObjectPicture sphere =
        renderObject(engine, *picture, [](ImageEngine& e) { SphereMap(e, 50, 0, 0, 0, kGreyRim); });
    // With the second argument at 0, the centre pixel (12, 12) of the 25-by-25 picture comes back
    // exactly as the source pixel.
    EXPECT_EQ(sphere.at(12, 12), picture->row(12)[12]);
    // Alpha is full 5 pixels above the centre and zero 8 pixels above it and at the corner, so the
    // disc edge lies between those distances.
    EXPECT_EQ(sphere.alpha(12, 7), 255);
    EXPECT_EQ(sphere.alpha(0, 0), 0);
    EXPECT_EQ(sphere.alpha(12, 4), 0);
}

TEST(SphereMapTest, WrappingRoundReadsNearerTheMiddle) {
    ImageEngine engine;
    const DibPtr picture = coordinatePicture(25, 25);
    const ObjectPicture flat = renderObject(engine, *picture, [](ImageEngine& e) { SphereMap(e, 50, 0, 0, 0, kGreyRim); });
    const ObjectPicture globe =
        renderObject(engine, *picture, [](ImageEngine& e) { SphereMap(e, 50, 100, 0, 0, kGreyRim); });
    // The test relies on red rising with x in the coordinate picture. Sampling nearer the middle
    // lowers red right of centre at x = 16 and raises it left of centre at x = 8.
    EXPECT_LT(globe.red(16, 12), flat.red(16, 12));
    EXPECT_GT(globe.red(8, 12), flat.red(8, 12));
}

TEST(SphereMapTest, IlluminanceLightsTheUpperLeft) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture lit = renderObject(engine, *grey, [](ImageEngine& e) { SphereMap(e, 50, 50, 100, 0, kGreyRim); });
    // On flat grey, the point (16, 16) up and left of the centre (20, 20) must sum over 100 more
    // than its mirror (24, 24).
    EXPECT_GT(lit.sum(16, 16), lit.sum(24, 24) + 100);
}

TEST(SphereMapTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { SphereMap(e, 100, 50, 80, 80, 0x1756432); });
    // Zero, negative and above-100 arguments and a colour of -1 must still run.
    expectSoundRuns([](ImageEngine& e) { SphereMap(e, 0, -10, 200, 200, -1); });
}

}  // namespace
}  // namespace kestrova
