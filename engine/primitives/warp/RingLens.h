#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/mapping/TwistLens.h"

namespace kestrova {

// RingLens(size, thickness, multiplier, ratio, frame, source): a ring of glass
// round the effect centre that magnifies the picture under it. The ring's
// middle runs along the ellipse of size percent of the half extents (ratio
// 50 round, as TwistLens reads its aspect); its width is thickness / 100 of
// that radius. Across the ring (s from -1 at the inner rim to 1 at the outer)
// a pixel reads at s (1 - k (1 - s^2)) of the ring's half width from its
// middle, k = multiplier / 200 x 0.9: the middle of the ring magnifies, its
// rims squeeze. frame / 100 darkens the rims of the glass (by s^4). Thickness
// or multiplier 0 copies the picture (with its frame). source 1 reads copy A
// when one is kept. Sources beyond the picture read its sides. One bilinear
// sample per pixel. Recorded with six arguments; one step, ring 0,
// write-back 1, lines independent.
void RingLens(ImageEngine& engine, int32_t size, int32_t thickness, int32_t multiplier, int32_t ratio,
              int32_t frame, int32_t source);

// Where each pixel of the cursor's line samples, in 1/10,000 pixel from the
// picture's origin, and its shade (-256..0), for the ring of zone g round the
// centre (cx, cy).
void RingLensLine(const TwistGeometry& g, const ProcessRegion& region, double cx, double cy, int32_t thickness,
                  int32_t multiplier, int32_t frame, const ExecutionCursor& c, int32_t* xs, int32_t* ys,
                  int16_t* shades);

}  // namespace kestrova
