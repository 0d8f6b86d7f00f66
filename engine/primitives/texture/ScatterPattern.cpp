/*
 * Paints bands of random palette colours over each line and writes a per-pixel mask byte beside
 * them. BuildBandPalette spans hue, saturation and lightness ranges in 1152 entries. FillBandTable
 * draws band colours from the palette at random and masks in a density share of them. BlendBands
 * mixes neighbouring bands, and the previous and current tables. ScatterPattern sizes the tables
 * from its band type's extent, fills them on the first line of the step and, for type 0, renews
 * them every b lines. It then maps each pixel's band position to a colour.
 */
#include "engine/primitives/texture/ScatterPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {

void BuildBandPalette(std::span<BandEntry> palette, int32_t density, int32_t hue1, int32_t hue2, int32_t saturation1,
                      int32_t saturation2, int32_t lightness1, int32_t lightness2, int32_t grey) {
    // The hue span wraps through 0 when hue2 < hue1: 300..60 gives a span of 120.
    const int32_t span = hue2 - hue1 + (hue2 < hue1 ? 360 : 0);
    const uint8_t mask = density >= 100 ? 255 : 0;
    for (int32_t i = 0; i < 18; ++i)
        for (int32_t k = 0; k < 8; ++k)
            for (int32_t j = 0; j < 8; ++j) {
                // i = 0 gives hue1 and i = 17 gives hue2. Adding 3600000 keeps the modulo argument
                // non-negative for negative hues: hue1 300, span 120, i 17 gives 420 % 360 = 60.
                const int32_t hue = (span * i / 17 + hue1 + 3600000) % 360;
                // A hue field below 360 is the grey base: colours without hue.
                const int32_t hueField = grey ? 359 : hue + 360;
                // k = 0 gives the lower saturation and k = 7 the upper; lightness does the same
                // over j.
                const int32_t saturation = std::min(saturation1, saturation2) + k * std::abs(saturation2 - saturation1) / 7;
                const int32_t lightness = std::min(lightness1, lightness2) + std::abs(lightness2 - lightness1) * j / 7;
                // Keep the fields inside their bytes (both read 100 and above as 100).
                const int32_t rgb = ColourValueToRGB((hueField << 16) + (ClampPick(saturation, 0, 100) << 8) +
                                                     ClampPick(lightness, 0, 100));
                palette[static_cast<size_t>(64 * i + 8 * k + j)] = {static_cast<uint8_t>(rgb >> 16),
                                                                    static_cast<uint8_t>(rgb >> 8),
                                                                    static_cast<uint8_t>(rgb), mask};
            }
}

void FillBandTable(ImageEngine& engine, std::span<BandEntry> table, std::span<const BandEntry> palette,
                   int32_t density, int32_t* order) {
    for (BandEntry& entry : table)
        entry = palette[static_cast<size_t>(int64_t(EngineRandom(engine) % 1000000) * kBandPaletteSize / 1000000)];
    // At density 100 and above the palette masks are already 255, and no shuffle draws are taken.
    if (density >= 100) return;
    const uint32_t count = static_cast<uint32_t>(table.size());
    std::iota(order, order + count, 0);
    for (uint32_t k = 0; k + 1 < count; ++k) {
        const uint32_t r = EngineRandom(engine);
        // Swapping k only with a later index never leaves a band in its own place. The % and / 97
        // pick uniformly among the count - 1 - k later slots.
        std::swap(order[k], order[k + 1 + (r % ((count - 1 - k) * 97)) / 97]);
    }
    // count 10 at density 35 masks in 3 bands; the rest keep the palette's mask 0.
    const int64_t masked = int64_t(count) * density / 100;
    for (int64_t k = 0; k < masked; ++k) table[static_cast<size_t>(order[k])].mask = 255;
}

// e / width splits into a band index o and a fraction r in 256ths: e = 25 with width 10 gives o =
// 2, r = 128. Indices wrap modulo the table size.
BandEntry BlendBands(std::span<const BandEntry> current, std::span<const BandEntry> previous, double e,
                     int32_t width, int32_t p) {
    const int32_t count = static_cast<int32_t>(current.size());
    const double position = e / width;
    const int32_t o = static_cast<int32_t>(position);
    const int32_t r = static_cast<int32_t>((position - o) * 256);
    const size_t a = static_cast<size_t>(o % count), b = static_cast<size_t>((o + 1) % count);
    // Reads the four bytes blue, green, red and mask as an array from each entry's first field.
    const uint8_t* ca = &current[a].blue;
    const uint8_t* cb = &current[b].blue;
    const uint8_t* pa = &previous[a].blue;
    const uint8_t* pb = &previous[b].blue;
    uint8_t out[4];
    for (int ch = 0; ch < 4; ++ch)
        out[ch] = static_cast<uint8_t>((p * (cb[ch] * r + ca[ch] * (256 - r)) + (256 - p) * (pa[ch] * (256 - r) + pb[ch] * r)) >> 16);
    return {out[0], out[1], out[2], out[3]};
}

namespace {

// The extent u of a band type, the number of positions its bands cover.
int32_t bandExtent(int32_t type, const ExecutionCursor& c, const CentreGeometry& g) {
    switch (type) {
        case 1: return c.lineCount;
        case 3:
        case 4: return c.lineLength + c.lineCount - 1;
        case 5: return static_cast<int32_t>(g.farthestCorner);
        case 6: return std::max(static_cast<int32_t>(g.farX), static_cast<int32_t>(g.farY));
        case 7: return static_cast<int32_t>(g.farX) + static_cast<int32_t>(g.farY);
        case 8: return std::min(static_cast<int32_t>(g.farX), static_cast<int32_t>(g.farY));
        default: return c.lineLength;
    }
}

// The position E of pixel i of the line in the bands of a type.
double bandPosition(int32_t type, int32_t i, int32_t lineIndex, const ExecutionCursor& c, const CentreGeometry& g) {
    if (type < 1 || type > 8 || type == 2) return i;
    if (type == 1) return lineIndex;
    if (type == 3) return i + lineIndex;
    if (type == 4) return (c.lineLength - 1 - i) + lineIndex;
    const double dx = std::abs(c.lineOffsetX + i * c.alongX - g.centreX);
    const double dy = std::abs(c.lineOffsetY + i * c.alongY - g.centreY);
    if (type == 5) return std::sqrt(dx * dx + dy * dy);
    if (type == 6) return std::max(dx, dy);
    if (type == 7) return dx + dy;
    return std::min(dx, dy);
}

}  // namespace

void ScatterPattern(ImageEngine& engine, const ScatterPatternArguments& a) {
    ScatterPattern(engine, a.type, a.width, a.density, a.hue1, a.hue2, a.saturation1, a.saturation2, a.lightness1,
                   a.lightness2, a.grey);
}

void ScatterPattern(ImageEngine& engine, int32_t type, int32_t width, int32_t density, int32_t hue1, int32_t hue2,
                    int32_t saturation1, int32_t saturation2, int32_t lightness1, int32_t lightness2, int32_t grey) {
    if (!engine.executing()) {
        // This overload, the one with integer arguments, is the recorded function.
        void (*const self)(ImageEngine&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           int32_t, int32_t) = ScatterPattern;
        RecordStep(engine, self, kLineStep, type, width, density, hue1, hue2, saturation1, saturation2, lightness1,
                   lightness2, grey);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const CentreGeometry& g = run.centre;
    const int32_t b = std::max(width, 1);  // a band is at least one pixel wide
    // Enough bands to cover the extent, at least one: an extent of 149 with b = 10 gives 15.
    const int32_t count = std::max(1, (bandExtent(type, c, g) + b - 1) / b);
    const int32_t lineIndex = c.lineStartX + c.lineStartY;

    LineScratch scratch(engine.arena);
    std::span<BandEntry> palette{scratch.take<BandEntry>(kBandPaletteSize), kBandPaletteSize};
    std::span<BandEntry> current{scratch.take<BandEntry>(static_cast<size_t>(count)), static_cast<size_t>(count)};
    std::span<BandEntry> previous{scratch.take<BandEntry>(static_cast<size_t>(count)), static_cast<size_t>(count)};
    int32_t* order = scratch.take<int32_t>(static_cast<size_t>(count));

    if (c.firstLineOfStep) {
        BuildBandPalette(palette, density, hue1, hue2, saturation1, saturation2, lightness1, lightness2, grey);
        FillBandTable(engine, current, palette, density, order);
        FillBandTable(engine, previous, palette, density, order);
        // For types other than 0, previous copies current, so blending by p mixes identical tables
        // and only the blend along the line shows.
        if (type != 0) std::copy(current.begin(), current.end(), previous.begin());
    } else if (type == 0 && lineIndex % b == 0) {
        // Renew the colours: the old ones fade out over the next b lines.
        std::copy(current.begin(), current.end(), previous.begin());
        FillBandTable(engine, current, palette, density, order);
    }

    const PixelRecord* input = run.lines.input;
    PixelRecord* output = run.lines.output;
    uint8_t* mark = run.markLine;
    // Ring-type positions are fractional, so they always blend; width 1 on integer positions reads
    // bands directly.
    const bool blended = b > 1 || type >= 5;
    const double acrossFraction = static_cast<double>(lineIndex) / b;
    const int32_t p = static_cast<int32_t>((acrossFraction - std::trunc(acrossFraction)) * 256);
    for (int32_t i = 0; i < c.lineLength; ++i) {
        const double e = bandPosition(type, i, lineIndex, c, g);
        const BandEntry band = blended ? BlendBands(current, previous, e, b, p)
                                       : current[static_cast<size_t>(static_cast<int32_t>(e) / b % count)];
        PixelRecord& out = output[i];
        out = input[i];  // the picture's alpha stays
        out.blue = band.blue;
        out.green = band.green;
        out.red = band.red;
        // The mask goes to the mark line at its own stride, not into the pixel.
        mark[static_cast<ptrdiff_t>(i) * run.markStride] = band.mask;
    }
}

}  // namespace kestrova
