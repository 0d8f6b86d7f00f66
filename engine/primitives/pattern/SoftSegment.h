#pragma once

// Anti-aliased thick segments for the generators that draw strokes into a
// per-run picture of their own: the segment is walked one pixel at a time
// along its longer axis, and the pixels across it are covered by their
// distance from its middle line.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kestrova {

// Walks the segment (x0, y0) -> (x1, y1). radiusAt(t) gives the half
// thickness at t = 0 (start) .. 1 (end); plot(x, y, cover, t) receives every
// pixel with cover in (0, 1]: 1 within the radius, falling linearly to 0
// over the half pixel beyond it. Pixels may lie outside any picture: plot
// checks. A segment shorter than a pixel still covers its start.
template <class RadiusAt, class Plot>
void WalkSoftSegment(double x0, double y0, double x1, double y1, RadiusAt&& radiusAt, Plot&& plot) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    const bool steep = std::abs(dy) > std::abs(dx);
    const double major0 = steep ? y0 : x0, major1 = steep ? y1 : x1;
    const double minor0 = steep ? x0 : y0, minor1 = steep ? x1 : y1;
    const double run = major1 - major0;
    // Distances across count in pixels of the minor axis times this.
    const double across = length > 0 ? std::abs(run) / length : 1;
    const double slope = run != 0 ? (minor1 - minor0) / run : 0;
    const int32_t first = int32_t(std::ceil(std::min(major0, major1)));
    const int32_t last = std::max(int32_t(std::floor(std::max(major0, major1))), first);
    for (int32_t m = first; m <= last; ++m) {
        const double t = run != 0 ? std::clamp((m - major0) / run, 0.0, 1.0) : 0.0;
        const double radius = radiusAt(t);
        const double centre = minor0 + (m - major0) * slope;
        const double extent = (radius + 1) / across;
        for (int32_t n = int32_t(std::floor(centre - extent)); n <= int32_t(std::ceil(centre + extent)); ++n) {
            const double cover = std::min(radius + 0.5 - std::abs(n - centre) * across, 1.0);
            if (cover <= 0) continue;
            if (steep) plot(n, m, cover, t);
            else plot(m, n, cover, t);
        }
    }
}

}  // namespace kestrova
