#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/BoxesOnLine.h"

namespace kestrova {

// The spheres RenderSphereRing places on its step's first line: centres
// (region-relative) in order round the ellipse, and their common radius.
struct SphereRing {
    struct Sphere {
        double x, y;
    };
    std::vector<Sphere> spheres;
    std::vector<PixelBox> boxes;  // each sphere's, a pixel beyond its radius
    double radius;         // 0: the spheres have no size and draw nothing
    double radiusSquared;
};
SphereRing PlaceSphereRing(const ImageEngine& engine, int32_t size, int32_t range, int32_t ratio, int32_t angle,
                           int32_t count);

// The screened brightness S (0..1) of the spheres at (x, y), the spheres
// taken in order. `near` lists the indexes of the spheres to look at (those
// that can reach the pixel's line), in order.
double SphereRingLight(const SphereRing& ring, const std::vector<int32_t>& near, double x, double y);

// RenderSphereRing(size, range, ratio, angle, count, connecting lines):
// `count` glowing spheres of radius size percent of the smaller half side,
// evenly spaced on an ellipse round the effect centre (radii range percent
// and range x ratio / 100 percent, turned by angle; sphere 0 below the
// centre), screened where they overlap; with connecting lines, the spheres'
// centres joined in a closed white polygon drawn over them on the last line
// (where it lies inside the picture). The colours are replaced, alpha kept.
// Recorded with six arguments; one step, ring 1, write-back 0: the step
// writes its lines itself, and its last line draws over the others, so the
// lines run in order.
void RenderSphereRing(ImageEngine& engine, int32_t size, int32_t range, int32_t ratio, int32_t angle, int32_t count,
                      int32_t connectingLines);

}  // namespace kestrova
