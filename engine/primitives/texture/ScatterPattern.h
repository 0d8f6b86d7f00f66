#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Bands of random colours from a palette bounded by hue, saturation and
// lightness, with a mask value per pixel in the MarkPlane so that later
// colour operations can apply the bands only where the mask is set.
//   type t: 0 across each line, renewed every b lines and blended between
//           renewals; 1 one band per line; 2 as 0 with one set of colours for
//           all lines; 3, 4 diagonals; 5 rings, 6 squares, 7 diamonds,
//           8 crosses around the effect centre;
//   band width b (at least 1; above 1 neighbouring bands blend);
//   density c: percent of bands masked in (100 all);
//   hue h1..h2 (degrees, through 0 when h2 < h1), saturation s1..s2 and
//   lightness l1..l2 (percent, 50 the pure colour); grey: colours without hue.
// Recorded with count 1, ring and write-back on; it does not read the input
// line and keeps the picture's alpha.
void ScatterPattern(ImageEngine& engine, int32_t type, int32_t width, int32_t density, int32_t hue1, int32_t hue2,
                    int32_t saturation1, int32_t saturation2, int32_t lightness1, int32_t lightness2, int32_t grey);

// The band types of ScatterPattern.
enum ScatterBands : int32_t {
    kBandsAcrossLines = 0,      // renewed every `width` lines, blended between renewals
    kBandPerLine = 1,
    kBandsAcrossLinesOnce = 2,  // one set of colours for all lines
    kBandsDiagonal = 3,
    kBandsOtherDiagonal = 4,
    kBandRings = 5,             // 5..8 around the effect centre
    kBandSquares = 6,
    kBandDiamonds = 7,
    kBandCrosses = 8,
};

// ScatterPattern's arguments by name, for call sites that read:
//   ScatterPattern(engine, {.type = kBandPerLine, .width = 1, .density = 100, .hue2 = 360, .lightness2 = 100,
//                           .grey = 1});
// They are recorded as the ten integer arguments above, in their order.
struct ScatterPatternArguments {
    ScatterBands type = kBandsAcrossLines;
    int32_t width = 0, density = 0;
    int32_t hue1 = 0, hue2 = 0;
    int32_t saturation1 = 0, saturation2 = 0;
    int32_t lightness1 = 0, lightness2 = 0;
    int32_t grey = 0;
};
void ScatterPattern(ImageEngine& engine, const ScatterPatternArguments& arguments);

// A band's colour and mask.
struct BandEntry {
    uint8_t blue, green, red, mask;
};

inline constexpr int32_t kBandPaletteSize = 1152;  // 18 hues x 8 saturations x 8 lightnesses

// Entry 64i + 8k + j holds hue i, saturation k and lightness j; masks are 255
// at density 100 and above, else 0.
void BuildBandPalette(std::span<BandEntry> palette, int32_t density, int32_t hue1, int32_t hue2, int32_t saturation1,
                      int32_t saturation2, int32_t lightness1, int32_t lightness2, int32_t grey);

// Fills a band table with random palette entries and, below density 100,
// masks in count * density / 100 bands chosen by a shuffle that moves every
// band (order holds count int32 of working space).
void FillBandTable(ImageEngine& engine, std::span<BandEntry> table, std::span<const BandEntry> palette,
                   int32_t density, int32_t* order);

// The blended band at position e: bands trunc(e / b) and the next, weighted by
// the fraction of e / b, between the previous and current tables by p (0..255).
BandEntry BlendBands(std::span<const BandEntry> current, std::span<const BandEntry> previous, double e,
                     int32_t width, int32_t p);

}  // namespace kestrova
