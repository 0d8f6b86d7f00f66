#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What RenderVortexRays builds on the first line of its step.
struct VortexRayTables {
    std::array<uint8_t, 256> level;  // the ray profile's tone: a hard S-curve for shaped lines
    std::vector<int32_t> rays;       // n + 1 brightnesses 0..255, the last repeating the first
    std::vector<double> warpX;       // one offset per column
    std::vector<double> warpY;       // one offset per row
    PixelRecord rayColour;
    PixelRecord groundColour;
    bool overInput;                  // ground colour -1: the rays lie over the input line
    std::array<PixelRecord, 360> hueRamp;
    int32_t rainbowWeight;           // 0..256: the hue ramp's share of the spoke colour
    double twistFactor;
    double ringFactor;
    double inverseHalfDiagonal;
};

// Line shape of RenderVortexRays: (scattering << 16) | thickness, both in
// percent; 0 draws plain random rays.
constexpr int32_t VortexLineShape(int32_t scattering, int32_t thickness) { return scattering << 16 | thickness; }

// The tables for a width x height region, the ray brightnesses drawn from
// the engine's generator (one draw per ray, two for shaped lines). At most
// 369 rays (fewer than one count as one); the warp tables have one entry per
// column and per row, whatever the picture's size.
VortexRayTables RenderVortexRayTables(ImageEngine& engine, const ProcessRegion& region, int32_t rays,
                                      int32_t rangePercent, int32_t twist, int32_t distortion, int32_t rainbow,
                                      int32_t rayColour, int32_t groundColour, int32_t lineShape);

// The pixel at region position (x, y), the effect centre at (cx, cy): its
// blue, green and red become the spoke colour over the ground by the ray's
// level; p holds the input pixel (the ground when overInput), alpha kept.
void VortexRayPixel(const VortexRayTables& t, int32_t x, int32_t y, double cx, double cy, PixelRecord& p);

// RenderVortexRays(number of rays, range percent, twist, distortion, rainbow,
// ray colour, ground colour, line shape): rays of random brightness leaving
// the effect centre. They fade in between half and one and a half times the
// range (percent of the half diagonal) from the centre, turn further around
// it in proportion to the distance (twist, percent of a turn per half
// diagonal), and wobble with three smooth waves across each axis
// (distortion, percent). rainbow is the weight 0..256 of a hue ramp (two hue
// turns per revolution) in the ray colour; the recipes pass 256 for a ticked
// box and slider x 256 / 100 for a slider. ray and ground colour are colour
// values; a ground of -1 lays the rays over the picture. A line shape
// (VortexLineShape) turns the rays into crisp comic concentration lines,
// alternately faint and strong, scattering mixing in a random share, each
// at most thickness percent strong. Per pixel one square root and one
// arctangent. Recorded with count 1, ring 1, write-back 1, lines
// independent.
void RenderVortexRays(ImageEngine& engine, int32_t rays, int32_t rangePercent, int32_t twist, int32_t distortion,
                      int32_t rainbow, int32_t rayColour, int32_t groundColour, int32_t lineShape);

}  // namespace kestrova
