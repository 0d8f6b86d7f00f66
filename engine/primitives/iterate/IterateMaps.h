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
// in [0, 1); 0 at (0, 0).
inline double TurnsFromTop(double u, double v) {
    if (u == 0 && v == 0) return 0;
    const double t = std::atan2(u, -v) * (0.5 / std::numbers::pi);
    return t < 0 ? t + 1 : (t >= 1 ? 0 : t);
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
