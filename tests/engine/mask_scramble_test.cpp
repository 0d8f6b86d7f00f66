/*
 * Checks the scramble mask. ScrambleShift turns a size, a line length and a random draw into a
 * rotation. MaskScramble rotates each row by such a shift, and the negated size undoes it.
 */
#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskScramble.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(MaskScramble, ShiftFromTheDraw) {
    struct Case {
        int32_t size, length;
        uint32_t draw;
        int64_t shift;
    };
    // 5000 % 7077 / 1011 = 4; 5000 % 21231 / 1011 = 4 with the size limited
    // to 10; 7076 % 7077 / 1011 = 6 (the most); 1010 / 1011 = 0 (the least).
    for (const Case& c : {Case{3, 20, 5000, 1}, Case{-3, 20, 5000, -1}, Case{50, 20, 5000, -6}, Case{-50, 20, 5000, 6},
                          Case{3, 20, 7076, 3}, Case{3, 20, 1010, -3}, Case{0, 20, 5000, 0}, Case{1, 1, 5000, 0}})
        EXPECT_EQ(ScrambleShift(c.size, c.length, c.draw), c.shift) << c.size << " " << c.length << " " << c.draw;
}

TEST(MaskScramble, SizeZeroLeavesEveryLine) {
    ImageEngine engine;
    const DibPtr input = variedPicture(11, 9);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MaskScramble(e, 0); }), pixelsOf(*input));
}

TEST(MaskScramble, EveryRowIsARotationOfItself) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(7, 5);
    const std::vector<int32_t> xs =
        originXs(runRecorded(engine, *input, [](ImageEngine& e) { MaskScramble(e, 2); }));
    ASSERT_EQ(xs.size(), 35u);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 1; x < 7; ++x) EXPECT_EQ(xs[size_t(y * 7 + x)], (xs[size_t(y * 7)] + x) % 7) << x << "," << y;
}

TEST(MaskScramble, TheNegatedSizeGivesThePictureBack) {
    // Each size, including 100, which is wider than the row, must be undone by its negation.
    for (int32_t size : {1, 5, 100, -4})
        expectUnmaskRestores(23, 17, [=](ImageEngine& e) { MaskScramble(e, size); },
                             [=](ImageEngine& e) { MaskScramble(e, -size); });
}

TEST(MaskScramble, SameOnOneThreadAndThree) {
    expectSameOnThreads([](ImageEngine& e) { MaskScramble(e, 9); });
}

}  // namespace
}  // namespace kestrova
