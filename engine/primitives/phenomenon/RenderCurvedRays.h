#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The four control points of every ray (x, y pairs, picture coordinates,
// ray after ray), four draws from the engine's generator per ray. (cx, cy)
// is the effect centre in the region, whose origin is (region.x0, y0).
std::vector<int32_t> CurvedRayPoints(ImageEngine& engine, const ProcessRegion& region, double cx, double cy,
                                     int32_t rays, int32_t angle, int32_t spread);

// RenderCurvedRays(number of rays, angle, spread): a fan of thin white
// curves from the effect centre out past every edge of the picture, spread
// over spread degrees around the angle (0 up, positive clockwise). Each is a
// cubic Bezier curve whose control points, one, two and three thirds of the
// picture's diagonal out, stray from the axis by about three, two and one
// times the ray's fan offset, at random between half and all of it, so the
// curve bends towards the axis. Drawn into the output picture on the step's
// first line; the curves end at the picture's edges. Cost: the curves'
// pixels. Recorded with count 1, ring 0, write-back 0.
void RenderCurvedRays(ImageEngine& engine, int32_t rays, int32_t angle, int32_t spread);

}  // namespace kestrova
