/*
 * Builds 32-bit pictures within the size limits of Dib.h and copies them. copyDib goes through
 * createDib32 without a fill, so a copy obeys the same limits and fails the same way.
 */
#include "engine/core/Dib.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace kestrova {

DibPtr createDib32(int32_t width, int32_t height, uint32_t fill) {
    // INT32_MIN is refused before the sign flip below, where its negation would overflow. A
    // negative height gives as many rows as its magnitude.
    if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min()) return nullptr;
    height = height < 0 ? -height : height;
    if (width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
    if (int64_t(width) * height > kMaxPicturePixels) return nullptr;

    auto dib = std::make_unique<Dib>();
    dib->width = width;
    dib->height = height;
    const size_t count = dib->pixelCount();
    dib->pixels.reset(new (std::nothrow) uint32_t[count]);
    if (!dib->pixels) return nullptr;

    if (fill == kDibNoFill) return dib;
    const uint8_t low = uint8_t(fill);
    // Fill 0x40, or 0x40404040, makes every word 0x40404040 by a single memset.
    const bool bytewise = fill < 256 || fill == low * 0x01010101u;
    if (bytewise) {
        std::memset(dib->pixels.get(), low, count * 4);
    } else {
        // 0xAABBGGRR to a pixel word with blue, green, red, alpha in memory order.
        const uint32_t red = fill & 0xFF, green = (fill >> 8) & 0xFF, blue = (fill >> 16) & 0xFF;
        // Example: 0xFF112233 becomes the word 0xFF332211, so red and blue trade places.
        const uint32_t word = blue | green << 8 | red << 16 | (fill & 0xFF000000u);
        std::fill_n(dib->pixels.get(), count, word);
    }
    return dib;
}

DibPtr copyDib(const Dib& source) {
    DibPtr copy = createDib32(source.width, source.height, kDibNoFill);
    if (copy) std::memcpy(copy->pixels.get(), source.pixels.get(), source.pixelCount() * 4);
    return copy;
}

}  // namespace kestrova
