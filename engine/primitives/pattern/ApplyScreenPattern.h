#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Bits of the pattern word besides the pattern number in its low byte.
inline constexpr int32_t kScreenMirrorX = 0x20000000;
inline constexpr int32_t kScreenMirrorY = 0x40000000;
inline constexpr int32_t kScreenQuarterTurn = static_cast<int32_t>(0x80000000u);  // x and y swapped

inline constexpr int32_t kScreenPatterns = 14;
inline constexpr int32_t kScreenTileMax = 16;

// One cell of a screen tile: the channels it lets through and its level.
struct ScreenCell {
    uint8_t blueMask, greenMask, redMask;  // 0 or 0xFF each
    uint8_t level;                        // 128 passes the channel unchanged
};

// A tile of the screen pattern, cells[column][row], and the gain of a level,
// gain[L] = L up to 128 and 2L - 128 above.
struct ScreenTile {
    int32_t width = 1, height = 1;
    std::array<std::array<ScreenCell, kScreenTileMax>, kScreenTileMax> cells{};
};
ScreenTile ScreenPatternTile(int32_t pattern);
std::array<int32_t, 256> ScreenGainTable();

// The pattern's channels and levels over one line of pixels (x, y) .. (x +
// along x * (n - 1), y + along y * (n - 1)), region-relative, blended with the
// input by w / 256; alpha stays.
struct ScreenPlacement {
    int32_t word;            // mirror and quarter-turn bits
    int32_t magnification;   // 1..8
    int32_t width, height;   // the picture's, for the mirrors
    int64_t w;               // dose * 256 / 100 (wide: any dose blends without overflow)
};
void ScreenPatternLine(const ScreenTile& tile, const std::array<int32_t, 256>& gain, const ScreenPlacement& placement,
                       int32_t x, int32_t y, int32_t alongX, int32_t alongY, std::span<const PixelRecord> input,
                       std::span<PixelRecord> output);

// ApplyScreenPattern(pattern word, magnification, dose percent): the picture
// seen through a display screen or an embossed sheet. The picture is tiled
// with a small pattern of cells, each m x m pixels (m clamped to 1..8); a cell
// keeps only the channels its mask lets through, scaled by its level. The low
// byte of the word picks one of fourteen tiles (0 liquid crystal, 1 stripe
// array, 2 dot trio array, 3 dot sequential array, 4 line sequential array,
// 5 white spot, 6 hole, 7 tack, 8 quilt, 9 grid, 10 triangle wave, 11 net,
// 12 horizontal block, 13 tilt block); its high bits mirror and turn the
// tile. Recorded with count 1, ring and write-back on; lines are independent.
// Cost: a few integer operations per pixel.
void ApplyScreenPattern(ImageEngine& engine, int32_t patternWord, int32_t magnification, int32_t dose);

}  // namespace kestrova
