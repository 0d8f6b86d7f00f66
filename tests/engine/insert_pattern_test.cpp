// The inserted cell pattern: cells only where the picture is transparent,
// clear (alpha 0) in the given colour or a piece of the picture, opaque
// black ground elsewhere; the grid, the sides and the frequency; the same
// bytes on one thread and three.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/colour/ColourOp.h"
#include "engine/primitives/pattern/InsertPattern.h"
#include "engine/stages/PostStages.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

// The left clearColumns (half unless given) transparent (alpha 0, colour
// kept), the rest opaque.
DibPtr halfClear(int32_t width, int32_t height, int32_t clearColumns = -1) {
    if (clearColumns < 0) clearColumns = width / 2;
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t word = opaque((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, 90);
            dib->row(y)[x] = x < clearColumns ? word & 0xFFFFFFu : word;
        }
    return dib;
}

std::vector<uint32_t> pattern(const Dib& picture, int32_t colour, int32_t smallest, int32_t largest,
                              int32_t frequency) {
    ImageEngine engine;
    return runRecorded(engine, picture, [=](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 7);
        InsertPattern(e, colour, smallest, largest, frequency);
    });
}

// Cells of side 3 on a grid of 4 everywhere (any frequency from 100): in the clear half the cell
// pixels (x % 4 and y % 4 in 0..2) are the colour with alpha 0 and the
// grout lines opaque black; the opaque half is all opaque black.
TEST(InsertPattern, FullFrequencyLaysEveryCellOfTheClearAreas) {
    const DibPtr picture = halfClear(16, 8);
    const std::vector<uint32_t> out = pattern(*picture, 0x40c0ff, 4, 4, 1000);
    ASSERT_EQ(out.size(), 128u);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const bool cell = x < 8 && x % 4 < 3 && y % 4 < 3;
            EXPECT_EQ(out[size_t(y * 16 + x)], cell ? 0x0040c0ffu : 0xFF000000u) << x << "," << y;
        }
}

TEST(InsertPattern, NoFrequencyOrNoClearAreaLeavesOpaqueBlack) {
    const std::vector<uint32_t> black(20 * 10, 0xFF000000u);
    EXPECT_EQ(pattern(*halfClear(20, 10), 0xffffff, 2, 5, 0), black);
    DibPtr solid = createDib32(20, 10, kDibNoFill);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x) solid->row(y)[x] = opaque(200, 100, 50);
    EXPECT_EQ(pattern(*solid, -1, 2, 5, 1000), black);
}

// With the picture's colours every cell pixel is a colour of the opaque
// three quarters (a piece cut from an opaque place), clear, and the cells'
// sides lie between the smallest and the step less one.
TEST(InsertPattern, PictureCellsArePiecesOfThePicture) {
    const DibPtr picture = halfClear(128, 32, 32);
    const std::vector<uint32_t> out = pattern(*picture, -1, 3, 8, 100);
    std::vector<uint32_t> colours;
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 32; x < 128; ++x) colours.push_back(picture->row(y)[x] & 0xFFFFFFu);
    int32_t laid = 0;
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 128; ++x) {
            const uint32_t word = out[size_t(y * 128 + x)];
            if (word == 0xFF000000u) continue;
            ++laid;
            ASSERT_LT(x, 32);
            ASSERT_EQ(word >> 24, 0u);
            ASSERT_NE(std::find(colours.begin(), colours.end(), word), colours.end()) << x << "," << y;
        }
    // Sixteen places in the clear half, each cell at least 3 x 3, at most 7 x 7.
    EXPECT_GE(laid, 16 * 9);
    EXPECT_LE(laid, 16 * 49);
    // Each place's first column and row of ground: at most 7 of 8 are laid.
    for (int32_t y = 0; y < 32; y += 8)
        for (int32_t x = 0; x < 32; x += 8) {
            int32_t row = 0;
            for (int32_t k = 0; k < 8; ++k) row += out[size_t((y + 4) * 128 + x + k)] != 0xFF000000u;
            EXPECT_GE(row, 3);
            EXPECT_LE(row, 7);
        }
}

// Tagging with operator 0 measures how clear a pixel is: after the source's
// colours are put back at dose 0, exactly the clear cells carry the stroke
// candidates' blue bit 0.
TEST(InsertPattern, ClearCellsAreTaggedAsStrokeCandidates) {
    ImageEngine engine;
    const std::vector<uint32_t> out = runRecorded(engine, *halfClear(16, 8), [](ImageEngine& e) {
        UseAlpha(e);
        InsertPattern(e, 0xffffff, 4, 4, 100);
        ApplyColourOp(e, OpWord{0x40000001}, 0, 0);
        SetTagging(e, 2816, 1, 100);
        RunPostStages(e, 0);
    });
    ASSERT_EQ(out.size(), 128u);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const bool cell = x < 8 && x % 4 < 3 && y % 4 < 3;
            EXPECT_EQ(out[size_t(y * 16 + x)] & 1u, cell ? 1u : 0u) << x << "," << y;
        }
}

TEST(InsertPattern, SameBytesOnOneThreadAndThree) {
    ImageEngine engine;
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *halfClear(97, 61), [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 5);
        InsertPattern(e, -1, 10, 20, 40);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
