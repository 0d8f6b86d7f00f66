/*
 * Turns integer colour parameters into 0x00BBGGRR values and into working pixels.
 * ColourValueToPixel unpacks the result of ColourValueToRGB into channels.
 */
#include "engine/core/ColourValue.h"

#include <algorithm>

#include "engine/core/PixelRecord.h"

namespace kestrova {

int32_t ColourValueToRGB(int32_t value) {
    if (value == -1) return 0;
    if (value < 0x01000000) return value;

    const int32_t hue = (value >> 16) & 0xFFFF;
    const int32_t saturation = std::min((value >> 8) & 0xFF, 100);
    const int32_t lightness = value & 0xFF;

    int32_t channel[3] = {128, 128, 128};  // red, green, blue; grey base without a hue
    if (hue >= 360) {
        // Hue wheel in sextants: f(k) is 1 on three consecutive sextants.
        const int32_t q = (hue - 360) / 60, g = (hue - 360) % 60;
        auto f = [](int32_t k) { return (k % 6) / 3; };
        // Example: a hue field of 360 gives q=0 and g=0, so red uses f(4)=1, green f(2)=0 and blue
        // f(0)=0, which is pure red at 255.
        channel[0] = (f(q + 4) * (60 - g) + f(q + 5) * g) * 255 / 60;
        channel[1] = (f(q + 2) * (60 - g) + f(q + 3) * g) * 255 / 60;
        channel[2] = (f(q) * (60 - g) + f(q + 1) * g) * 255 / 60;
    }
    const int32_t grey = lumaOf(channel[0], channel[1], channel[2]);
    // Each channel is pulled toward the grey luma by the saturation percent, then taken to the
    // lightness; with saturation 0 all three channels become the grey.
    for (int32_t& c : channel) c = AtLightness(grey + saturation * (c - grey) / 100, lightness);
    return (channel[2] & 0xFF) << 16 | (channel[1] & 0xFF) << 8 | (channel[0] & 0xFF);
}

PixelRecord ColourValueToPixel(int32_t value) {
    const int32_t rgb = ColourValueToRGB(value);
    PixelRecord p{};
    p.red = uint8_t(rgb);
    p.green = uint8_t(rgb >> 8);
    p.blue = uint8_t(rgb >> 16);
    p.alpha = 255;
    p.luma = lumaOf(p);
    p.inside = 1;
    return p;
}

}  // namespace kestrova
