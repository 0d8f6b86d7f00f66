#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Per-channel arithmetic, inversion, levels with dithering and repetition on
// one of three 10-bit working spaces. channel picks the space and the
// components that change:
//   0 RGB (all), 1 red, 2 green, 3 blue, 4 luma, 5 both colour differences,
//   6 difference U, 7 difference V, 8 hue, 9 chroma, 10 value (others: as 0).
// mode and its parameters:
//   0 arithmetic: p1 addend, p2 multiplier, p3 divisor (0 none), p4 modulus
//     (0 none), p5 shift (negative: left), p6 rotation (positive: right), p7 OR,
//     p8 AND, p9 XOR, p10 lower bound, p11 upper bound, p12 bit reversal;
//   1 inversion: p1 threshold (positive: values below 4 * p1 are inverted;
//     negative: values from 4 * p1 + 1024 up);
//   2 levels: p1 method (0 fixed threshold, 1 seamless, 2..7 ordered matrices,
//     8..10 error diffusion), p2 number of levels, p3 threshold for two levels,
//     p4 matrix cell size;
//   3 repetition: p1 periods (2..256), p2 phase, p3 dose in percent.
// One step, ring and write-back on; the output keeps the input's alpha.
void ChannelArithmetic(ImageEngine& engine, int32_t channel, int32_t mode, int32_t p1, int32_t p2, int32_t p3,
                       int32_t p4, int32_t p5, int32_t p6, int32_t p7, int32_t p8, int32_t p9, int32_t p10,
                       int32_t p11, int32_t p12, int32_t p13, int32_t p14);

enum ArithmeticMode : int32_t {
    kArithmeticMode = 0,
    kInversionMode = 1,
    kDitheredLevelsMode = 2,
    kRepetitionMode = 3,
};

// ChannelArithmetic's arguments by name, for call sites that read:
//   ChannelArithmetic(engine, {.channel = 4, .mode = kDitheredLevelsMode, .method = 8, .levels = 2,
//                              .threshold = 128, .cellSize = 1});
// The fields of the chosen mode are recorded in their places p1.. above; every
// other parameter is recorded as 0.
struct ChannelArithmeticArguments {
    int32_t channel = 0;
    ArithmeticMode mode = kArithmeticMode;
    // kArithmeticMode, p1..p12.
    int32_t addend = 0, multiplier = 0, divisor = 0, modulus = 0, shift = 0, rotation = 0;
    int32_t orMask = 0, andMask = 0, xorMask = 0, lowerBound = 0, upperBound = 0, bitReversal = 0;
    // kDitheredLevelsMode: p1 method, p2 levels, p3 threshold, p4 cellSize;
    // kInversionMode: p1 threshold.
    int32_t method = 0, levels = 0, threshold = 0, cellSize = 0;
    // kRepetitionMode, p1..p3.
    int32_t periods = 0, phase = 0, dose = 0;
};
void ChannelArithmetic(ImageEngine& engine, const ChannelArithmeticArguments& arguments);

namespace channel_arithmetic {

enum Space { kRgb, kYuv, kHsv };

struct Selection {
    Space space;
    bool changes[3];
};

Selection selectionFor(int32_t channel);

// A pixel's three components in a working space (each 0..1023 in range) and back.
void toSpace(Space space, int32_t red, int32_t green, int32_t blue, int32_t components[3]);
void fromSpace(Space space, const int32_t components[3], int32_t& red, int32_t& green, int32_t& blue);

// The 1,024-entry table of modes 0, 1, 3 and of mode 2 with methods 0 and 1.
void buildTable(int32_t mode, const int32_t p[14], int32_t table[1024]);

}  // namespace channel_arithmetic
}  // namespace kestrova
