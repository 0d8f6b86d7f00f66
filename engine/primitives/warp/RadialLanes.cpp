/*
 * Vectorised passes over a block of up to kLaneBlock pixels: the centre distances of the block,
 * then each distance looked up in the warp's table to turn and scale its pixel's offset into a
 * held source position.
 */
#include "engine/primitives/warp/RadialLanes.h"

#include <cmath>

namespace kestrova {

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void CentreDistances(const RadialBlock& block, double scale, double* distances) {
    const RadialBlock b = block;
    for (int32_t i = 0; i < b.count; ++i) {
        const double u = b.across(i), v = b.down(i);
        distances[i] = std::sqrt(u * u + v * v) * scale;
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void TurnedHeldSources(const RadialWarp& warp, const RadialBlock& block, const double* distances, double spanX,
                       double spanY, int32_t* xs, int32_t* ys) {
    const RadialBlock b = block;
    // Per-pixel lookup results; atLanes fills the first b.count entries, so a block must not hold
    // more than kLaneBlock pixels.
    int32_t entries[kLaneBlock];
    double fractions[kLaneBlock], as[kLaneBlock], bs[kLaneBlock];
    warp.atLanes(distances, b.count, entries, fractions, as, bs);
    for (int32_t i = 0; i < b.count; ++i) {
        const double u = b.across(i), v = b.down(i);
        xs[i] = HeldSourceLane(b.cx + as[i] * u - bs[i] * v, spanX);
        ys[i] = HeldSourceLane(b.cy + bs[i] * u + as[i] * v, spanY);
    }
}

}  // namespace kestrova
