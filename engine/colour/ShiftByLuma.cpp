#include "engine/colour/ShiftByLuma.h"

#include <algorithm>
#include <cstring>

#include "engine/core/ColourValue.h"
#include "engine/core/RecordWords.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {

// A block at a time: the lumas in lanes, each one's change looked up, then
// every byte of the block's records moved by its pixel's change (blue, green
// and red; the other bytes by none) and clamped to 0..255. The changes lie in
// -1279..1024, so the sums fit 16-bit lanes. The block is read whole before
// it is written, so the destination may be the upper line.
KESTROVA_VECTOR_LOOPS
void ShiftByLuma(PixelRecord* destination, const PixelRecord* upper, int32_t n, const int16_t* lumaShift) {
    constexpr int32_t kBlock = 256;
    for (int32_t first = 0; first < n; first += kBlock) {
        const int32_t count = std::min(kBlock, n - first);
        const PixelRecord* u = upper + first;
        int32_t luma[kBlock];
        for (int32_t i = 0; i < count; ++i) {
            const uint64_t p = loadRecord(u + i);
            luma[i] = lumaOf(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF));
        }
        int16_t shifts[kBlock * 8];
        for (int32_t i = 0; i < count; ++i) {
            int16_t* s = shifts + 8 * i;
            s[0] = s[1] = s[2] = lumaShift[luma[i]];
            s[3] = s[4] = s[5] = s[6] = s[7] = 0;
        }
        PixelRecord moved[kBlock];
        const uint8_t* from = reinterpret_cast<const uint8_t*>(u);
        uint8_t* to = reinterpret_cast<uint8_t*>(moved);
        for (int32_t j = 0; j < count * 8; ++j) to[j] = uint8_t(clamp255(from[j] + shifts[j]));
        std::memcpy(destination + first, moved, size_t(count) * sizeof(PixelRecord));
    }
}

}  // namespace kestrova
