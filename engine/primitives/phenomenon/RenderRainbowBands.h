#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What RenderRainbowBands builds on the first line of its step.
struct RainbowBandTables {
    std::array<PixelRecord, 360> hueRamp;
    double sinTheta, cosTheta;
    double inverseRadius;  // t: 1 / (size percent of the smaller half side); 0 draws nothing
    double squeeze;        // 100 / ratio across the angle
};

// The tables for a region whose smaller half side is halfMin; colourValue
// is a packed colour value whose hue starts the ramp.
RainbowBandTables RenderRainbowBandTables(double halfMin, int32_t sizePercent, int32_t ratioPercent, int32_t angle,
                                          int32_t colourValue);

// The bands at (dx, dy) pixels from the centre: p becomes the all-zero
// record with its blue, green and red set.
void RainbowBandPixel(const RainbowBandTables& t, double dx, double dy, PixelRecord& p);

// RenderRainbowBands(size percent, ratio percent, angle, colour value): two
// elliptic bands around the effect centre on black, 0.25..0.5 and 0.75..1 of
// the radius (size percent of the smaller half side; across the angle ratio
// percent of it), the hue running over half a hue ramp across each band that
// starts at the colour value's hue, at its saturation and lightness, the
// brightness peaking in the middle of each band. The outer band fades
// towards the ends of the angle's axis, the inner one is split into two
// lobes. Alpha is left 0. Per pixel one square root. Recorded with count 1,
// ring 1, write-back 1, lines independent.
void RenderRainbowBands(ImageEngine& engine, int32_t sizePercent, int32_t ratioPercent, int32_t angle,
                        int32_t colourValue);

}  // namespace kestrova
