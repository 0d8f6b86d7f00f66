#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What the columns (or rows) of PerspectiveMap's output need, an array each,
// so that a line's pass reads its pixels' values side by side: the vanishing
// curve minus 0.5 and 1 / the side, the height of the trapezoid at the column
// (for a row: its width); noSide 1 where that side is 0.
struct PerspectiveLines {
    std::vector<double> curve;
    std::vector<double> inverseSide;
    std::vector<uint8_t> noSide;
};

// What PerspectiveMap builds on the first line of its step.
struct PerspectiveSettings {
    double ox, oy;             // offset of the picture: 0 for copy A, else the middle minus the centre
    double t, l, b, r;         // side factors (percent / 100)
    double kx, ky;             // vanishing-position curves, 1 - |position| * 0.0099
    int32_t px, py;            // the positions (their signs pick the direction)
    int32_t dx, dy;            // |L - R| and |T - B|: the shading weights
    bool shading;              // rear or front given and the sides differ
    std::vector<int32_t> rampX, rampY;  // 0..width and 0..height, in 1/256
    PerspectiveLines columns, rows;
};

// The settings of PerspectiveMap(L, T, R, B, px, py, rear, front, copy A) for a region and centre.
void BuildPerspectiveSettings(PerspectiveSettings& s, const ProcessRegion& region, const CentreGeometry& centre,
                              int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t px, int32_t py,
                              int32_t rear, int32_t front, bool fromCopyA);

// Entry j of a shading ramp of n + 1 entries from (start + 100)% to (end + 100)%, in 1/256.
int32_t PerspectiveRampEntry(int32_t j, int32_t n, int32_t start, int32_t end);

// Where pixel (x, y) samples, region-relative in pixels; false when the
// trapezoid's side factors meet at zero there (no source: an empty pixel).
bool PerspectiveSource(const PerspectiveSettings& s, const ProcessRegion& region, int32_t x, int32_t y, double& X,
                       double& Y);

// PerspectiveMap(side left, side top, side right, side bottom, position
// horizontal, position vertical, value rear, value front, from copy A): maps
// the picture into a trapezoid whose four sides are given in percent (100 =
// the full side) with a movable vanishing position, and optionally shades the
// far side by rear percent and the near side by front percent. Reads copy A
// when the last argument is 1, else the source picture; a transparent sample
// gives an empty pixel, and so does a pixel where the sides meet at zero
// width. One bilinear sample per pixel. Recorded with count 1, ring and
// write-back on; lines are independent.
void PerspectiveMap(ImageEngine& engine, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t px,
                    int32_t py, int32_t rear, int32_t front, int32_t fromCopyA);

}  // namespace kestrova
