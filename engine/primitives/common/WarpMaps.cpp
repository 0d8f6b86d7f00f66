#include "engine/primitives/common/WarpMaps.h"

#include <cstring>

#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

// One colour byte of a record lightened or darkened by shade / 256 of the way.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline uint64_t shadedByte(uint64_t record, int shift, int32_t shade) {
    const int32_t v = int32_t(record >> shift & 0xFF);
    const int32_t lighter = v + ((255 - v) * shade >> 8), darker = v - (v * -shade >> 8);
    return uint64_t(uint32_t(shade >= 0 ? lighter : darker) & 0xFF);
}

// Every record is worked out, shaded or not, and the unshaded ones keep
// what they held: a branch would keep the loop from vectorising.
template <class Shade>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void shadeLine(const Shade* __restrict shades, int32_t n,
                                                                PixelRecord* __restrict line) {
    for (int32_t i = 0; i < n; ++i) {
        uint64_t record;
        std::memcpy(&record, line + i, sizeof record);
        const int32_t given = shades[i];
        const int32_t shade = given < -256 ? -256 : given > 256 ? 256 : given;
        const uint64_t blue = shadedByte(record, 0, shade), green = shadedByte(record, 8, shade),
                       red = shadedByte(record, 16, shade);
        const uint64_t luma = uint64_t(lumaOf(int(red), int(green), int(blue)));
        const uint64_t shaded = (record & 0xFFFF'FF00'FF00'0000u) | blue | green << 8 | red << 16 | luma << 32;
        const uint64_t result = shade != 0 ? shaded : record;
        std::memcpy(line + i, &result, sizeof result);
    }
}

}  // namespace

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void ShadeSamples(PixelRecord* line, const int32_t* shades, int32_t n) {
    shadeLine(shades, n, line);
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void ShadeSamples(PixelRecord* line, const int16_t* shades, int32_t n) {
    shadeLine(shades, n, line);
}

}  // namespace kestrova
