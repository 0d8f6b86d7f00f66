/*
 * Tests BlockDct by running it on small pictures through runRecorded and comparing the returned
 * pixel words with expected ones. The cases cover an exact round trip at removal 0, including
 * blocks cut off at the edges, and quantisation of flat, striped and cut-off blocks. They also
 * check the coefficient view, that alpha is kept, and that output is identical on one and three
 * threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/frequency/BlockDct.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pictureOf;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Equal red, green and blue, so every colour channel carries the same level v.
uint32_t grey(int32_t v) { return opaque(v, v, v); }

DibPtr filled(int32_t width, int32_t height, const std::function<uint32_t(int32_t, int32_t)>& at) {
    // kDibNoFill leaves the pixels unset, so the loop below must write every one through at().
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = at(x, y);
    return dib;
}

class BlockDctTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // show defaults to 0, which returns the coded picture rather than the coefficient view; the
    // lambda copies removal and show.
    std::vector<uint32_t> coded(const Dib& input, int32_t removal, int32_t show = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) { BlockDct(e, removal, show); });
    }
};

TEST_F(BlockDctTest, RemovalZeroGivesThePictureBackThroughTheTransform) {
    // 11 x 9: blocks cut off at the right and bottom edges come back too.
    const DibPtr varied = variedPicture(11, 9);
    EXPECT_EQ(coded(*varied, 0), pixelsOf(*varied));
}

TEST_F(BlockDctTest, QuantisesTheCoefficientsByTheTableTimesHalfTheRemoval) {
    struct Case {
        DibPtr input;
        int32_t removal;
        uint32_t expected;  // every pixel
        const char* fault;
    } cases[] = {
        {filled(8, 8, [](int32_t, int32_t) { return grey(90); }), 20,
         grey(88), "flat 90: DC 8 x (90 - 128) = -304, step 16 x 20 / 2, -1.9 rounds to -2, back to 128 - 40"},
        {filled(8, 8, [](int32_t, int32_t) { return grey(90); }), 2,
         grey(90), "the table's own step 16: -304 / 16 = -19 exactly, nothing lost"},
        {filled(8, 8, [](int32_t x, int32_t) { return grey(x % 2 ? 136 : 120); }), 20,
         grey(128), "fine stripes of +-8 lie below every step of the high frequencies and vanish"},
        {filled(5, 3, [](int32_t, int32_t) { return grey(90); }), 20,
         grey(88), "a block cut off by the edge is filled out with the edge pixels, so it stays flat"},
    };
    for (const Case& c : cases) {
        // One expected word per pixel, so the 5 x 3 case compares 15 pixels, all equal to the
        // case's value.
        const std::vector<uint32_t> expected(size_t(c.input->pixelCount()), c.expected);
        EXPECT_EQ(coded(*c.input, c.removal), expected) << c.fault;
    }
}

TEST_F(BlockDctTest, ShowsEachBlocksCoefficientsWithTheMeanTopLeft) {
    // Flat 90 at removal 20 keeps only the mean, -2 x 160: grey 255 * log(321) / log(2041) = 193.
    const DibPtr flat = filled(8, 8, [](int32_t, int32_t) { return grey(90); });
    // Only the mean survives, so the other 63 coefficients show as black.
    std::vector<uint32_t> expected(64, grey(0));
    expected[0] = grey(193);
    EXPECT_EQ(coded(*flat, 20, 1), expected);
}

TEST_F(BlockDctTest, KeepsAlphaAndGivesTheSameBytesOnOneAndThreeThreads) {
    // Grey 128 is the level the DC is measured from (90 - 128 above), so the colour comes back
    // unchanged and only alpha is under test.
    const DibPtr input = pictureOf(2, 1, {0x40808080u, 0x80808080u});
    EXPECT_EQ(coded(*input, 50), (std::vector<uint32_t>{0x40808080u, 0x80808080u}));
    const DibPtr varied = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { BlockDct(e, 20, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Guards against both runs simply returning the input.
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
