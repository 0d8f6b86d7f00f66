/*
 * Tests ApplyScreenPattern, which lays a repeating tile of screen cells over a picture. Each cell
 * keeps some of the red, green and blue channels and has a level. A gain table turns that level
 * into a multiplier whose slope doubles above 128, and the dose blends the screened value with the
 * original. The tests check the recorded step, each pattern's tile size and cells, the gain table,
 * the quarter-turn and mirror flag bits of the pattern word, cell magnification, the dose blend,
 * one-pixel lines and thread independence. Alpha, channel 3, always passes unchanged in the tests
 * that check it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/pattern/ApplyScreenPattern.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class ApplyScreenPatternTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Records a single ApplyScreenPattern call on the fixture's engine and returns the output
    // words. The word is a pattern index, optionally OR'd with flag bits, and a dose of 100 gives
    // the screened value with no blend toward the original.
    std::vector<uint32_t> screen(const Dib& input, int32_t word, int32_t magnification, int32_t dose = 100) {
        return runRecorded(engine, input,
                           [=](ImageEngine& e) { ApplyScreenPattern(e, word, magnification, dose); });
    }
};

// The masked, gained value of a channel, before the dose blend.
int32_t gained(int32_t channel, int32_t level) {
    // Levels up to 128 are their own gain, and higher levels give 2 x level - 128: 160 gives 192
    // and 255 gives 382. The product is shifted right by 7, so a gain of 128 keeps the channel as
    // it is. For example, channel 100 at level 255 gives 100 x 382 >> 7 = 298, held to 255.
    const int32_t g = level <= 128 ? level : 2 * level - 128;
    return std::min((channel * g) >> 7, 255);
}

// The pattern word is recorded as passed, flag bits included, and the step sets the ring,
// write-back and independent-lines flags.
TEST_F(ApplyScreenPatternTest, RecordsOneIndependentLineStep) {
    ApplyScreenPattern(engine, 4 | kScreenQuarterTurn, 2, 100);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(r.arguments[0], 4 | kScreenQuarterTurn);
    EXPECT_EQ(r.ringFlag, 1);
    EXPECT_EQ(r.writeBackFlag, 1);
    EXPECT_EQ(r.independentLines, 1);
}

TEST_F(ApplyScreenPatternTest, TilesHaveTheirSizesAndCells) {
    // Row 0 (and for the embossed tiles the levels of row 3) as drawn: a typo
    // in a tile shows here.
    struct Row {
        int32_t pattern, width, height;
        const char* channelsRow0;  // R, G, B, K (black) or W (white) per cell
        std::vector<int32_t> levelsRow0;
    } rows[] = {
        {0, 3, 3, "WWW", {192, 160, 64}},
        {1, 8, 8, "RGBKRGBK", {128, 128, 128, 128, 144, 144, 144, 144}},
        {2, 6, 4, "RRGGBB", {128, 128, 128, 128, 128, 128}},
        {3, 6, 6, "RRGGBB", {128, 128, 128, 128, 128, 128}},
        {4, 1, 3, "R", {128}},
        {5, 3, 3, "WWW", {255, 128, 128}},
        {6, 8, 8, "WWWWWWWW", {128, 128, 128, 128, 128, 128, 128, 128}},
        {7, 8, 8, "WWWWWWWW", {0, 0, 128, 128, 128, 128, 64, 64}},
        {8, 8, 8, "WWWWWWWW", {128, 128, 128, 0, 64, 192, 128, 128}},
        {9, 8, 8, "WWWWWWWW", {192, 192, 192, 192, 64, 192, 192, 192}},
        {10, 4, 4, "WWWW", {64, 64, 192, 64}},
        {11, 8, 8, "WWWWWWWW", {64, 64, 128, 192, 128, 64, 64, 64}},
        {12, 8, 8, "WWWWWWWW", {192, 64, 0, 0, 64, 128, 192, 128}},
        {13, 8, 8, "WWWWWWWW", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        const ScreenTile tile = ScreenPatternTile(r.pattern);
        EXPECT_EQ(tile.width, r.width) << r.pattern;
        EXPECT_EQ(tile.height, r.height) << r.pattern;
        for (int32_t x = 0; x < r.width; ++x) {
            // Cells are indexed [x][y], so this walks across row 0.
            const ScreenCell& cell = tile.cells[x][0];
            const char expected = r.channelsRow0[x];
            const std::string mask = std::string(cell.redMask ? "r" : "") + (cell.greenMask ? "g" : "") +
                                     (cell.blueMask ? "b" : "");
            const std::string want = expected == 'R' ? "r" : expected == 'G' ? "g" : expected == 'B' ? "b"
                                   : expected == 'W' ? "rgb" : "";
            EXPECT_EQ(mask, want) << "pattern " << r.pattern << " column " << x;
            // Black cells mask every channel, so their level is not checked.
            if (expected != 'K') {
                EXPECT_EQ(cell.level, r.levelsRow0[x]) << "pattern " << r.pattern << " column " << x;
            }
        }
    }
    // The stripe array's second group is black on row 3, the first on row 7.
    const ScreenTile stripes = ScreenPatternTile(1);
    // Column 4 of row 3 is black, while column 0 of row 3 still passes red.
    EXPECT_EQ(stripes.cells[4][3].redMask, 0);
    EXPECT_EQ(stripes.cells[0][3].redMask, 0xFF);
    EXPECT_EQ(stripes.cells[0][7].redMask, 0);
    EXPECT_EQ(stripes.cells[0][3].level, 152);
    EXPECT_EQ(stripes.cells[4][7].level, 152);
    // Dot sequential rows shift by one; the hole's centre is level 0 with 192 on its right.
    EXPECT_EQ(ScreenPatternTile(3).cells[0][1].redMask, 0xFF);
    EXPECT_EQ(ScreenPatternTile(3).cells[1][1].greenMask, 0xFF);
    EXPECT_EQ(ScreenPatternTile(6).cells[3][3].level, 0);
    EXPECT_EQ(ScreenPatternTile(6).cells[5][3].level, 192);
    EXPECT_EQ(ScreenPatternTile(13).cells[7][7].level, 64);
}

TEST_F(ApplyScreenPatternTest, GainDoublesAbove128) {
    // These values match gained(): 129 gives 130, 192 gives 256 and 255 gives 382.
    const auto gain = ScreenGainTable();
    EXPECT_EQ(gain[0], 0);
    EXPECT_EQ(gain[128], 128);
    EXPECT_EQ(gain[129], 130);
    EXPECT_EQ(gain[192], 256);
    EXPECT_EQ(gain[255], 382);
}

// Pattern 4 is a 1 x 3 tile at level 128: each row keeps one channel unchanged and zeroes the
// other two. keep = 2 - y % 3 cycles red, green, blue, and channel 3 (alpha) always passes.
TEST_F(ApplyScreenPatternTest, LineSequentialArrayKeepsOneChannelPerRow) {
    const DibPtr input = variedPicture(5, 4);
    const auto out = screen(*input, 4, 1);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const uint32_t in = input->row(y)[x];
            const int keep = 2 - y % 3;  // rows red (channel 2), green, blue, red
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_EQ(channelOf(out[x + 5 * y], ch), ch == keep || ch == 3 ? channelOf(in, ch) : 0)
                    << x << "," << y << " channel " << ch;
        }
}

TEST_F(ApplyScreenPatternTest, RotateTurnsRowsIntoColumnsAndMirrorsReflect) {
    const DibPtr input = variedPicture(5, 4);
    struct Row {
        int32_t word;
        // A quarter turn makes the channel follow x, giving vertical stripes. Mirror Y counts rows
        // from the bottom of the 4-row picture, so row 3 is red. Mirror X on a one-column tile is
        // expected to follow the plain row rule.
        int keepAt(int32_t x, int32_t y) const {
            if (word & kScreenQuarterTurn) return 2 - x % 3;     // vertical RGB columns
            if (word & kScreenMirrorY) return 2 - (3 - y) % 3;   // rows counted from the bottom
            return 2 - y % 3;
        }
    } rows[] = {{4 | kScreenQuarterTurn}, {4 | kScreenMirrorY}, {4 | kScreenMirrorX}};
    for (const Row& r : rows) {
        const auto out = screen(*input, r.word, 1);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 5; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(channelOf(out[x + 5 * y], ch), ch == r.keepAt(x, y) ? channelOf(input->row(y)[x], ch) : 0)
                        << std::hex << r.word << std::dec << " at " << x << "," << y;
    }
}

// Pattern 5's spot cell at (0, 0) has level 255 on all channels, and the other cells used here
// leave pixels unchanged. A magnification m makes each cell m pixels wide, so with m = 2 the spot
// covers x = 0, 1 and 6 (6 / 2 = 3).
TEST_F(ApplyScreenPatternTest, WhiteSpotBrightensOnePixelInNineAndMagnificationWidensCells) {
    const DibPtr input = variedPicture(7, 4);
    struct Row {
        int32_t magnification, m;
    } rows[] = {{1, 1}, {2, 2}, {0, 1} /* held to 1 */, {20, 8} /* held to 8 */};
    for (const Row& r : rows) {
        const auto out = screen(*input, 5, r.magnification);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 7; ++x) {
                const bool spot = (x / r.m) % 3 == 0 && (y / r.m) % 3 == 0;
                const uint32_t in = input->row(y)[x];
                for (int ch = 0; ch < 4; ++ch) {
                    const int32_t expected = ch < 3 && spot ? gained(channelOf(in, ch), 255) : channelOf(in, ch);
                    EXPECT_EQ(channelOf(out[x + 7 * y], ch), expected) << "m " << r.magnification << " at " << x << "," << y;
                }
            }
    }
}

TEST_F(ApplyScreenPatternTest, LiquidCrystalLevelsAndTheDoseBlend) {
    // Levels 192 160 64 / 160 128 96 / 64 96 0 over a grey 100 picture.
    const DibPtr input = createDib32(3, 3, opaque(100, 100, 100));
    struct Row {
        int32_t dose;
        std::vector<int32_t> expected;
    } rows[] = {
        {100, {200, 150, 50, 150, 100, 75, 50, 75, 0}},  // 100 * gain >> 7; 160 -> gain 192
        // w = 128: (128 v + 100 * 128) >> 8, the mean of pattern and picture
        {50, {150, 125, 75, 125, 100, 87, 75, 87, 50}},
        {0, {100, 100, 100, 100, 100, 100, 100, 100, 100}},
        // w = 512: (512 v - 256 * 100) >> 8 = 2v - 100, held to 0..255
        {200, {255, 200, 0, 200, 100, 50, 0, 50, 0}},
    };
    // The expected rows follow a blend weight w = dose x 256 / 100, as (w x v + (256 - w) x 100)
    // >> 8. For the level 96 cell, v = 100 x 96 >> 7 = 75, and at dose 50 (128 x 75 + 128 x 100)
    // >> 8 = 87.
    for (const Row& r : rows) {
        const auto out = screen(*input, 0, 1, r.dose);
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(channelOf(out[i], 0), r.expected[i]) << "dose " << r.dose << " pixel " << i;
            EXPECT_EQ(channelOf(out[i], 2), r.expected[i]);
            EXPECT_EQ(channelOf(out[i], 3), 255);
        }
    }
}

TEST_F(ApplyScreenPatternTest, DisplayCellsPassTheirChannelAtLevel128) {
    // Dot trio rows 2 and 3 are G B B R R G: on white, each pixel keeps one channel.
    const DibPtr input = createDib32(6, 4, opaque(255, 255, 255));
    const auto out = screen(*input, 2, 1);
    const uint32_t g = 0xFF00FF00u, b = 0xFF0000FFu, r = 0xFFFF0000u;
    const std::vector<uint32_t> row2 = {g, b, b, r, r, g};
    const std::vector<uint32_t> row0 = {r, r, g, g, b, b};
    // Row 0 reads R R G G B B, and rows 2 and 3 both read G B B R R G. On white at level 128 each
    // pixel keeps exactly its cell's channel at 255.
    EXPECT_EQ(std::vector<uint32_t>(out.begin(), out.begin() + 6), row0);
    EXPECT_EQ(std::vector<uint32_t>(out.begin() + 12, out.begin() + 18), row2);
    EXPECT_EQ(std::vector<uint32_t>(out.begin() + 18, out.begin() + 24), row2);
}

TEST_F(ApplyScreenPatternTest, LinesOfOnePixelPassUnchanged) {
    const DibPtr input = variedPicture(1, 4);
    // Pattern 4 zeroes two channels per pixel on the 5-wide picture above, yet a one-pixel-wide
    // picture comes back unchanged.
    EXPECT_EQ(screen(*input, 4, 1), testing::pixelsOf(*input));
}

TEST_F(ApplyScreenPatternTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    // These words mix different patterns and flag bits, each at magnification 3.
    for (int32_t word : {8, 1 | kScreenMirrorX | kScreenQuarterTurn, 12 | kScreenMirrorY}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) { ApplyScreenPattern(e, word, 3, 100); });
        ASSERT_FALSE(runs.oneThread.empty());
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << word;
    }
}

}  // namespace
}  // namespace kestrova
