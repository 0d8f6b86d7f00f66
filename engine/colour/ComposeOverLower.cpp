#include "engine/colour/ComposeOverLower.h"

#include <algorithm>

#include "engine/colour/ColourBytes.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {

// A block at a time: first each pixel's alpha and mixing weight k from the
// upper and lower alphas, then every byte of the block's records mixed by its
// pixel's k, then the mixed colours and the alpha go into the destination
// records, whose other bytes stay; the block is read whole before it is
// written, so the destination may be either line.
// With w <= 256 the result's alpha lies in 0..255 and is at least the lower
// alpha al, so al * 256 / alpha is at most 256, k at most 255 and the colour
// mix below 255 * 255 < 2^16. The quotient is taken in single precision: both
// operands are exact, and a quotient that is not whole lies at least 1 / 255
// from the next whole number, far more than a float below 2^9 can be rounded
// (2^-16), so its truncation is the integer quotient. Where the alpha is 0 so
// is al: 0 / 1 gives k = 0 and the colours stay.
KESTROVA_VECTOR_LOOPS
void ComposeOverLower(PixelRecord* destination, const PixelRecord* lower, const PixelRecord* upper, int32_t w,
                      int32_t n) {
    constexpr int32_t kBlock = 256;
    for (int32_t first = 0; first < n; first += kBlock) {
        const int32_t count = std::min(kBlock, n - first);
        const PixelRecord* l = lower + first;
        const PixelRecord* u = upper + first;
        PixelRecord* d = destination + first;
        PixelRecord weights[kBlock];  // k in the blue, green and red bytes
        uint32_t resultAlpha[kBlock];
        for (int32_t i = 0; i < count; ++i) {
            const int32_t au = (int32_t(loadRecord(u + i) >> 24 & 0xFF) * w) >> 8;
            const int32_t al = int32_t(loadRecord(l + i) >> 24 & 0xFF);
            const int32_t alpha = 255 - ((255 - al) * (255 - au)) / 255;
            const int32_t over = int32_t(float(al * 256) / float(std::max(alpha, 1)));
            const uint64_t k = uint64_t((over * (255 - au)) >> 8);
            storeRecord(weights + i, k | k << 8 | k << 16);
            resultAlpha[i] = uint32_t(alpha);
        }
        PixelRecord mixed[kBlock];
        const uint8_t* dk = reinterpret_cast<const uint8_t*>(weights);
        const uint8_t* dd = reinterpret_cast<const uint8_t*>(d);
        const uint8_t* ll = reinterpret_cast<const uint8_t*>(l);
        uint8_t* m = reinterpret_cast<uint8_t*>(mixed);
        for (int32_t j = 0; j < count * 8; ++j) m[j] = uint8_t(uint16_t(dd[j] * (255 - dk[j]) + ll[j] * dk[j]) / 255);
        for (int32_t i = 0; i < count; ++i) {
            const uint32_t pixel = uint32_t(loadRecord(mixed + i) & kColourBytes) | resultAlpha[i] << 24;
            storeRecord(d + i, withPixelWord(loadRecord(d + i), pixel));
        }
    }
}

}  // namespace kestrova
