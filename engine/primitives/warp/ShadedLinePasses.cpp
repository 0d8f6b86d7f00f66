#include "engine/primitives/warp/ShadedLinePasses.h"

#include <cstring>

#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

KESTROVA_VECTOR_LOOPS
void moveByOrigin(int32_t originX, int32_t originY, int32_t n, int32_t* __restrict xs, int32_t* __restrict ys) {
    for (int32_t i = 0; i < n; ++i) {
        xs[i] += originX;
        ys[i] += originY;
    }
}

// One colour byte of a record lightened or darkened by shade / 256 of the way.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline uint64_t shadedByte(uint64_t record, int shift, int32_t shade) {
    const int32_t v = int32_t(record >> shift & 0xFF);
    const int32_t lighter = v + ((255 - v) * shade >> 8), darker = v - (v * -shade >> 8);
    return uint64_t(uint32_t(shade >= 0 ? lighter : darker) & 0xFF);
}

// Every record is worked out, shaded or not, and the unshaded ones keep
// what they held: a branch would keep the loop from vectorising.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void shadeLine(const int32_t* __restrict shades, int32_t n, PixelRecord* __restrict line) {
    for (int32_t i = 0; i < n; ++i) {
        uint64_t record;
        std::memcpy(&record, line + i, sizeof record);
        const int32_t shade = shades[i] < -256 ? -256 : shades[i] > 256 ? 256 : shades[i];
        const uint64_t blue = shadedByte(record, 0, shade), green = shadedByte(record, 8, shade),
                       red = shadedByte(record, 16, shade);
        const uint64_t luma = uint64_t(lumaOf(int(red), int(green), int(blue)));
        const uint64_t shaded = (record & 0xFFFF'FF00'FF00'0000u) | blue | green << 8 | red << 16 | luma << 32;
        const uint64_t result = shade != 0 ? shaded : record;
        std::memcpy(line + i, &result, sizeof result);
    }
}

}  // namespace

void ReadShadedSamples(ImageEngine& engine, const ImageDescriptor& picture, int32_t* xs, int32_t* ys,
                       const int32_t* shades, PixelRecord* line) {
    const RunBlock& run = engine.run;
    const int32_t count = run.cursor.lineLength;
    moveByOrigin(run.region.x0 * 10'000, run.region.y0 * 10'000, count, xs, ys);
    ReadSamples(picture, xs, ys, count, line);
    shadeLine(shades, count, line);
}

}  // namespace kestrova
