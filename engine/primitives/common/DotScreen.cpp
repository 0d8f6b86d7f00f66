/*
 * Rotates the pixel by the screen angle into cell units, then sums one cosine per axis, scaled to
 * run from -0.5 to +0.5.
 */
#include "engine/primitives/common/DotScreen.h"

#include <cmath>

namespace kestrova {

double DotScreen(int32_t x, int32_t y, double cell, double angleDegrees) {
    constexpr double kTurn = 6.283185307179586;
    const double a = angleDegrees * kTurn / 360, c = std::cos(a), s = std::sin(a);
    const double u = (x * c + y * s) / cell, v = (-x * s + y * c) / cell;
    return -0.25 * (std::cos(kTurn * u) + std::cos(kTurn * v));
}

}  // namespace kestrova
