/*
 * Tests MaskTiling, which reorders pixels within each row and column by a division per axis. A
 * third argument of 1 gives the opposite reordering. Each run sends a coordinate picture through
 * the engine and reads back which source coordinate sits at each output position. The tests cover
 * one-row orders for many divisions, a picture where each axis follows its own division, round
 * trips through both directions, and equal output on one and three threads.
 */
#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskTiling.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

// Each case lists the source x found at positions 0..width-1 of a one-row picture. On width 6,
// divisions 0, 6, 9 and -9 keep the row in order, and -2 gives the same order as 3. The inverse-1
// row for width 7 is the inverse permutation of the inverse-0 row: source 2 lands at position 6
// there, so position 2 of the inverse holds 6.
TEST(MaskTiling, PositionsTakeTheirPixelsFromTheDealtOrder) {
    struct Case {
        int32_t width, division, inverse;
        std::vector<int32_t> xs;
    };
    // Width 6, stride 3: f = 2, visit order 0 2 4 1 3 5; three copies of
    // every third pixel. Width 7, stride 3: f = 3, visit order 0 3 6 1 4 2 5.
    const Case cases[] = {
        {6, 3, 0, {0, 3, 1, 4, 2, 5}},  {7, 3, 0, {0, 3, 5, 1, 4, 6, 2}}, {7, 3, 1, {0, 3, 6, 1, 4, 2, 5}},
        {6, -2, 0, {0, 3, 1, 4, 2, 5}}, {6, 0, 0, {0, 1, 2, 3, 4, 5}},    {6, 9, 0, {0, 1, 2, 3, 4, 5}},
        {6, -9, 0, {0, 1, 2, 3, 4, 5}}, {6, 6, 0, {0, 1, 2, 3, 4, 5}},    {6, 2, 0, {0, 2, 4, 1, 3, 5}},
    };
    // Each case gets a new engine and picture, and the streamed message names the case that
    // failed.
    for (const Case& c : cases) {
        ImageEngine engine;
        const DibPtr input = coordinatePicture(c.width, 1);
        EXPECT_EQ(originXs(runRecorded(engine, *input,
                                       [&](ImageEngine& e) { MaskTiling(e, c.division, 1, c.inverse); })),
                  c.xs)
            << c.width << " " << c.division << " " << c.inverse;
    }
}

// With division 3 across and 2 down, output (x, y) holds source (xs[x], ys[y]), so each axis is
// reordered on its own.
TEST(MaskTiling, ColumnsFollowTheVerticalDivision) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(6, 4);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskTiling(e, 3, 2, 0); });
    ASSERT_EQ(out.size(), 24u);
    const int32_t xs[] = {0, 3, 1, 4, 2, 5}, ys[] = {0, 2, 1, 3};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(originOf(out[size_t(y * 6 + x)]), std::make_pair(xs[x], ys[y])) << x << "," << y;
}

// The pairs include a negative division on either axis, and 29 x 19 is a multiple of neither.
TEST(MaskTiling, TheInverseGivesThePictureBack) {
    for (const auto& [a, b] : {std::pair{3, 4}, std::pair{-5, 2}, std::pair{7, -3}})
        expectUnmaskRestores(29, 19, [=](ImageEngine& e) { MaskTiling(e, a, b, 0); },
                             [=](ImageEngine& e) { MaskTiling(e, a, b, 1); });
}

// Divisions 4 and 3 on both axes, compared between one thread and three.
TEST(MaskTiling, SameOnOneThreadAndThree) {
    expectSameOnThreads([](ImageEngine& e) { MaskTiling(e, 4, 3, 0); });
}

}  // namespace
}  // namespace kestrova
