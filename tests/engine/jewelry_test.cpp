/*
 * Checks the Jewelry object on rendered pictures. A flat grey input must give an opaque centre and
 * a clear corner, with the facets round a ring lit differently. A varied input must show changed
 * colours in the crown, and sizes 0, 100 and 1000 must all pass expectSoundRuns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/primitives/object/Jewelry.h"
#include "tests/engine/ObjectFixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(JewelryTest, TheGemIsCutOutAndItsFacetsLightDifferently) {
    ImageEngine engine;
    const DibPtr grey = flatPicture(61, 61, 0xFF808080u);
    const ObjectPicture gem = renderObject(engine, *grey, [](ImageEngine& e) { Jewelry(e, 100); });
    EXPECT_EQ(gem.alpha(30, 30), 255);
    EXPECT_EQ(gem.alpha(0, 0), 0);
    std::set<int32_t> crown;
    for (int32_t k = 0; k < 16; ++k) {
        // Sixteen angles, each in the middle of a sixteenth of a turn, are sampled at radius 21
        // about (30, 30); at least six distinct sums are required.
        const double a = (k + 0.5) * 3.14159265358979 / 8;
        crown.insert(gem.sum(30 + int32_t(21 * std::cos(a)), 30 + int32_t(21 * std::sin(a))));
    }
    EXPECT_GE(crown.size(), 6u) << "facets tilted each their own way";
}

TEST(JewelryTest, TheCrownReflectsThePictureMirrored) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(61, 61);
    const ObjectPicture gem = renderObject(engine, *picture, [](ImageEngine& e) { Jewelry(e, 100); });
    int32_t moved = 0;
    // This counts pixels of row 33, columns 45 to 51, whose colour with alpha dropped differs from
    // the input; more than four of the seven must differ.
    for (int32_t x = 45; x < 52; ++x) moved += (gem.at(x, 33) & 0xFFFFFFu) != (picture->row(33)[x] & 0xFFFFFFu);
    EXPECT_GT(moved, 4);
}

TEST(JewelryTest, RunsAlikeOnAnyThreadCountAndAtExtremeSizes) {
    expectSoundRuns([](ImageEngine& e) { Jewelry(e, 100); });
    expectSoundRuns([](ImageEngine& e) { Jewelry(e, 0); });
    expectSoundRuns([](ImageEngine& e) { Jewelry(e, 1000); });
}

}  // namespace
}  // namespace kestrova
