#pragma once

#include <cstdint>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// A colour parameter as an integer: -1 black; 0..0x00FFFFFF a direct colour
// 0x00BBGGRR; 0x01000000 and above a packed colour ((hue + 360) << 16 |
// saturation << 8 | lightness), where a hue field of 256..359 means a grey base.
// Returns the colour as 0x00BBGGRR.
int32_t ColourValueToRGB(int32_t value);

// A channel taken to a lightness percent as colour values take their colour:
// 50 keeps it, below 50 it is scaled towards black, above towards white (100
// and above are white).
constexpr int32_t AtLightness(int32_t channel, int32_t lightness) {
    if (lightness < 50) return channel * lightness / 50;
    if (lightness <= 100) return (255 * (lightness - 50) + channel * (100 - lightness)) / 50;
    return 255;
}

// The same colour as a working pixel: opaque, inside the picture, luma filled.
PixelRecord ColourValueToPixel(int32_t value);

// The engine's clamp: value limited to [low, high].
constexpr int32_t ClampPick(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : (value > high ? high : value);
}

// A channel value limited to 0..255.
constexpr int32_t clamp255(int32_t v) { return ClampPick(v, 0, 255); }

}  // namespace kestrova
