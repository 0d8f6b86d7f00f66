#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskLatticeGlass.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(MaskLatticeGlass, EachOffsetMovesByItsOwnNumberOfCells) {
    struct Case {
        int32_t size;
        std::vector<int32_t> xs;
    };
    // Cells of 3 on a row of 7: offset 0 (x 0, 3, 6) moves one cell back,
    // offset 1 (x 1, 4) stays, offset 2 (x 2, 5) moves one cell on, wrapping
    // among the cells that hold the offset.
    for (const Case& c : {Case{1, {6, 1, 5, 0, 4, 2, 3}}, Case{-1, {3, 1, 5, 6, 4, 2, 0}}, Case{0, {0, 1, 2, 3, 4, 5, 6}}}) {
        ImageEngine engine;
        const DibPtr input = coordinatePicture(7, 1);
        EXPECT_EQ(originXs(runRecorded(engine, *input, [&](ImageEngine& e) { MaskLatticeGlass(e, c.size); })), c.xs)
            << c.size;
    }
}

TEST(MaskLatticeGlass, ColumnsMoveLikeRows) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(1, 7);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskLatticeGlass(e, 1); });
    ASSERT_EQ(out.size(), 7u);
    const int32_t ys[] = {6, 1, 5, 0, 4, 2, 3};
    for (int32_t y = 0; y < 7; ++y) EXPECT_EQ(originOf(out[size_t(y)]), std::make_pair(0, ys[y])) << y;
}

TEST(MaskLatticeGlass, TheNegatedSizeGivesThePictureBack) {
    for (int32_t size : {1, 2, 5, -3, 11})
        expectUnmaskRestores(31, 23, [=](ImageEngine& e) { MaskLatticeGlass(e, size); },
                             [=](ImageEngine& e) { MaskLatticeGlass(e, -size); });
}

TEST(MaskLatticeGlass, SameOnOneThreadAndThree) {
    expectSameOnThreads([](ImageEngine& e) { MaskLatticeGlass(e, 3); });
}

}  // namespace
}  // namespace kestrova
