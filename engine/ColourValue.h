#pragma once

#include <cstdint>

namespace kestrova {

// A colour parameter as an integer: -1 black; 0..0x00FFFFFF a direct colour
// 0x00BBGGRR; 0x01000000 and above a packed colour ((hue + 360) << 16 |
// saturation << 8 | lightness), where a hue field of 256..359 means a grey base.
// Returns the colour as 0x00BBGGRR.
int32_t ColourValueToRGB(int32_t value);

}  // namespace kestrova
