/*
 * Tests MaskWin, which reorders each row in complete groups of 16 pixels through the
 * kWinPermutation table and copies a trailing short group unchanged. With invert 1 it also inverts
 * the colour of the reordered pixels. Since the table pairs positions, one call undoes the other.
 */
#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskWin.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

// No entry maps to itself and each entry maps back, so the 16 positions form 8 swapped pairs.
TEST(MaskWin, ThePermutationIsEightSwaps) {
    for (int32_t p = 0; p < 16; ++p) {
        EXPECT_NE(kWinPermutation[size_t(p)], p) << p;
        EXPECT_EQ(kWinPermutation[size_t(kWinPermutation[size_t(p)])], p) << p;
    }
}

TEST(MaskWin, ARowOfTwentyRearrangesSixteenAndCopiesFour) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(20, 2);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskWin(e, 0); });
    ASSERT_EQ(out.size(), 40u);
    // Position 0 holds pixel 9 and position 9 holds pixel 0. Positions 16..19 are a short group
    // and keep their own pixels. Both rows are reordered alike.
    const std::vector<int32_t> row{9, 12, 15, 10, 13, 8, 11, 14, 5, 0, 3, 6, 1, 4, 7, 2, 16, 17, 18, 19};
    const std::vector<int32_t> xs = originXs(out);
    EXPECT_EQ(std::vector<int32_t>(xs.begin(), xs.begin() + 20), row);
    EXPECT_EQ(std::vector<int32_t>(xs.begin() + 20, xs.end()), row);
}

TEST(MaskWin, InvertInvertsTheRearrangedPixelsOnly) {
    ImageEngine engine;
    const DibPtr input = pictureOf(17, 1, {});
    // Pixel x gets 10 + x in its first channel, so each output shows which pixel it came from.
    for (int32_t x = 0; x < 17; ++x) input->row(0)[x] = opaque(10 + x, 100, 200);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MaskWin(e, 1); });
    ASSERT_EQ(out.size(), 17u);
    // Pixel 9 has 10 + 9 = 19, and all three channels are inverted: 255 - 100 = 155 and 255 - 200
    // = 55.
    EXPECT_EQ(out[0], opaque(255 - 19, 155, 55));   // from position 9
    EXPECT_EQ(out[15], opaque(255 - 12, 155, 55));  // from position 2
    // Pixel 16 is a group of one, so it keeps 10 + 16 = 26 and is not inverted.
    EXPECT_EQ(out[16], opaque(26, 100, 200));        // the incomplete group
}

// The same call serves as its own undo. 37 = 2·16 + 5 leaves a short group in every row.
TEST(MaskWin, TwiceGivesThePictureBack) {
    for (int32_t invert : {0, 1})
        expectUnmaskRestores(37, 19, [=](ImageEngine& e) { MaskWin(e, invert); },
                             [=](ImageEngine& e) { MaskWin(e, invert); });
}

// Invert on, compared between one thread and three.
TEST(MaskWin, SameOnOneThreadAndThree) {
    expectSameOnThreads([](ImageEngine& e) { MaskWin(e, 1); });
}

}  // namespace
}  // namespace kestrova
