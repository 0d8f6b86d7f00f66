#pragma once

#include <cstdint>

namespace kestrova {

// The engine's working pixel. Bytes 0..3 have the layout of a picture pixel,
// so moving a pixel between a picture and a record is a 4-byte copy.
struct PixelRecord {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t alpha;   // 0 for a pixel read from outside the picture
    uint8_t luma;    // filled on every read from a picture
    uint8_t inside;  // 1 when read from inside the picture, 0 when clamped
    uint8_t spare[2];  // scratch for individual primitives; reads and writes keep it
};
static_assert(sizeof(PixelRecord) == 8);

// Fixed pixels that operations copy: every byte zero, every byte 0xFF.
inline constexpr PixelRecord kZeroPixel{};
inline constexpr PixelRecord kOnesPixel{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, {0xFF, 0xFF}};

// Integer luma used everywhere in the engine: (R*299 + G*587 + B*114) / 1000.
constexpr uint8_t lumaOf(int red, int green, int blue) {
    return static_cast<uint8_t>((red * 299 + green * 587 + blue * 114) / 1000);
}

constexpr uint8_t lumaOf(const PixelRecord& p) { return lumaOf(p.red, p.green, p.blue); }

// A picture pixel (blue, green, red, alpha in memory order) as a 32-bit word.
inline uint32_t pixelWord(const PixelRecord& p) {
    return uint32_t(p.blue) | uint32_t(p.green) << 8 | uint32_t(p.red) << 16 | uint32_t(p.alpha) << 24;
}

inline void setPixelWord(PixelRecord& p, uint32_t word) {
    p.blue = uint8_t(word);
    p.green = uint8_t(word >> 8);
    p.red = uint8_t(word >> 16);
    p.alpha = uint8_t(word >> 24);
}

}  // namespace kestrova
