/*
 * Tests MosaicEdges, which draws lines where neighbouring cells of a given size differ in colour
 * by more than a tolerance. Pictures are built from letter maps, so every pixel's grey is known.
 * The expected result is the input with chosen pixels set to the line colour. Each case records
 * one step on the fixture's engine through runRecorded. Later cases check the byte order of the
 * line colour, that alpha survives a LevelMosaic before the edges, and that results agree across
 * thread counts and between row-first and column-first runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Opaque black: the line drawn when the colour argument is -1, which edges() passes by default.
constexpr uint32_t kLine = 0xFF000000;

// A picture of one colour per pixel from a map of letters: 'a' = 10, 'b' = 20 ... as grey.
DibPtr mapPicture(int32_t width, int32_t height, const char* map) {
    // The map must hold width * height letters, read row by row; 'c' gives grey 30.
    DibPtr dib = createDib32(width, height, 0);
    for (int32_t i = 0; i < width * height; ++i) {
        const int32_t v = (map[i] - 'a' + 1) * 10;
        dib->pixels[size_t(i)] = opaque(v, v, v);
    }
    return dib;
}

// The expected picture: the input with the pixels marked '#' in lines drawn black.
std::vector<uint32_t> withLines(const Dib& input, const char* lines) {
    // Starting from the input's own words leaves every unmarked pixel as it was; lines must have
    // one character per pixel.
    std::vector<uint32_t> words = testing::pixelsOf(input);
    for (size_t i = 0; i < words.size(); ++i)
        if (lines[i] == '#') words[i] = kLine;
    return words;
}

class MosaicEdgesTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Returns the words after one recorded MosaicEdges step; colour -1 and tolerance 0 are the
    // defaults most cases use.
    std::vector<uint32_t> edges(const Dib& input, int32_t size, int32_t colour = -1, int32_t tolerance = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) { MosaicEdges(e, size, colour, tolerance); });
    }
};

TEST_F(MosaicEdgesTest, BordersBetweenDifferingCellsOnTheLeftAndUpperSide) {
    // Cells of 2: the right pair of columns differs from the left, the lower
    // row of cells is like the upper one on the left and differs on the right.
    const DibPtr input = mapPicture(4, 4,
                                    "aabb"
                                    "aabb"
                                    "aacc"
                                    "aacc");
    // The border between columns 1 and 2 marks column 1 on every row. Only the right-hand lower
    // cell differs from the cell above it, so row 1 is marked from x = 1 to 3 and not at x = 0.
    EXPECT_EQ(edges(*input, 2), withLines(*input,
                                          ".#.."
                                          ".###"
                                          ".#.."
                                          ".#.."));
}

TEST_F(MosaicEdgesTest, ChangesInsideACellAreNoBorder) {
    const DibPtr input = mapPicture(4, 2,
                                    "abcd"
                                    "abcd");
    // With cells of 2, the a-to-b and c-to-d changes lie inside a cell, so only the border between
    // the two cells, at x = 1, is drawn.
    EXPECT_EQ(edges(*input, 2), withLines(*input,
                                          ".#.."
                                          ".#.."));
    // Each pixel that differs from its right neighbour is marked; the last column has no right
    // neighbour and stays unmarked.
    EXPECT_EQ(edges(*input, 1), withLines(*input,
                                          "###."
                                          "###."))
        << "cells of one pixel: every change of colour";
    // A cell size of 0 gives the same result as 1.
    EXPECT_EQ(edges(*input, 0), edges(*input, 1));
    // Neighbouring greys differ by 10 in each channel.
    EXPECT_EQ(edges(*input, 1, -1, 10), testing::pixelsOf(*input)) << "steps of 10 lie within the tolerance";
}

TEST_F(MosaicEdgesTest, LineColourIsAColourValue) {
    const DibPtr input = mapPicture(2, 1, "ab");
    // Red comes out in bits 16..23 of the pixel word (channel 2), so the colour argument is read
    // in the opposite byte order to the pixel words; 0xFF0000 therefore gives blue.
    EXPECT_EQ(edges(*input, 1, 0x0000FF), (std::vector<uint32_t>{opaque(255, 0, 0), opaque(20, 20, 20)}))
        << "0x00BBGGRR: 0xFF is red";
    EXPECT_EQ(edges(*input, 1, 0xFF0000), (std::vector<uint32_t>{opaque(0, 0, 255), opaque(20, 20, 20)}));
}

TEST_F(MosaicEdgesTest, OutlinesALevelMosaicAndKeepsAlpha) {
    DibPtr input = variedPicture(9, 7);
    // Only the first pixel gets alpha 0x20, with its colour kept, so a change to alpha would show
    // there.
    input->pixels[0] = (input->pixels[0] & 0x00FFFFFFu) | 0x20000000u;
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        LevelMosaic(e, 3, 0, 0);
        MosaicEdges(e, 3, -1, 0);
    });
    // 9 x 7 = 63 pixels.
    ASSERT_EQ(out.size(), 63u);
    EXPECT_EQ(out[0] >> 24, 0x20u);
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 9; ++x) {
            // Cells of 3 put borders only after x = 2 and 5 and y = 2 and 5; the last cells end at
            // the picture's edge and get no line. Every other pixel must keep a nonzero colour.
            const bool onGrid = (x % 3 == 2 && x < 8) || (y % 3 == 2 && y < 6);
            if (onGrid) continue;
            EXPECT_NE(out[size_t(x + 9 * y)] & 0xFFFFFF, 0u) << x << "," << y;
        }
}

TEST_F(MosaicEdgesTest, ThinPicturesAndThreads) {
    const DibPtr column = mapPicture(1, 3, "aab");
    // In a one-pixel-wide picture, the change from a to b after row 1 marks row 1, so borders are
    // found down columns too.
    EXPECT_EQ(edges(*column, 1), withLines(*column, ".#."));
    const DibPtr varied = variedPicture(97, 61);
    // Tolerance 20 on a larger picture must give identical words however the rows are split over
    // threads.
    const auto runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { MosaicEdges(e, 4, -1, 20); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_FALSE(runs.oneThread.empty());
}

TEST_F(MosaicEdgesTest, SameResultWhenTheStepRunsByColumns) {
    const DibPtr input = variedPicture(23, 17);
    const std::vector<uint32_t> byColumns = runRecorded(engine, *input, [](ImageEngine& e) {
        // SetColumnsFirst makes the step walk columns; the words must match the default row-first
        // run with the same arguments.
        SetColumnsFirst(e);
        MosaicEdges(e, 3, -1, 40);
    });
    EXPECT_EQ(byColumns, edges(*input, 3, -1, 40));
}

}  // namespace
}  // namespace kestrova
