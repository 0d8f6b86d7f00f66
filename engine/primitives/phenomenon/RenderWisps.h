#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The settings of RenderWisps, in the order they are recorded.
struct WispSettings {
    int32_t curves;         // per direction
    int32_t sizePercent;    // a curve unit is size percent of the smaller picture span
    int32_t controlPoints;  // per curve, 1..100
    int32_t angle;          // degrees, 0 drifting up
    int32_t wiggle;         // side-to-side wander, up to wiggle x 0.0005 units a step
    int32_t allDirections;  // 1: eight sets of curves, 45 degrees apart
};

// Every curve's control points (x, y pairs, picture coordinates, the
// control points of a curve after one another, curve after curve, direction
// after direction), two draws per step of a curve (side, then along). (cx,
// cy) is the effect centre in the region.
std::vector<int32_t> WispPoints(ImageEngine& engine, const WispSettings& s, const ProcessRegion& region, double cx,
                                double cy);

// RenderWisps(curves per direction, size percent, control points, angle,
// wiggle, all directions): wandering white curves that leave the effect
// centre and drift away along the angle (0 up) with random side-to-side
// wiggles, every curve a random walk of control points drawn as joined cubic
// Bezier curves: the trails of smoke and fairy dust. With the all-directions
// flag eight sets leave the centre 45 degrees apart. Drawn into the output
// picture on the step's first line; the curves end at the picture's edges.
// Cost: the curves' pixels. Recorded with count 1, ring 0, write-back 0.
void RenderWisps(ImageEngine& engine, int32_t curves, int32_t sizePercent, int32_t controlPoints, int32_t angle,
                 int32_t wiggle, int32_t allDirections);

}  // namespace kestrova
