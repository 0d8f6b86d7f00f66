#pragma once

// What the minimum-variance smoothing filters measure of a small set of
// pixels: the sums of each channel and of the squares of all channel values.

#include <cstdint>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// Four sums in 16 bytes, so that adding two is one vector addition.
struct alignas(16) ColourSums {
    int32_t blue = 0, green = 0, red = 0;
    int32_t squares = 0;  // sum of blue^2 + green^2 + red^2

    void add(const PixelRecord& p) {
        blue += p.blue;
        green += p.green;
        red += p.red;
        squares += p.blue * p.blue + p.green * p.green + p.red * p.red;
    }
    void add(const ColourSums& s) {
        blue += s.blue;
        green += s.green;
        red += s.red;
        squares += s.squares;
    }
};

// count * (sum of squares) - (sum of blue)^2 - (sum of green)^2 - (sum of
// red)^2 over count pixels: count^2 times the summed variances of the three
// channels, 0 for one flat colour. At most 9 * 27 * 255^2 for nine pixels.
constexpr int32_t ColourSpread(const ColourSums& s, int32_t count) {
    return count * s.squares - s.blue * s.blue - s.green * s.green - s.red * s.red;
}

}  // namespace kestrova
