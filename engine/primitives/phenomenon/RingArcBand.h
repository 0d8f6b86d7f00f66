#pragma once

#include <cmath>
#include <cstdint>

#include "engine/primitives/phenomenon/LineSpan.h"

namespace kestrova {

// The brightness across a thin elliptic ring: for a point at squared
// normalised distance q from the ring's centre, a tent over the band between
// 0.75 and 1 of the radius, 0 at its edges and 1 at 0.875; -1 off the band.
inline double RingArcBand(double q) {
    if (q < 0.5625 || q > 1) return -1;
    const double d = std::sqrt(q);
    return 1 - std::abs(((d - 0.75) * 4 - 0.5) * 2);
}

// Calls visit(i) for the positions i of a line of length pixels where the
// band can lie: inside the ellipse (a0 + da i)^2 + (b0 + db i)^2 <= 1 and
// not surely inside three quarters of it.
template <class Visit>
void ForEachRingBandPixel(double a0, double da, double b0, double db, int32_t length, Visit&& visit) {
    LineSpan outer, hole;
    outer.keepInsideEllipse(a0, da, b0, db, 1);
    hole.keepInsideEllipse(a0, da, b0, db, 0.5625);
    const int32_t holeFirst = hole.innerFirst(length), holeEnd = hole.innerEnd(length);
    for (int32_t i = outer.first(), end = outer.end(length); i < end; ++i) {
        if (i >= holeFirst && i < holeEnd) {
            i = holeEnd - 1;
            continue;
        }
        visit(i);
    }
}

}  // namespace kestrova
