#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Where ZoneBlur's radius map comes from.
enum ZoneBlurType : int32_t {
    kZoneRadial = 0,     // grows with the distance from the centre (other values too)
    kZoneTiltShift = 1,  // grows on one side of a line through the centre at an angle
    kZoneMiniature = 2,  // grows with the distance from the centre row
    kZoneMask = 3,       // the MarkPlane's mask byte scaled to the largest radius
};

// The step's tables: the radius curve P over 4,097 positions, the axis
// factors and the angle of the tilt-shift line, and the half-radius table
// of the current pass.
struct ZoneBlurTables {
    int32_t type;
    int32_t largestRadius;  // R, 1..255
    std::array<uint8_t, 4097> curve;  // P[i] = floor((i / 4096)^(b / 100) * R)
    double ex, ey;          // axis factors of the radial zone, with the inverse half extents
    double inverseHalfX, inverseHalfY;
    double sine, cosine;    // of the tilt-shift angle
    double centreX, centreY;
    std::array<uint8_t, 256> half;  // H[i] = ((pass >> 1) + i) >> 1
};

// The tables of the first pass for a picture of width x height.
ZoneBlurTables ZoneBlurSetup(int32_t strength, int32_t exponent, int32_t aspect, int32_t angle, int32_t type,
                             const ProcessRegion& region, const CentreGeometry& centre);
// The half-radius table of pass 0..3: the first two passes halve rounding
// down, the last two rounding up.
void ZoneBlurHalves(ZoneBlurTables& tables, int32_t pass);

// The radius map byte of the pixel at offsets (cx, cy); mask is the byte the
// MarkPlane holds there (used by the mask type).
uint8_t ZoneBlurRadius(const ZoneBlurTables& tables, int32_t cx, int32_t cy, uint8_t mask);

// One moving-average pass along a line: pixel x becomes the mean of the
// pixels x - r .. x + r inside the line, r = H[map byte of x]. The window's
// sums move by the pixels that enter and leave it, whatever r does. map[i *
// mapStride] is the byte of pixel i. Bytes other than blue, green and red
// come from in.
void ZoneBlurLine(std::span<const PixelRecord> in, const uint8_t* map, int32_t mapStride,
                  const std::array<uint8_t, 256>& half, std::span<PixelRecord> out);

// ZoneBlur(strength, exponent, aspect, angle, type): a blur whose radius
// varies over the picture. The first pass writes a radius map into the
// MarkPlane (up to strength / 800 of the shorter side, along a power curve of
// the distance from the centre, from a line through it, from the centre row,
// or from a mask the MarkPlane holds); each of four passes, alternating rows
// and columns, then runs a moving average of each pixel's own radius along
// the line. Costs per pixel the samples by which the window changes.
// Recorded with five arguments, repeated four times, ring 1, write-back 1.
void ZoneBlur(ImageEngine& engine, int32_t strength, int32_t exponent, int32_t aspect, int32_t angle, int32_t type);

}  // namespace kestrova
