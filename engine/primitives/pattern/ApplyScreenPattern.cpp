/*
 * Builds the screen tiles and applies one over the picture line by line. Outside execution
 * ApplyScreenPattern only records itself. While executing, it rebuilds the tile and the gain table
 * into the run state on the step's first line, so later lines reuse them. ScreenPatternLine maps
 * each pixel to a tile cell through the mirror and quarter-turn bits and the magnification. It
 * masks the pixel's channels, scales them by the cell's level and blends the result with the input
 * by the dose.
 */
#include "engine/primitives/pattern/ApplyScreenPattern.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr ScreenCell kBlack{0, 0, 0, 0};

constexpr ScreenCell white(int32_t level) { return {0xFF, 0xFF, 0xFF, static_cast<uint8_t>(level)}; }

// R, G, B or K (black) at level 128, as the display tiles use them.
ScreenCell displayCell(char c) {
    // The braces follow ScreenCell's order (blue, green, red mask, level), so 'R' sets only
    // redMask. Any other character, K included, gives kBlack with level 0.
    switch (c) {
        case 'R': return {0, 0, 0xFF, 128};
        case 'G': return {0, 0xFF, 0, 128};
        case 'B': return {0xFF, 0, 0, 128};
        default: return kBlack;
    }
}

// A tile of display cells given row by row.
ScreenTile displayTile(int32_t width, int32_t height, const char* rows) {
    ScreenTile tile;
    tile.width = width;
    tile.height = height;
    // The string runs row by row but cells are [column][row]: character y * width + x lands in
    // cells[x][y].
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) tile.cells[x][y] = displayCell(rows[y * width + x]);
    return tile;
}

// A tile of white cells whose levels are given row by row; in index grids
// 0..4 stand for the levels 0, 64, 128, 192, 255 and larger numbers are levels.
ScreenTile whiteTile(int32_t width, int32_t height, std::initializer_list<int32_t> levels, bool indexed) {
    constexpr int32_t kIndexLevels[5] = {0, 64, 128, 192, 255};
    ScreenTile tile;
    tile.width = width;
    tile.height = height;
    int32_t i = 0;
    for (int32_t value : levels) {
        // Only in indexed lists are 0..4 looked up, so 3 gives 192. The 64 and 192 of the triangle
        // wave are above 4 and pass through as levels.
        const int32_t level = indexed && value <= 4 ? kIndexLevels[value] : value;
        // i % width is the column and i / width the row; cells beyond the list keep their zeroed,
        // black default.
        tile.cells[i % width][i / width] = white(level);
        ++i;
    }
    return tile;
}

// Two groups of four columns (red, green, blue, black); each group's levels
// run 128 .. 152 .. 64 down the rows, the second group four rows later, and
// the row with level 64 is black.
ScreenTile stripeArray() {
    constexpr int32_t kLevels[8] = {128, 136, 144, 152, 144, 136, 128, 64};
    constexpr char kColumns[4] = {'R', 'G', 'B', 'K'};
    ScreenTile tile;
    tile.width = tile.height = 8;
    for (int32_t group = 0; group < 2; ++group)
        for (int32_t k = 0; k < 8; ++k) {
            // Group 1 is shifted four rows and wraps: its k 0 lands on row 4, its k 4 on row 0.
            const int32_t row = (k + 4 * group) % 8;
            for (int32_t c = 0; c < 4; ++c) {
                // k 7 takes kBlack's masks, but the next line gives it level 64 rather than 0.
                ScreenCell cell = k == 7 ? kBlack : displayCell(kColumns[c]);
                cell.level = static_cast<uint8_t>(kLevels[k]);
                tile.cells[4 * group + c][row] = cell;
            }
        }
    return tile;
}

}  // namespace

ScreenTile ScreenPatternTile(int32_t pattern) {
    switch (pattern) {
        case 0: return whiteTile(3, 3, {192, 160, 64, 160, 128, 96, 64, 96, 0}, false);  // liquid crystal
        case 1: return stripeArray();
        case 2: return displayTile(6, 4, "RRGGBB" "RRGGBB" "GBBRRG" "GBBRRG");  // dot trio array
        case 3: return displayTile(6, 6, "RRGGBB" "RGGBBR" "GGBBRR" "GBBRRG" "BBRRGG" "BRRGGB");  // dot sequential
        case 4: return displayTile(1, 3, "RGB");  // line sequential array
        case 5: return whiteTile(3, 3, {255, 128, 128, 128, 128, 128, 128, 128, 128}, false);  // white spot
        case 6:  // hole
            return whiteTile(8, 8, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2,
                                    2, 2, 1, 0, 0, 3, 2, 2, 2, 2, 1, 0, 0, 3, 2, 2, 2, 2, 2, 3, 3, 2, 2, 2,
                                    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, true);
        case 7:  // tack
            return whiteTile(8, 8, {0, 0, 2, 2, 2, 2, 1, 1, 0, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 3, 1, 2, 2, 2,
                                    2, 2, 3, 3, 1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 2, 2, 2, 2, 2, 1, 0, 2, 2, 2,
                                    1, 2, 2, 2, 2, 2, 2, 3, 1, 1, 2, 2, 2, 2, 3, 3}, true);
        case 8:  // quilt
            return whiteTile(8, 8, {2, 2, 2, 0, 1, 3, 2, 2, 2, 2, 0, 1, 2, 1, 3, 2, 2, 0, 1, 3, 2, 0, 1, 3,
                                    2, 1, 3, 2, 2, 2, 0, 1, 1, 3, 2, 2, 2, 2, 2, 0, 2, 1, 3, 2, 2, 2, 0, 1,
                                    2, 0, 1, 3, 2, 0, 1, 3, 2, 2, 0, 1, 2, 1, 3, 2}, true);
        case 9:  // grid
            return whiteTile(8, 8, {3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 1, 2, 1, 3, 3, 3, 3, 1, 2, 2, 2, 1, 3,
                                    3, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 1, 2, 2, 2, 2, 2, 1,
                                    3, 3, 1, 2, 2, 2, 1, 3, 3, 3, 3, 1, 2, 1, 3, 3}, true);
        case 10:  // triangle wave
            return whiteTile(4, 4, {64, 64, 192, 64, 64, 64, 192, 64, 192, 192, 192, 192, 64, 64, 192, 64}, true);
        case 11:  // net
            return whiteTile(8, 8, {1, 1, 2, 3, 2, 1, 1, 1, 2, 2, 2, 3, 2, 1, 2, 2, 3, 3, 3, 3, 2, 1, 2, 3,
                                    2, 2, 2, 2, 2, 1, 2, 3, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 2, 2, 2, 2, 2, 3,
                                    1, 1, 2, 3, 3, 3, 3, 3, 1, 1, 2, 3, 2, 2, 2, 2}, true);
        case 12:  // horizontal block
            return whiteTile(8, 8, {3, 1, 0, 0, 1, 2, 3, 2, 3, 2, 1, 1, 2, 3, 2, 1, 2, 3, 2, 1, 3, 2, 1, 0,
                                    1, 2, 3, 2, 3, 1, 1, 0, 0, 1, 1, 3, 2, 3, 2, 1, 0, 1, 2, 3, 1, 2, 3, 2,
                                    1, 2, 3, 2, 1, 1, 2, 3, 2, 3, 2, 1, 0, 0, 1, 3}, true);
        case 13:  // tilt block
            return whiteTile(8, 8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 2, 0, 3, 2, 2, 2, 2, 2, 1,
                                    0, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 2, 0, 3, 3, 3,
                                    2, 2, 2, 1, 0, 3, 2, 2, 1, 1, 1, 1, 0, 2, 1, 1}, true);
        default: return ScreenTile{};  // one black cell: an unknown pattern blacks the picture out
    }
}

std::array<int32_t, 256> ScreenGainTable() {
    std::array<int32_t, 256> gain{};
    // With the >> 7 in ScreenPatternLine, level 128 keeps a channel and 64 halves it. Level 192
    // (gain 256) doubles it and 255 (gain 382) nearly triples it before the clamp.
    for (int32_t level = 0; level < 256; ++level) gain[level] = level <= 128 ? level : 2 * level - 128;
    return gain;
}

void ScreenPatternLine(const ScreenTile& tile, const std::array<int32_t, 256>& gain, const ScreenPlacement& p,
                       int32_t x, int32_t y, int32_t alongX, int32_t alongY, std::span<const PixelRecord> input,
                       std::span<PixelRecord> output) {
    const int32_t m = p.magnification;
    const int64_t w = p.w;
    for (size_t i = 0; i < input.size(); ++i, x += alongX, y += alongY) {
        // The mirrors reflect the tile across the picture (its width and
        // height, whichever way the line runs).
        int32_t X = p.word & kScreenMirrorX ? p.width - 1 - x : x;
        // Mirroring reflects across the picture's width and height, not the tile's, so the
        // mirrored tile is anchored at the far edge.
        int32_t Y = p.word & kScreenMirrorY ? p.height - 1 - y : y;
        // The swap follows the mirrors, so the mirror bits act along the picture's axes and the
        // turn then exchanges tile columns and rows.
        if (p.word & kScreenQuarterTurn) std::swap(X, Y);
        // Each cell spans m x m pixels: with m 2 on a 3-wide tile, X 7 reads column (7 / 2) % 3 =
        // 0.
        const ScreenCell& cell = tile.cells[(X / m) % tile.width][(Y / m) % tile.height];
        const int32_t g = gain[cell.level];
        const PixelRecord& in = input[i];
        PixelRecord& out = output[i];
        // Copying the whole record first keeps alpha and every field the loop does not write.
        out = in;
        // All three arrays list blue, green, red in the same order, so index c pairs each mask
        // with its channel and its destination.
        const uint8_t masks[3] = {cell.blueMask, cell.greenMask, cell.redMask};
        const uint8_t channels[3] = {in.blue, in.green, in.red};
        uint8_t* outChannels[3] = {&out.blue, &out.green, &out.red};
        for (int c = 0; c < 3; ++c) {
            // A mask of 0 zeroes the channel. Example: channel 100 under level 192 gives (100 *
            // 256) >> 7 = 200, and with w 128 (dose 50) the output is (128 * 200 + 100 * 128) >> 8
            // = 150.
            const int32_t v = clamp255(((masks[c] & channels[c]) * g) >> 7);
            // A dose outside 0..100 could leave 0..255; the result is held there.
            *outChannels[c] = static_cast<uint8_t>(std::clamp<int64_t>((w * v + channels[c] * (256 - w)) >> 8, 0, 255));
        }
    }
}

namespace {

// Per-run cache of the tile and the gain table, rebuilt per step rather than per line.
struct ScreenTables {
    ScreenTile tile;
    std::array<int32_t, 256> gain;
};

}  // namespace

void ApplyScreenPattern(ImageEngine& engine, int32_t patternWord, int32_t magnification, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, ApplyScreenPattern, kIndependentLineStep, patternWord, magnification, dose);
        return;
    }
    ScreenTables& tables = RunState<ScreenTables>(engine);
    // Only the low byte picks the tile; the mirror and turn bits are read per pixel from the full
    // word in the placement.
    if (engine.run.cursor.firstLineOfStep) tables = {ScreenPatternTile(patternWord & 0xFF), ScreenGainTable()};
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const std::span<const PixelRecord> input{run.lines.input, size_t(c.lineLength)};
    const std::span<PixelRecord> output{run.lines.output, size_t(c.lineLength)};
    // A line of one pixel passes unchanged.
    if (c.lineLength <= 1) {
        std::copy(input.begin(), input.end(), output.begin());
        return;
    }
    // Magnification is recorded unclamped, so it is clamped to 1..8 here. Dose becomes 256ths in
    // 64 bits: dose 100 gives 256 and dose 50 gives 128.
    const ScreenPlacement placement{patternWord, ClampPick(magnification, 1, 8), run.region.width, run.region.height,
                                    int64_t(dose) * 256 / 100};
    ScreenPatternLine(tables.tile, tables.gain, placement, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, input,
                      output);
}

}  // namespace kestrova
