/*
 * Checks the square-mirror tiling primitive on a 48-by-48 varied picture. With a size of 12 it
 * expects flat tile interiors, darker seams and mostly distinct tile colours, and it then runs
 * extreme sizes through expectSoundRuns.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/primitives/object/SquareMirror.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(SquareMirrorTest, EachTileShowsOneColourBetweenDarkSeams) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(48, 48);
    const ObjectPicture tiles = renderObject(engine, *picture, [](ImageEngine& e) { SquareMirror(e, 12); });
    // Inside a tile, away from its bevels, every pixel is alike.
    EXPECT_EQ(tiles.at(15, 15), tiles.at(19, 17));
    EXPECT_EQ(tiles.at(15, 15), tiles.at(17, 19));
    // x = 12 is the border between the first and second 12-pixel tiles, so its sum must fall below
    // an interior point.
    EXPECT_LT(tiles.sum(12, 17), tiles.sum(17, 17)) << "the seam";
    std::set<uint32_t> colours;
    for (int32_t ty = 0; ty < 4; ++ty)
        for (int32_t tx = 0; tx < 4; ++tx) colours.insert(tiles.at(tx * 12 + 6, ty * 12 + 6));
    // At least 12 distinct colours are required, which lets a few tiles happen to match.
    EXPECT_GE(colours.size(), 12u);
}

TEST(SquareMirrorTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { SquareMirror(e, 32); });
    // A size of 0 and a size far larger than the picture must not fail.
    expectSoundRuns([](ImageEngine& e) { SquareMirror(e, 0); });
    expectSoundRuns([](ImageEngine& e) { SquareMirror(e, 1000); });
}

}  // namespace
}  // namespace kestrova
