/*
 * Renders a planet on flat grey pictures and checks its lighting, its coverage and the
 * atmosphere's glow through ObjectPicture's per-pixel sums, channels and alpha.
 */
#include <gtest/gtest.h>

#include "engine/primitives/object/Planet.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(PlanetTest, TheDaySideFacesTheSunAndTheNightSideKeepsLittleLight) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(41, 41, 0xFF808080u);
    const ObjectPicture planet = renderObject(engine, *grey, [](ImageEngine& e) { Planet(e, 50, 0, -1, 0, 0); });
    // On the 41 x 41 picture, (17, 17) lies up and left of the middle on the lit side. (25, 25)
    // mirrors it on the dark side, still inside the disc, while (0, 0) lies outside the disc.
    EXPECT_GT(planet.sum(17, 17), 200);
    EXPECT_EQ(planet.sum(25, 25), 0) << "illuminance 0: a black night side";
    EXPECT_EQ(planet.alpha(25, 25), 255);
    EXPECT_EQ(planet.alpha(0, 0), 0);
    // Turned half round, the sun lights the lower right.
    const ObjectPicture turned = renderObject(engine, *grey, [](ImageEngine& e) { Planet(e, 50, 0, -1, 180, 0); });
    EXPECT_GT(turned.sum(23, 23), turned.sum(17, 17));
}

TEST(PlanetTest, TheAtmosphereGlowsJustBeyondTheRim) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(61, 61, 0xFF808080u);
    const ObjectPicture bare = renderObject(engine, *grey, [](ImageEngine& e) { Planet(e, 50, 50, -1, 0, 0); });
    const ObjectPicture air = renderObject(engine, *grey, [](ImageEngine& e) { Planet(e, 50, 50, -1, 0, 100); });
    // On the 61 x 61 picture, (30, 14) sits just outside the disc's top edge: it is clear without
    // an atmosphere and tinted with one. (30, 5), farther out, stays clear even with the
    // atmosphere.
    EXPECT_EQ(bare.alpha(30, 14), 0);
    EXPECT_GT(air.alpha(30, 14), 0);
    EXPECT_GT(air.blue(30, 14), air.red(30, 14)) << "sky blue";
    EXPECT_EQ(air.alpha(30, 5), 0);
}

TEST(PlanetTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { Planet(e, 50, 50, -1, 0, 100); });
    expectSoundRuns([](ImageEngine& e) { Planet(e, 0, -50, 900, -720, 500); });
}

}  // namespace
}  // namespace kestrova
