/*
 * Fills every ramp entry with an opaque colour and its luma: white when the hue offset is
 * negative, otherwise what ColourValueToRGB gives for that entry's evenly stepped hue.
 */
#include "engine/colour/HueRamp.h"

#include "engine/core/ColourValue.h"

namespace kestrova {

void BuildHueRamp(std::span<PixelRecord> ramp, int32_t hueOffset, int32_t saturation, int32_t lightness) {
    const int32_t n = static_cast<int32_t>(ramp.size());
    for (int32_t i = 0; i < n; ++i) {
        PixelRecord& entry = ramp[static_cast<size_t>(i)];
        // Cleared first so that every byte the loop does not set stays zero.
        entry = PixelRecord{};
        if (hueOffset < 0) {
            entry.blue = entry.green = entry.red = 255;
        } else {
            // With n = 6 and hueOffset 30, entry 2 gets hue 30 + 120 = 150; an offset of 400 wraps
            // to 40 for entry 0.
            const int32_t hue = (hueOffset + i * 360 / n + 360000) % 360;
            const int32_t rgb = ColourValueToRGB(((hue + 360) << 16) + (saturation << 8) + lightness);
            // The result holds red in its low byte, then green, then blue.
            entry.red = static_cast<uint8_t>(rgb);
            entry.green = static_cast<uint8_t>(rgb >> 8);
            entry.blue = static_cast<uint8_t>(rgb >> 16);
            if (entry.red == 0) entry.red = 1;
            if (entry.green == 0) entry.green = 1;
            if (entry.blue == 0) entry.blue = 1;
        }
        entry.alpha = 255;
        entry.luma = lumaOf(entry);
    }
}

}  // namespace kestrova
