#pragma once

// Helpers for the tests of the lens and wave mappings: pictures that are
// their own mirror image, and checks that a run kept that symmetry.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/engine/AreaFixture.h"

namespace kestrova::testing {

// A picture whose pixel depends only on the distances to the nearer left or
// right side and top or bottom side, alike for both: it is its own mirror
// image both ways, and a square one is also its own quarter turn.
inline DibPtr mirroredPicture(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t across = std::min(x, width - 1 - x), down = std::min(y, height - 1 - y);
            dib->row(y)[x] = opaque((across + down) * 20 % 256, (across * down * 9 + 20) % 256, (across * across + down * down) * 3 % 256);
        }
    return dib;
}

// Whether two pixels agree within 1 in every channel: a bilinear sample and
// its mirror image weigh the same two pixels by a fraction and by its
// complement, and each rounds on its own.
inline bool alike(uint32_t a, uint32_t b) {
    for (int ch = 0; ch < 4; ++ch)
        if (std::abs(channelOf(a, ch) - channelOf(b, ch)) > 1) return false;
    return true;
}

// Whether pixels mirror left to right (and top to bottom when both is set).
inline bool mirrors(const std::vector<uint32_t>& pixels, int32_t width, int32_t height, bool both) {
    if (pixels.size() != size_t(width) * size_t(height)) return false;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(x + y * width)];
            if (!alike(p, pixels[size_t(width - 1 - x + y * width)])) return false;
            if (both && !alike(p, pixels[size_t(x + (height - 1 - y) * width)])) return false;
        }
    return true;
}

// Whether a square picture of side n is its own quarter turn.
inline bool turnsIntoItself(const std::vector<uint32_t>& pixels, int32_t n) {
    if (pixels.size() != size_t(n) * size_t(n)) return false;
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x)
            if (!alike(pixels[size_t(x + n * y)], pixels[size_t(n - 1 - y + n * x)])) return false;
    return true;
}

// Runs record on pictures of 1 x 1, 1 x 5, 5 x 1 and 2 x 2 pixels: each must
// give a picture of its size back.
inline bool runsOnTinyPictures(ImageEngine& engine, const std::function<void(ImageEngine&)>& record) {
    const int32_t sizes[][2] = {{1, 1}, {1, 5}, {5, 1}, {2, 2}};
    for (const auto& size : sizes) {
        const DibPtr input = variedPicture(size[0], size[1]);
        if (runRecorded(engine, *input, record).size() != size_t(size[0]) * size_t(size[1])) return false;
    }
    return true;
}

}  // namespace kestrova::testing
