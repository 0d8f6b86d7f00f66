/*
 * Tests RenderMazeGrid against a model built from the same random draws. The picture is cut into
 * square cells, and each cell takes seven draws: two wall colours of three channels each, then one
 * draw that picks its walls. MazeWallChannel turns a draw into a channel near white, and the tests
 * pin its folding, the wall layout for straight and diagonal walls, the share of cells with both
 * walls, division 0 and independence from the thread count. Each run seeds the engine with
 * SetSeed, so EngineDraws replays the same values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/primitives/pattern/RenderMazeGrid.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EngineDraws.h"

namespace kestrova {
namespace {

using testing::EngineDraws;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(MazeWallChannel, StaysWithinTheJitterOfWhite) {
    struct Case {
        uint32_t draw;
        int32_t jitter;
        int32_t channel;
        const char* fault;
    } cases[] = {
        {12345, 0, 255, "jitter 0: white whatever the draw"},
        {0, 10, 245, "the lowest draw: 255 - j"},
        {5000, 10, 255, "the middle draw: v = 21 * 5,000 / 10,000 - 10 = 0"},
        {19999, 10, 246, "v = 10: 265 has bit 8 set and folds to 255 - 9"},
        {5476, 10, 255, "v = 1: 256 folds to 255 - 0"},
        {9999, 300, 43, "v = 300: 555 has bit 8 clear and keeps its low byte"},
    };
    // Each case's text gives the v its draw reaches for that jitter and how a sum past 255 is
    // folded back below white.
    for (const Case& c : cases) EXPECT_EQ(MazeWallChannel(c.draw, c.jitter), c.channel) << c.fault;
}

// The maze as the draws lay it out: cells of e across, seven draws per cell,
// walls as one-pixel segments with both ends, clamped to the picture.
std::vector<uint32_t> expectedMaze(int32_t width, int32_t height, int32_t seed, int32_t division, bool diagonal,
                                   int32_t jitter) {
    // The model starts from opaque black, like the pictures the tests feed in.
    std::vector<uint32_t> out(size_t(width) * size_t(height), 0xFF000000u);
    // Both coordinates are clamped, so a wall end past the edge lands on the last column or row:
    // width 14 with cells of 3 has a cell at x 12 whose end at 15 is written to column 13.
    const auto put = [&](int32_t x, int32_t y, uint32_t word) {
        out[size_t(std::clamp(x, 0, width - 1) + width * std::clamp(y, 0, height - 1))] = word;
    };
    // The model must call next() in the engine's order: colour A's red, green and blue, then
    // colour B's, then the walls draw.
    EngineDraws draws{uint32_t(seed)};
    // The cell side is the shorter side divided by division, and at least 1: 12 x 9 with division
    // 3 gives 3, and 11 x 13 with division 2 gives 5.
    const int32_t e = std::max(std::min(width, height) / division, 1);
    for (int32_t y = 0; y < height; y += e)
        for (int32_t x = 0; x < width; x += e) {
            uint32_t colour[2];
            for (uint32_t& c : colour) {
                const int32_t red = MazeWallChannel(draws.next(), jitter);
                const int32_t green = MazeWallChannel(draws.next(), jitter);
                const int32_t blue = MazeWallChannel(draws.next(), jitter);
                c = opaque(red, green, blue);
            }
            // This maps the draw to 1, 2 or 3 in about equal thirds, so no cell is left without a
            // wall: bit 0 draws the top wall (or the diagonal down to the right) in colour A, and
            // bit 1 the left wall (or the diagonal down to the left) in colour B.
            const uint32_t walls = (draws.next() % 10000) * 3 / 10000 + 1;
            // i runs up to e inclusive, so a wall is e + 1 pixels long and reaches the next cell's
            // first pixel. Wherever a later wall covers the same pixel its colour wins, so the
            // corner of a cell with both straight walls takes colour B.
            for (int32_t i = 0; i <= e; ++i) {
                if (walls & 1) diagonal ? put(x + i, y + i, colour[0]) : put(x + i, y, colour[0]);
            }
            for (int32_t i = 0; i <= e; ++i) {
                if (walls & 2) diagonal ? put(x + e - i, y + i, colour[1]) : put(x, y + i, colour[1]);
            }
        }
    return out;
}

TEST(RenderMazeGrid, WallsLieWhereTheDrawsPutThem) {
    struct Case {
        int32_t width, height, division, diagonal, jitter;
        const char* fault;
    } cases[] = {
        {12, 12, 3, 0, 0, "cells of 4: top and left walls in white"},
        {14, 10, 3, 0, 40, "cells of 3 whose last column and row reach past the edges"},
        {12, 9, 3, 1, 0, "the diagonals, both ends drawn"},
        {11, 13, 2, 1, 60, "diagonal walls in colours near white, colour A before colour B"},
    };
    ImageEngine engine;
    for (const Case& c : cases) {
        const DibPtr black = createDib32(c.width, c.height, 0xFF000000u);
        const std::vector<uint32_t> out = runRecorded(engine, *black, [&](ImageEngine& e) {
            SetSeed(e, 113 * 5);
            RenderMazeGrid(e, c.division, c.diagonal, c.jitter);
        });
        EXPECT_EQ(out, expectedMaze(c.width, c.height, 113 * 5, c.division, c.diagonal != 0, c.jitter)) << c.fault;
    }
}

// Cells of 64 / 16 = 4 give 16 x 16 = 256 cells, and with a third of the walls draws choosing both
// walls about 85 cells should have both; the band of 30 either side leaves room for the draws'
// spread.
TEST(RenderMazeGrid, EveryCellHasAWallAndAboutAThirdHaveBoth) {
    // Jitter 0: every wall is white. Cells of 4 on 64 x 64: 256 cells.
    ImageEngine engine;
    const DibPtr black = createDib32(64, 64, 0xFF000000u);
    const std::vector<uint32_t> out = runRecorded(engine, *black, [](ImageEngine& e) {
        SetSeed(e, 113 * 9);
        RenderMazeGrid(e, 16, 0, 0);
    });
    int32_t both = 0;
    for (int32_t y = 0; y < 64; y += 4)
        for (int32_t x = 0; x < 64; x += 4) {
            // The pixels just inside the cell's top and left walls belong to
            // them alone.
            const bool top = out[size_t(x + 2 + 64 * y)] == 0xFFFFFFFFu;
            const bool left = out[size_t(x + 64 * (y + 2))] == 0xFFFFFFFFu;
            EXPECT_TRUE(top || left) << x << "," << y;
            both += top && left;
        }
    for (uint32_t word : out) EXPECT_TRUE(word == 0xFFFFFFFFu || word == 0xFF000000u);
    EXPECT_GT(both, 256 / 3 - 30);
    EXPECT_LT(both, 256 / 3 + 30);
}

// Division 0 must give the same maze as division 1: one cell as wide as the shorter side, 6 here.
TEST(RenderMazeGrid, DivisionZeroDrawsOneCellAcross) {
    ImageEngine engine;
    const DibPtr black = createDib32(6, 6, 0xFF000000u);
    const std::vector<uint32_t> out = runRecorded(engine, *black, [](ImageEngine& e) {
        SetSeed(e, 113);
        RenderMazeGrid(e, 0, 0, 0);
    });
    EXPECT_EQ(out, expectedMaze(6, 6, 113, 1, false, 0));
}

TEST(RenderMazeGrid, OneThreadOrThreeDrawTheSameMaze) {
    ImageEngine engine;
    const DibPtr black = createDib32(40, 23, 0xFF000000u);
    // The maze comes entirely from the seeded draws, so the split into threads must not change a
    // pixel.
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *black, [](ImageEngine& e) {
        SetSeed(e, 113 * 2);
        RenderMazeGrid(e, 5, 1, 100);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
