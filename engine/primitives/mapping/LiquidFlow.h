#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The sine of the angle a pixel of brightness luma (0..255, decimal) turns
// into: a full turn over 0..255, plus angle degrees.
double LiquidFlowSine(double luma, int32_t angle);

// Where LiquidFlow samples copy A for a pixel at (x, y) moved by s (the sine
// times dose / 100): the position in pixels, region-relative.
struct FlowPoint {
    double x, y;
};
FlowPoint LiquidFlowPoint(const ProcessRegion& region, double s, int32_t x, int32_t y);

// LiquidFlow(dose, angle): displaces the picture kept in copy A by the
// brightness of the current layer. Every pixel turns its brightness into an
// angle (a full turn over 0..255, plus angle degrees); the sine of that angle,
// times dose percent of the picture, moves the sample diagonally across copy
// A, and positions past an edge fold back mirrored. One bilinear sample per
// pixel. Recorded with count 1, ring and write-back on, and asks for copy A;
// lines are independent.
void LiquidFlow(ImageEngine& engine, int32_t dose, int32_t angle);

}  // namespace kestrova
