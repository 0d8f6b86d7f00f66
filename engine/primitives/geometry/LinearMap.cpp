#include "engine/primitives/geometry/LinearMap.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

LinearMap InverseLinearMap(double fxx, double fxy, double fyx, double fyy, double scale, double middleX,
                           double middleY) {
    const double determinant = (fxx * fyy - fxy * fyx) * scale;
    // A picture flattened onto a line (or to a point) has no source behind its pixels.
    if (!(std::abs(determinant) > 1e-9) || !(scale > 0)) return {0, 0, 0, 0, middleX, middleY, false};
    return {fyy / determinant, -fxy / determinant, -fyx / determinant, fxx / determinant, middleX, middleY, true};
}

double ShrinkWithinRange(double fxx, double fxy, double fyx, double fyy, double halfX, double halfY) {
    // The corners reach these half extents once moved.
    const double reachX = std::abs(fxx) * halfX + std::abs(fxy) * halfY;
    const double reachY = std::abs(fyx) * halfX + std::abs(fyy) * halfY;
    double scale = 1;
    if (reachX > halfX) scale = std::min(scale, halfX / reachX);
    if (reachY > halfY) scale = std::min(scale, halfY / reachY);
    return scale;
}

}  // namespace kestrova
