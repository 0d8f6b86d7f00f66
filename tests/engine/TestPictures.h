#pragma once

// Small pictures for engine tests.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Dib.h"

namespace kestrova::testing {

// A picture whose pixel (x, y) is an opaque colour made from its coordinates:
// red = x * 10 + 1, green = y * 10 + 2, blue = 3 (distinct per pixel).
inline DibPtr coordinatePicture(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            dib->row(y)[x] = 0xFF000000u | uint32_t(x * 10 + 1) << 16 | uint32_t(y * 10 + 2) << 8 | 3u;
    return dib;
}

inline DibPtr pictureOf(int32_t width, int32_t height, std::initializer_list<uint32_t> words) {
    DibPtr dib = createDib32(width, height, 0);
    size_t i = 0;
    for (uint32_t word : words) dib->pixels[i++] = word;
    return dib;
}

inline std::vector<uint32_t> pixelsOf(const Dib& dib) {
    return std::vector<uint32_t>(dib.pixels.get(), dib.pixels.get() + dib.pixelCount());
}

}  // namespace kestrova::testing
