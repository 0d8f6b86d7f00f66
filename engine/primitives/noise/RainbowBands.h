#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

// RainbowBands(interval, angle, bend): the colour bands of interference, a
// full rainbow (hues 0..359 at full saturation, lightness 50) repeating
// every `interval` pixels (held to 2..4,096) across the direction `angle`
// (degrees; 0 bands run down the picture), each band bent aside by
// luma * bend * 360 / 25,500 hues (truncated; bend percent of an interval at
// luma 255), so the bands swerve
// with the picture's light and dark as the fringes of a thin film do. The
// band's colour replaces blue, green and red. Recorded with count 1, ring and
// write-back on; lines independent, in rows or columns. Cost: a table look-up
// per pixel.
void RainbowBands(ImageEngine& engine, int32_t interval, int32_t angle, int32_t bend);

// The settings of one step: the hue ramp and the band's phase per pixel.
struct RainbowSettings {
    PixelRecord ramp[360];
    double alongX, alongY;  // phase change per pixel, in hues
    int32_t bend;           // percent of an interval at luma 255
};
RainbowSettings RainbowBandSettings(int32_t interval, int32_t angle, int32_t bend);

// One line: pixel i at region-relative (x + i * dx, y + i * dy).
void RainbowBandLine(const RainbowSettings& settings, std::span<const PixelRecord> input, int32_t x, int32_t y,
                     int32_t dx, int32_t dy, std::span<PixelRecord> output);

}  // namespace kestrova
