/*
 * Tests the adaptive mosaic three ways. A table of tiny pictures goes straight through
 * AdaptiveMosaicPicture and checks, word for word, how cells split where the guide has detail, the
 * triangle and fan cuts, and the darkened grout joints. An engine run checks that a kept copy A is
 * used as the guide. Runs on one and three threads must give the same bytes for every shape.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/mosaic/AdaptiveMosaic.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Turns each word into a record with setPixelWord, keeping the order, so a table's row-after-row
// words become the input for width × height records.
std::vector<PixelRecord> recordsOf(const std::vector<uint32_t>& words) {
    std::vector<PixelRecord> records(words.size());
    for (size_t i = 0; i < words.size(); ++i) setPixelWord(records[i], words[i]);
    return records;
}

// The values passed as the shape argument of both AdaptiveMosaicPicture and AdaptiveMosaic.
constexpr int32_t kRectangleAndTriangle = 0, kRectangle = 1, kTriangle = 2, kFan = 3;

// One table row: the picture's width and height, then size, minimum, shape, threshold and grout
// passed through unchanged, with the input and expected words both row after row.
struct Case {
    const char* name;  // and the fault it catches
    int32_t width, height, size, minimum, shape, threshold, grout;
    std::vector<uint32_t> picture;
    std::vector<uint8_t> guide;  // empty: flat
    std::vector<uint32_t> expected;
};

TEST(AdaptiveMosaic, TilesShrinkWhereTheGuideHasDetailAndTakeTheirShape) {
    const uint32_t r = opaque(200, 0, 0), b = opaque(0, 0, 200), g = opaque(0, 160, 0), k = opaque(0, 0, 0);
    const uint32_t w = opaque(250, 250, 250);
    const uint32_t dw = opaque(125, 125, 125), dg = opaque(0, 80, 0);  // w and g at 50 %
    // A guide with one dark pixel at the top left.
    std::vector<uint8_t> dot(16, 255);
    // The single 0 among 255s gives the whole 4 × 4 cell a guide span of 255, above threshold 100,
    // so it splits. Only the top-left quadrant still holds the dot, so only it splits again, down
    // to single pixels. A calm quadrant such as w, w, w, k becomes (750 + 0) / 4 = 187.
    dot[0] = 0;
    const Case cases[] = {
        {"a flat guide leaves one tile of the truncated mean: (200 * 3 + 0) / 4 = 150, not rounded",
         2, 2, 4, 1, kRectangle, 100, 0,
         {r, r, r, opaque(0, 1, 3)},
         {},
         std::vector<uint32_t>(4, opaque(150, 0, 0))},
        {"a busy cell splits into quadrants down to the minimum; calm quadrants stay whole",
         4, 4, 4, 1, kRectangle, 100, 0,
         {r, b, w, w,  g, k, w, k,  w, w, r, r,  w, w, r, b},
         dot,
         {r, b, opaque(187, 187, 187), opaque(187, 187, 187),
          g, k, opaque(187, 187, 187), opaque(187, 187, 187),
          w, w, opaque(150, 0, 50), opaque(150, 0, 50),
          w, w, opaque(150, 0, 50), opaque(150, 0, 50)}},
        {"the guide's span must pass the threshold, not reach it",
         2, 2, 2, 1, kRectangle, 255, 0,
         {r, b, g, k},
         {0, 255, 255, 255},
         std::vector<uint32_t>(4, opaque(50, 40, 50))},
        {"a triangle cut takes the \\ diagonal that fits (the upper right triangle, x > y)",
         3, 3, 3, 1, kTriangle, 0, 0,
         {b, r, r,  b, b, r,  b, b, b},
         {},
         {b, r, r,  b, b, r,  b, b, b}},
        {"a triangle cut takes the / diagonal that fits (x + y >= 3 in a 3 x 3 cell)",
         3, 3, 3, 1, kTriangle, 0, 0,
         {k, k, k,  k, k, g,  k, g, g},
         {},
         {k, k, k,  k, k, g,  k, g, g}},
        // From the bottom right corner the disc of radius 3 (to the pixels'
        // centres) leaves out only the far corner pixel: 2.5^2 + 2.5^2 > 9.
        {"a fan takes the corner whose quarter disc fits: bottom right, radius 3",
         3, 3, 3, 1, kFan, 0, 0,
         {b, r, r,  r, r, r,  r, r, r},
         {},
         {b, r, r,  r, r, r,  r, r, r}},
        {"rectangles and triangles: only the busy cell is cut, and it stops at twice the minimum",
         4, 4, 4, 1, kRectangleAndTriangle, 100, 0,
         {b, r, w, w,  b, b, w, w,  w, w, k, k,  w, w, k, k},
         dot,
         {b, r, w, w,  b, b, w, w,  w, w, k, k,  w, w, k, k}},
        {"joints darken the last pixel of a tile towards its right and lower neighbours by the grout percent",
         4, 4, 2, 1, kRectangle, 0, 50,
         {w, w, g, g,  w, w, g, g,  g, g, w, w,  g, g, w, w},
         {},
         {w, dw, g, g,  dw, dw, dg, dg,  g, dg, w, w,  g, dg, w, w}},
    };
    for (const Case& c : cases) {
        // An empty guide becomes a constant 128, so every cell's guide span is 0 and no cell
        // splits because of the guide.
        const std::vector<uint8_t> guide = c.guide.empty() ? std::vector<uint8_t>(c.picture.size(), 128) : c.guide;
        const WordPicture result = AdaptiveMosaicPicture(recordsOf(c.picture), guide, c.width, c.height, c.size,
                                                         c.minimum, c.shape, c.threshold, c.grout);
        // The row's name is streamed on failure, so a mismatch points to the case it belongs to.
        EXPECT_EQ(result.words, c.expected) << c.name;
    }
}

TEST(AdaptiveMosaic, TheGuideIsCopyAWhenKept) {
    // A flat white copy A keeps every cell whole: the mosaic is the level
    // mosaic's blocks; without it the varied picture guides itself and its
    // cells split.
    const DibPtr input = variedPicture(13, 9);
    ImageEngine engine;
    const std::vector<uint32_t> blocks =
        runRecorded(engine, *input, [](ImageEngine& e) { LevelMosaic(e, 4, 0, 0); });
    const std::vector<uint32_t> guided = runRecorded(engine, *input, [](ImageEngine& e) {
        KeepCopyA(e);
        // The threshold at 0 turns every pixel white, and kSaveToCopyA stores that flat picture as
        // copy A. The kOperandSource step then brings the source colours back before the mosaic is
        // drawn.
        ApplyColourOp(e, kThreshold, 0, 0);  // every luma >= 0: white
        ApplyColourOp(e, kSaveToCopyA, 100, 0);
        ApplyColourOp(e, kNormal | kOperandSource, 0, 0);
        AdaptiveMosaic(e, 4, 1, kRectangle, 10, 0);
    });
    EXPECT_EQ(guided, blocks);
    const std::vector<uint32_t> itself =
        runRecorded(engine, *input, [](ImageEngine& e) { AdaptiveMosaic(e, 4, 1, kRectangle, 10, 0); });
    // With no kept copy, the varied picture's own detail passes threshold 10 in some cell, so at
    // least one cell splits and the result differs from the plain blocks.
    EXPECT_NE(itself, blocks);
}

TEST(AdaptiveMosaic, OneThreadAndThreeGiveTheSameBytes) {
    const DibPtr input = variedPicture(97, 61);
    ImageEngine engine;
    // Every shape runs with size 16, minimum 2, threshold 120 and grout 30 on a 97 × 61 picture.
    // The 16-pixel cells divide neither side, so partial cells at the edges are covered too.
    for (int32_t shape : {kRectangleAndTriangle, kRectangle, kTriangle, kFan}) {
        const testing::ThreadedRuns runs = runOnOneAndThreeThreads(
            engine, *input, [=](ImageEngine& e) { AdaptiveMosaic(e, 16, 2, shape, 120, 30); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << "shape " << shape;
        EXPECT_FALSE(runs.oneThread.empty());
    }
}

}  // namespace
}  // namespace kestrova
