#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What RenderFlameBurst computes on the first line of its step.
struct FlameBurstShape {
    double inverseRadius;  // q: 1 / a quarter of size percent of the smaller half side; 0 draws no blob
    double sinTheta, cosTheta;
    double acrossScale;        // k = 100 / ratio
    std::vector<double> reach;  // T: the blob reaches 1 / T units in each of its N directions
};

// The shape from the engine's generator: one draw per direction sample of
// the first half (the second half mirrors it). samples is clamped to 1..360.
FlameBurstShape RenderFlameBurstShape(ImageEngine& engine, double halfMin, int32_t sizePercent, int32_t samples,
                                      int32_t length, int32_t ratioPercent, int32_t angle);

// The blob's grey level (0..255) at (dx, dy) pixels from the centre.
int32_t FlameBurstLevel(const FlameBurstShape& s, double dx, double dy);

// RenderFlameBurst(size percent, direction samples, length, ratio percent,
// angle): a soft grey blob around the effect centre whose reach varies at
// random from direction to direction, longest along the angle (0 straight
// up) and mirror-symmetric about it: the jet of a flame or a muzzle flash.
// The grey is 255 × (1 - d²) for d the distance in units of the direction's
// reach; the unit is a quarter of size percent of the smaller half side,
// stretched across the angle by 100 / ratio. length (about 5,000..9,000)
// sets how far the jet reaches along the angle: 1 / (1 - (length + up to
// 499) / 10,000) units. Blue, green and red are replaced, alpha kept. Per
// pixel one square root and one arctangent. Recorded with count 1, ring 1,
// write-back 1, lines independent.
void RenderFlameBurst(ImageEngine& engine, int32_t sizePercent, int32_t samples, int32_t length,
                      int32_t ratioPercent, int32_t angle);

}  // namespace kestrova
