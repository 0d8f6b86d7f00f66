/*
 * Remaps chosen components of each pixel in a 10-bit working space picked by the channel number:
 * RGB, a luma and colour-difference space, or a hue, chroma and value space. Arithmetic,
 * inversion, repetition and the threshold or smooth level methods become one 1,024-entry table,
 * built on a step's first line. Ordered dithering compares each value with a 4 x 4 matrix cell.
 * Error diffusion quantises to the nearest level and spreads the remainder through three rotating
 * error rows per component. Table work in RGB uses per-byte lookups instead, and outside execution
 * the call only records itself.
 */
#include "engine/primitives/tone/ChannelArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace channel_arithmetic {
namespace {


// Threshold matrices of the ordered dithers, 4 x 4, row by row.
constexpr uint8_t kMatrices[6][16] = {
    {10, 4, 6, 8, 12, 0, 2, 14, 7, 9, 11, 5, 3, 15, 13, 1},    // bayer
    {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5},    // halftone
    {13, 7, 6, 12, 8, 1, 0, 5, 9, 2, 3, 4, 14, 10, 11, 15},    // screw
    {11, 9, 8, 10, 3, 1, 0, 2, 7, 5, 4, 6, 15, 13, 12, 14},    // horizontal lines
    {11, 3, 7, 15, 9, 1, 5, 13, 8, 0, 4, 12, 10, 2, 6, 14},    // vertical lines
    {14, 10, 6, 2, 8, 4, 0, 12, 5, 1, 13, 9, 3, 15, 11, 7},    // diagonal lines
};

// Error diffusion: {row (0 current, 1 next, 2 after), offset, weight}.
struct Spread {
    int8_t row, offset, weight;
};
// Each kernel spreads only to later pixels of the current line and to the next two lines, with
// offsets from -3 to +2.
constexpr Spread kFloydSteinberg[] = {{0, 1, 7}, {1, -1, 3}, {1, 0, 5}, {1, 1, 1}};
constexpr Spread kJarvisJudiceNinke[] = {{0, 1, 7}, {0, 2, 5}, {1, -2, 3}, {1, -1, 5}, {1, 0, 7}, {1, 1, 5},
                                         {1, 2, 3}, {2, -2, 1}, {2, -1, 3}, {2, 0, 5}, {2, 1, 3}, {2, 2, 1}};
constexpr Spread kShiauFan[] = {{0, 1, 8}, {1, -3, 1}, {1, -2, 1}, {1, -1, 2}, {1, 0, 4}};

// Mirrors the low 8 bits and keeps any higher bits as they are; 0x01 becomes 0x80 and 0x1C becomes
// 0x38.
int32_t reverseBits(int32_t a) {
    int32_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (a & (1 << bit)) reversed |= 1 << (7 - bit);
    return reversed | (a & ~0xFF);
}

// Runs one 8-bit value through a fixed order: add, multiply, divide, modulus, shift, rotate, the
// masks, the bounds and bit reversal. It clamps to 0..255 at several points, and the result is
// scaled by 4 into the table's 10-bit range.
int32_t arithmeticEntry(int32_t u, const int32_t* p) {
    int32_t a = clamp255(p[0] + u);
    a = p[1] * a;
    a = p[2] != 0 ? clamp255(a) / p[2] : 255;
    if (p[3] != 0) a %= p[3];
    // Shift counts are capped at 24 to the left and 31 to the right, so the shift amount itself is
    // always valid.
    if (p[4] < 0) a *= 1 << std::min(-p[4], 24);
    else a >>= std::min(p[4], 31);
    a = clamp255(a);
    const int32_t r = ((p[5] % 8) + 8) % 8;  // rotation to the right within 8 bits
    // Rotating right by r equals rotating left by 8 - r. With p6 = -3, r is 5, so 0x81 becomes
    // (0x04 | 0x08) = 0x0C.
    if (r != 0) a = ((a >> r) | (a << (8 - r))) & 0xFF;
    // OR with p6, then AND with p7, then XOR with p8.
    a = p[8] ^ (p[7] & (a | p[6]));
    a = std::max(a, p[9]);
    a = std::min(a, p[10]);
    if (p[11] != 0) a = reverseBits(a);
    return 4 * a;
}

}  // namespace

// Channel 5 changes both colour differences together, and any number outside 1..10 changes all
// three RGB components.
Selection selectionFor(int32_t channel) {
    switch (channel) {
        case 1: return {kRgb, {true, false, false}};
        case 2: return {kRgb, {false, true, false}};
        case 3: return {kRgb, {false, false, true}};
        case 4: return {kYuv, {true, false, false}};
        case 5: return {kYuv, {false, true, true}};
        case 6: return {kYuv, {false, true, false}};
        case 7: return {kYuv, {false, false, true}};
        case 8: return {kHsv, {true, false, false}};
        case 9: return {kHsv, {false, true, false}};
        case 10: return {kHsv, {false, false, true}};
        default: return {kRgb, {true, true, true}};
    }
}

// For 8-bit input every component lands in 0..1023. RGB is scaled by 4, luma by 1000 / 250 (at
// most 1020), and hue is mapped from 0..359 degrees onto 0..1023.
void toSpace(Space space, int32_t r, int32_t g, int32_t b, int32_t c[3]) {
    if (space == kRgb) {
        c[0] = 4 * r, c[1] = 4 * g, c[2] = 4 * b;
    } else if (space == kYuv) {
        // The colour differences are stored as 4 * difference + 510.
        c[0] = (g * 587 + r * 299 + b * 114) / 250;
        c[1] = (b * 5000 - r * 1684 - g * 3316 + 1275000) / 2500;
        c[2] = (r * 5000 - g * 4187 - b * 813 + 1275000) / 2500;
    } else {
        // The largest channel, ties going to red, then green.
        int32_t top, base, first, second;
        if (r >= g && r >= b) top = r, base = 0, first = g, second = b;
        else if (g >= b) top = g, base = 120, first = b, second = r;
        else top = b, base = 240, first = r, second = g;
        const int32_t bottom = std::min({r, g, b});
        const int32_t range = top - bottom;
        // For r 255, g 128, b 0, red is top and the range is 255, so hue is 128 * 60 / 255 = 30,
        // stored as 85. For r 255, g 0, b 128 the last term is -30, and the + 36000 keeps the sum
        // positive before the modulus, giving 330.
        const int32_t hue =
            range == 0 ? 0 : (base + (first - bottom) * 60 / range + (bottom - second) * 60 / range + 36000) % 360;
        c[0] = hue * 1024 / 360;
        c[1] = range * 4;
        c[2] = top * 4;
    }
}

void fromSpace(Space space, const int32_t c[3], int32_t& r, int32_t& g, int32_t& b) {
    if (space == kRgb) {
        // Values below 0 become 0 and values of 1024 or more become 255, so table results outside
        // range still map to a byte.
        auto back = [](int32_t v) { return v < 0 ? 0 : v >= 1024 ? 255 : v >> 2; };
        r = back(c[0]), g = back(c[1]), b = back(c[2]);
    } else if (space == kYuv) {
        // Luma and the colour differences all carry the working space's factor 4, which the
        // division by 40000 after scaling by 10000 removes.
        const int64_t y = int64_t(c[0]) * 10000;
        const int64_t u = (2 * int64_t(c[1]) - 1023) >> 1, v = (2 * int64_t(c[2]) - 1023) >> 1;
        r = clamp255(int32_t((v * 14020 + y) / 40000));
        g = clamp255(int32_t((y - u * 3441 - v * 7139) / 40000));
        b = clamp255(int32_t((u * 17718 + y - v * 12) / 40000));
    } else {
        // Each component is clamped to 0..1023 before scaling back, so h is at most 359 and the
        // sector h / 60 is 0..5.
        const int32_t h = std::clamp(c[0], 0, 1023) * 360 >> 10;
        const int32_t chroma = std::clamp(c[1], 0, 1023) >> 2;
        const int32_t value = std::clamp(c[2], 0, 1023) >> 2;
        const int32_t sector = h / 60, n = (h % 60) * 256 / 60;
        const int32_t largest = value, smallest = value - chroma;
        // n is the position within the sector in 256ths. The middle channel rises from value -
        // chroma toward value across even sectors and falls back across odd ones; h = 30 gives
        // sector 0, n 128 and middle value - chroma / 2.
        const int32_t middle =
            sector % 2 == 0 ? value - ((chroma * (256 - n)) >> 8) : value - ((chroma * n) >> 8);
        // (largest, middle, smallest) as red, green, blue per sector.
        int32_t* roles[6][3] = {{&r, &g, &b}, {&g, &r, &b}, {&g, &b, &r},
                                {&b, &g, &r}, {&b, &r, &g}, {&r, &b, &g}};
        *roles[sector][0] = std::clamp(largest, 0, value);
        *roles[sector][1] = std::clamp(middle, 0, value);
        *roles[sector][2] = std::clamp(smallest, 0, value);
    }
}

// Entry j is the 10-bit result for input j. The table stays the identity for out-of-range
// repetition periods, for fewer than 2 levels, and for inputs the inversion threshold leaves
// alone.
void buildTable(int32_t mode, const int32_t p[14], int32_t table[1024]) {
    for (int32_t j = 0; j < 1024; ++j) {
        int32_t t = j;
        if (mode == 0) {
            t = arithmeticEntry(j >> 2, p);
        } else if (mode == 1) {
            // Threshold 10 inverts inputs 0..39 to 1023 - j; threshold -10 inverts 984..1023.
            if (p[0] >= 0 ? j < 4 * p[0] : j >= 4 * p[0] + 1024) t = 1023 - j;
        } else if (mode == 3) {
            const int32_t periods = p[0];
            if (periods >= 2 && periods <= 256) {
                // m steps by periods per 8-bit input unit and wraps at 510, so tri rises to 255
                // and falls back repeatedly over the input range. The + 5100 keeps m non-negative
                // for phases down to -5100; with periods 2, phase 0 and j 512, m is 256 and tri is
                // 254.
                const int32_t m = (p[1] + periods * (j >> 2) + 5100) % 510;
                const int32_t tri = 255 - std::abs(255 - m);
                // Dose blends 4 * tri with the unchanged value: 100 gives the wave alone (1016 in
                // the example), 0 gives the identity.
                t = (4 * tri * p[2] + (100 - p[2]) * j) / 100;
            }
        } else if (mode == 2) {
            // Levels with a hard (0) or smooth (1) step between them.
            const int32_t steps = p[1] - 1;
            if (steps >= 1) {
                const double s = steps / 1023.0;
                const double scaled = j * s;
                const int32_t k = static_cast<int32_t>(scaled);
                const double f = scaled - k;
                // Only two levels use the given threshold; with more levels each interval splits
                // at its middle.
                const double theta = steps == 1 ? p[2] / 255.0 : 0.5;
                double step;
                if (p[0] == 1) {
                    // The smooth step is a power curve on both sides of theta with exponent (255 /
                    // levels, integer division) / 8, so fewer levels give a sharper step; f equal
                    // to theta returns theta exactly.
                    const double e = (255 / p[1]) * 0.125;
                    if (f == theta) step = theta;
                    else if (f < theta) step = theta * std::pow(f / theta, e);
                    else step = theta + (1 - std::pow(1 - (f - theta) / (1 - theta), e)) * (1 - theta);
                } else {
                    step = f < theta ? 0 : 1;
                }
                // Two levels, threshold 128, hard step: s = 1/1023, and j = 600 gives k 0 and f ≈
                // 0.587 ≥ theta ≈ 0.502, so t = 1023, while j = 400 gives f ≈ 0.391 and t = 0.
                t = std::clamp(static_cast<int32_t>((k + step) / s), 0, 1023);
            }
        }
        table[j] = t;
    }
}

}  // namespace channel_arithmetic

namespace {

using namespace channel_arithmetic;

// Per-step state, in the WorkArena's general scratch, rebuilt on the first
// line of every step; the error rows follow it.
struct ArithmeticTables {
    int32_t table[1024];
    // The level at or below each 10-bit value.
    int32_t levelIndex[1024];
    // The value's place between its level and the next on a 0..16 scale, compared with the matrix
    // threshold.
    int32_t position[1024];
    // The 10-bit value of each level, indexed 0..steps.
    int32_t levelValue[1025];
    // For diffusion, the nearer of the two levels around each value.
    int32_t quantiser[1024];
    int32_t divisor;
    // A table applied to red, green and blue: each channel byte straight to
    // its result (red 0, green 1, blue 2), the same as the 10-bit way through
    // the table.
    std::array<std::array<uint8_t, 256>, 3> rgbBytes;
};

enum Treatment { kTable, kOrdered, kDiffusion, kUnchanged };

// More levels than 10-bit values are no finer than 1,024.
int32_t levelSteps(int32_t levels) { return std::min(levels, 1024) - 1; }

// Modes 0, 1 and 3 always use the table. In mode 2 the table also serves methods 0, 1 and any
// method outside 2..10; methods 2..7 dither by matrix and 8..10 diffuse error.
Treatment treatmentOf(int32_t mode, int32_t method, int32_t levels) {
    if (mode != 2) return mode >= 0 && mode <= 3 ? kTable : kUnchanged;
    if (levels < 2) return kUnchanged;  // a single level leaves nothing to choose
    if (method >= 2 && method <= 7) return kOrdered;
    if (method >= 8 && method <= 10) return kDiffusion;
    return kTable;
}

void prepareLevels(ArithmeticTables& s, int32_t steps) {
    for (int32_t j = 0; j < 1024; ++j) {
        // For j ≤ 1023, j * steps >> 10 never reaches steps, so the ordered path's k + 1 stays
        // within levelValue.
        const int32_t k = (j * steps) >> 10;
        const int32_t lo = k * 1023 / steps, hi = (k + 1) * 1023 / steps;
        s.levelIndex[j] = k;
        // With two levels, j = 512 has lo 0, hi 1023 and position 8, so cells whose threshold is
        // below 8 choose 1023.
        s.position[j] = (j - lo) * 17 / (hi - lo + 1);
        s.quantiser[j] = (j - lo <= hi - j) ? lo : hi;  // the nearer level, the lower on a tie
    }
    for (int32_t k = 0; k <= steps; ++k) s.levelValue[k] = k * 1023 / steps;
}

}  // namespace

// Lays the named fields out in the positional order of the chosen mode and forwards to the integer
// overload, which is the one that gets recorded. A mode outside the four leaves every parameter 0.
void ChannelArithmetic(ImageEngine& engine, const ChannelArithmeticArguments& a) {
    std::array<int32_t, 14> p{};
    switch (a.mode) {
    case kArithmeticMode:
        p = {a.addend,  a.multiplier, a.divisor,    a.modulus,    a.shift,      a.rotation,
             a.orMask,  a.andMask,    a.xorMask,    a.lowerBound, a.upperBound, a.bitReversal};
        break;
    case kInversionMode: p = {a.threshold}; break;
    case kDitheredLevelsMode: p = {a.method, a.levels, a.threshold, a.cellSize}; break;
    case kRepetitionMode: p = {a.periods, a.phase, a.dose}; break;
    }
    ChannelArithmetic(engine, a.channel, a.mode, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10],
                      p[11], p[12], p[13]);
}

void ChannelArithmetic(ImageEngine& engine, int32_t channel, int32_t mode, int32_t p1, int32_t p2, int32_t p3,
                       int32_t p4, int32_t p5, int32_t p6, int32_t p7, int32_t p8, int32_t p9, int32_t p10,
                       int32_t p11, int32_t p12, int32_t p13, int32_t p14) {
    if (!engine.executing()) {
        // Error diffusion carries each line's error to the next; every other
        // treatment works on each line alone.
        const StepShape shape = treatmentOf(mode, p1, p2) == kDiffusion ? kLineStep : kIndependentLineStep;
        // This overload, the one with integer arguments, is the recorded function.
        void (*const self)(ImageEngine&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = ChannelArithmetic;
        RecordStep(engine, self, shape, channel, mode, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14);
        return;
    }
    const ExecutionCursor& cursor = engine.run.cursor;
    const int32_t n = cursor.lineLength;
    const int32_t p[14] = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14};
    const Selection selection = selectionFor(channel);
    const Treatment treatment = treatmentOf(mode, p1, p2);
    // The tables persist across the lines of a step but are filled only on its first line, so the
    // first line has to run before any other.
    ArithmeticTables& s = RunState<ArithmeticTables>(engine);
    // The diffused errors of the last lines, carried from line to line.
    const int32_t rowLength = n + 16;
    int32_t* errorRows = LineScratch(engine.arena).take<int32_t>(9 * size_t(rowLength));

    if (cursor.firstLineOfStep) {
        if (treatment == kTable) {
            buildTable(mode, p, s.table);
            for (int k = 0; k < 3; ++k)
                for (int32_t v = 0; v < 256; ++v) {
                    int32_t c[3] = {4 * v, 4 * v, 4 * v}, rgb[3];
                    // An unselected component keeps 4 * v, which converts back to v, so that
                    // channel's byte table is the identity.
                    if (selection.changes[k]) c[k] = s.table[std::clamp(c[k], 0, 1023)];
                    fromSpace(kRgb, c, rgb[0], rgb[1], rgb[2]);
                    s.rgbBytes[k][v] = uint8_t(rgb[k]);
                }
        }
        if (treatment == kOrdered || treatment == kDiffusion) prepareLevels(s, levelSteps(p2));
        if (treatment == kDiffusion) {
            // Kernel weights sum to 48 for method 9 and to 16 for methods 8 and 10, so dividing
            // the gathered error by this passes on the whole error, apart from rounding.
            s.divisor = p1 == 9 ? 48 : 16;
            // Error rows start at zero on each step's first line, so no error comes in from an
            // earlier step.
            std::memset(errorRows, 0, sizeof(int32_t) * 9 * size_t(rowLength));
        }
    }

    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    // Only picks which error row is current; the rows rotate modulo 3 with this value.
    const int32_t lineIndex = cursor.lineStartX + cursor.lineStartY;
    // Methods 2..7 index the six matrices, and the pointer is read only on the ordered path.
    const uint8_t* matrix = treatment == kOrdered ? kMatrices[p1 - 2] : nullptr;
    // A cell size below 1 counts as 1; each matrix entry then covers cell x cell pixels.
    const int32_t cell = std::max(p4, 1);
    const Spread* spread = p1 == 8 ? kFloydSteinberg : p1 == 9 ? kJarvisJudiceNinke : kShiauFan;
    const int spreadCount = p1 == 8 ? 4 : p1 == 9 ? 12 : 5;

    if (treatment == kTable && selection.space == kRgb) {
        for (int32_t i = 0; i < n; ++i) {
            PixelRecord p = input[i];
            p.red = s.rgbBytes[0][p.red];
            p.green = s.rgbBytes[1][p.green];
            p.blue = s.rgbBytes[2][p.blue];
            p.luma = lumaOf(p);
            output[i] = p;
        }
        return;
    }
    // The output starts as a copy of the input, so alpha and unselected fields carry over.
    for (int32_t i = 0; i < n; ++i) {
        output[i] = input[i];
        if (treatment == kUnchanged) continue;
        int32_t c[3];
        toSpace(selection.space, input[i].red, input[i].green, input[i].blue, c);
        for (int k = 0; k < 3; ++k) {
            if (!selection.changes[k]) continue;
            if (treatment == kTable) {
                c[k] = s.table[std::clamp(c[k], 0, 1023)];
            } else if (treatment == kOrdered) {
                // x and y are the pixel's picture coordinates, so the matrix tiles the picture and
                // not the line.
                const int32_t x = cursor.lineOffsetX + i * cursor.alongX, y = cursor.lineOffsetY + i * cursor.alongY;
                const int32_t t = matrix[((y / cell) % 4) * 4 + (x / cell) % 4];
                const int32_t j = std::clamp(c[k], 0, 1023);
                // The value moves up to the next level when the cell's threshold is below its
                // position, and to its own level otherwise.
                c[k] = s.levelValue[s.levelIndex[j] + (t < s.position[j] ? 1 : 0)];
            } else {
                // Rows of component k rotate with the line: current, next, after next.
                int32_t* rows[3];
                for (int r = 0; r < 3; ++r)
                    rows[r] = errorRows + (size_t(k) * 3 + (lineIndex + r) % 3) * rowLength + 8;
                // w is the value plus the error diffused into this cell, divided by the kernel's
                // total weight.
                const int32_t w = std::clamp(rows[0][i] / s.divisor + c[k], 0, 1023);
                c[k] = s.quantiser[w];
                // Clearing the cell once read means this row starts empty when it comes round
                // again as the row after next.
                rows[0][i] = 0;
                const int32_t error = w - c[k];
                // With Floyd-Steinberg and two levels, w = 600 is quantised to 1023, giving error
                // -423; the right neighbour gets -423 * 7, divided by 16 when read.
                for (int e = 0; e < spreadCount; ++e) rows[spread[e].row][i + spread[e].offset] += error * spread[e].weight;
            }
        }
        int32_t red, green, blue;
        // fromSpace clamps each result to 0..255, so every channel fits a byte.
        fromSpace(selection.space, c, red, green, blue);
        output[i].red = uint8_t(red);
        output[i].green = uint8_t(green);
        output[i].blue = uint8_t(blue);
        output[i].luma = lumaOf(output[i]);
    }
}

}  // namespace kestrova
