#pragma once

// What the iterating mappings share: the direction of an offset from the
// effect centre as turns from straight up, and the nested copies of the
// picture that IterateScale and IterateRotation draw.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The direction of (u, v) (v downwards) in turns clockwise from straight up,
// in [0, 1); 0 at (0, 0). The arctangent is the odd polynomial of
// Abramowitz and Stegun 4.4.49 on the octant (error under 2e-8 radians, far
// below a 1/10,000 pixel step at any distance a picture has), at a fraction
// of the library's cost.
inline double TurnsFromTop(double u, double v) {
    const double up = -v, right = u;
    const double a = std::abs(up), b = std::abs(right);
    if (a == 0 && b == 0) return 0;
    const bool steep = b > a;
    const double t = steep ? a / b : b / a;
    const double s = t * t;
    double angle = t * (0.9999993329 +
                        s * (-0.3332985605 +
                             s * (0.1994653599 +
                                  s * (-0.1390853351 +
                                       s * (0.0964200441 +
                                            s * (-0.0559098861 + s * (0.0218612288 - 0.0040540580 * s)))))));
    if (steep) angle = std::numbers::pi / 2 - angle;
    if (up < 0) angle = std::numbers::pi - angle;
    const double turns = angle * (0.5 / std::numbers::pi);
    if (right < 0) return turns > 0 ? 1 - turns : 0;
    return turns < 1 ? turns : 0;
}

// Copies of the picture nested inside it toward the effect centre: copy 0 is
// the picture itself; copy k is the picture scaled about the centre by q^k and
// turned about it by k steps; each copy lies over the larger ones, so a pixel
// shows the smallest copy that covers it. q makes the innermost copy
// (k = count) innermostPercent of the picture, or 1 / (count + 1) of it at 0.
struct NestedCopies {
    int32_t count = 0;
    std::vector<double> inverseScale, cosTurn, sinTurn;  // per copy
    std::vector<int32_t> deepestAt;                      // per whole pixel of distance: no deeper copy reaches it
    double left = 0, right = 0, top = 0, bottom = 0;     // the picture's sides from the centre
};
void BuildNestedCopies(NestedCopies& copies, const ImageEngine& engine, int32_t count, double stepDegrees,
                       int32_t innermostPercent);

// The step of IterateScale and IterateRotation: each output pixel samples the
// copy that shows there.
void SampleNestedCopies(ImageEngine& engine, int32_t count, double stepDegrees, int32_t innermostPercent);

}  // namespace kestrova
