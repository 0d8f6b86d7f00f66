#pragma once

#include <cstdint>
#include <span>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// A ramp of n = ramp.size() hues that tints the copies of ShakeCopies and
// colours RainbowVignette: entry i is the packed colour of hue
// (hueOffset + i * 360 / n) mod 360 at the given saturation and lightness, as
// blue, green and red bytes. A negative hue offset makes every entry white. A
// channel that comes out 0 is stored as 1, so a tint never removes a channel.
void BuildHueRamp(std::span<PixelRecord> ramp, int32_t hueOffset, int32_t saturation, int32_t lightness);

}  // namespace kestrova
