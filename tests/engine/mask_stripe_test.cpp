/*
 * Checks the stripe mask. Rows fall into bands as tall as the interval; odd-numbered bands are
 * mirrored left to right and the rest copied, so the same call twice restores the picture.
 */
#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskStripe.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(MaskStripe, BandsOfEightRowsAlternateBetweenCopiedAndReversed) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(5, 25);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskStripe(e, 8); });
    ASSERT_EQ(out.size(), 125u);
    for (int32_t y = 0; y < 25; ++y) {
        // With interval 8 on 25 rows, rows 0-7 are copied, 8-15 reversed and 16-23 copied, and row
        // 24 starts a reversed band.
        const bool reversed = (y >= 8 && y < 16) || y >= 24;
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(originOf(out[size_t(y * 5 + x)]), std::make_pair(reversed ? 4 - x : x, y)) << x << "," << y;
    }
}

TEST(MaskStripe, IntervalZeroLeavesThePicture) {
    ImageEngine engine;
    const DibPtr input = variedPicture(9, 7);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MaskStripe(e, 0); }), pixelsOf(*input));
}

TEST(MaskStripe, TwiceGivesThePictureBack) {
    // The negative interval -2 must also be its own inverse.
    for (int32_t interval : {1, 3, -2})
        expectUnmaskRestores(13, 11, [=](ImageEngine& e) { MaskStripe(e, interval); },
                             [=](ImageEngine& e) { MaskStripe(e, interval); });
}

TEST(MaskStripe, SameOnOneThreadAndThree) {
    expectSameOnThreads([](ImageEngine& e) { MaskStripe(e, 3); });
}

}  // namespace
}  // namespace kestrova
