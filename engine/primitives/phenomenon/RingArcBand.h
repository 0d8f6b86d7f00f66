#pragma once

#include <cmath>

namespace kestrova {

// The brightness across a thin elliptic ring: for a point at squared
// normalised distance q from the ring's centre, a tent over the band between
// 0.75 and 1 of the radius, 0 at its edges and 1 at 0.875; -1 off the band.
inline double RingArcBand(double q) {
    if (q < 0.5625 || q > 1) return -1;
    const double d = std::sqrt(q);
    return 1 - std::abs(((d - 0.75) * 4 - 0.5) * 2);
}

}  // namespace kestrova
