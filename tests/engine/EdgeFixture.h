#pragma once

// Helpers for the tests of the edge and line primitives: grey pictures made
// from a rule, ink read back from black-on-white drawings, and the shape
// properties a line drawing must have.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Dib.h"

namespace kestrova::testing {

inline uint32_t greyWord(int32_t v) { return 0xFF000000u | uint32_t(v) * 0x010101u; }

// An opaque grey picture whose pixel (x, y) has the level grey(x, y).
inline DibPtr greyPicture(int32_t width, int32_t height, const std::function<int32_t(int32_t, int32_t)>& grey) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = greyWord(grey(x, y));
    return dib;
}

// 1 where a drawing's pixel is black ink (blue, green and red 0).
inline std::vector<uint8_t> inkOf(const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> ink;
    for (uint32_t p : pixels) ink.push_back((p & 0xFFFFFFu) == 0);
    return ink;
}

// Whether some 2 x 2 block is all ink (the drawing is not one pixel thin there).
inline bool hasInkSquare(const std::vector<uint8_t>& ink, int32_t width, int32_t height) {
    for (int32_t y = 0; y + 1 < height; ++y)
        for (int32_t x = 0; x + 1 < width; ++x) {
            const size_t i = size_t(x) + size_t(y) * size_t(width);
            if (ink[i] && ink[i + 1] && ink[i + size_t(width)] && ink[i + size_t(width) + 1]) return true;
        }
    return false;
}

// The number of connected groups of pixels equal to value (8- or 4-connected).
inline int32_t componentCount(const std::vector<uint8_t>& ink, int32_t width, int32_t height, uint8_t value,
                              bool eightConnected) {
    std::vector<uint8_t> seen(ink.size(), 0);
    int32_t count = 0;
    for (size_t start = 0; start < ink.size(); ++start) {
        if (ink[start] != value || seen[start]) continue;
        ++count;
        std::vector<size_t> pending{start};
        seen[start] = 1;
        while (!pending.empty()) {
            const size_t i = pending.back();
            pending.pop_back();
            const int32_t x = int32_t(i % size_t(width)), y = int32_t(i / size_t(width));
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    if (!eightConnected && dx != 0 && dy != 0) continue;
                    const int32_t nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const size_t j = size_t(nx) + size_t(ny) * size_t(width);
                    if (ink[j] == value && !seen[j]) seen[j] = 1, pending.push_back(j);
                }
        }
    }
    return count;
}

}  // namespace kestrova::testing
