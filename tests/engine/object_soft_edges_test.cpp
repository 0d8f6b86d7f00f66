// The rendered objects hold premultiplied colours on their soft rims and
// translucent parts: every pixel they cover even partly has no colour byte
// above its alpha.

#include <gtest/gtest.h>

#include <functional>

#include "engine/primitives/object/BallRender.h"
#include "engine/primitives/object/CompactDisc.h"
#include "engine/primitives/object/CrystalBall.h"
#include "engine/primitives/object/Jewelry.h"
#include "tests/engine/ObjectFixture.h"
#include "tests/engine/PremultipliedWords.h"

namespace kestrova {
namespace {

using namespace testing;

constexpr int32_t kMattCutOut = int32_t(0xa0000000u);

TEST(ObjectSoftEdges, CoveredPixelsHoldColoursPremultiplied) {
    struct Case {
        const char* object;
        std::function<void(ImageEngine&)> record;
    };
    const Case cases[] = {
        {"matt ball", [](ImageEngine& e) { BallRender(e, 50, 100, kMattCutOut); }},
        {"crystal ball", [](ImageEngine& e) { CrystalBall(e, 100, 0, 0); }},
        {"compact disc", [](ImageEngine& e) { CompactDisc(e, 100, 30, -1); }},
        {"jewel", [](ImageEngine& e) { Jewelry(e, 100); }},
    };
    ImageEngine engine;
    const DibPtr picture = variedPicture(41, 37);
    for (const Case& c : cases) {
        const ObjectPicture out = renderObject(engine, *picture, c.record);
        int32_t straight = 0;
        for (uint32_t word : out.pixels) straight += word >> 24 != 0 && !premultipliedWord(word) ? 1 : 0;
        EXPECT_EQ(straight, 0) << c.object;
    }
}

// A plain ball of grey 192 on 41 x 41: its top rim pixel is half covered,
// so it holds 192 x 128 / 255 = 96 (rounded to nearest), not 192 above its
// alpha; the clear pixel above the cut-out ball is clear black.
TEST(ObjectSoftEdges, HalfCoveredRimHoldsHalfTheColour) {
    ImageEngine engine;
    const ObjectPicture ball = renderObject(engine, *flatPicture(41, 41, 0xFFC0C0C0u),
                                            [](ImageEngine& e) { BallRender(e, 50, 0, kMattCutOut); });
    EXPECT_EQ(ball.at(20, 10), greyAtAlpha(128, 96));
    EXPECT_EQ(ball.at(20, 9), 0u);
    EXPECT_EQ(ball.at(20, 11), greyAtAlpha(255, 192));
}

}  // namespace
}  // namespace kestrova
