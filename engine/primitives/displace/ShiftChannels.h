#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Colour misregistration: red, green and blue are each moved by their own
// offset and mixed with the unmoved picture by the dose (percent). An offset
// argument packs vertical * 65536 + (horizontal & 0xFFFF), both signed 16-bit;
// positive offsets move right and down. Recorded with count 2 (one copy runs
// along the rows, the other along the columns), ring and write-back on; writes
// blue, green and red.
void ShiftChannels(ImageEngine& engine, int32_t red, int32_t green, int32_t blue, int32_t dose);

// One line: channel[i] = (channel[i] * (256 - g) + channel[clamp(i - offset)] * g) >> 8
// with each channel's own offset along the line (index 0 blue, 1 green, 2 red)
// and g = dose * 256 / 100. Reads clamp at the line's ends.
void ShiftChannelsLine(std::span<const PixelRecord> input, std::span<PixelRecord> output,
                       const int32_t offsets[3], int32_t weight);

}  // namespace kestrova
