#pragma once

// Where a pixel lies in a band along the picture's edges: how far in from the
// nearest edge, and which way "in" points from that edge. The four sides meet
// on the diagonals, as the mitred corners of a frame do.

#include <algorithm>
#include <cstdint>

namespace kestrova {

struct EdgeBand {
    double depth;      // pixels in from the nearest edge (0.5 for the outermost pixels)
    int32_t inX, inY;  // the inward direction of that edge: (1, 0) on the left side, (0, -1) at the bottom
};

inline EdgeBand edgeBandAt(int32_t x, int32_t y, int32_t width, int32_t height) {
    const double left = x + 0.5, right = width - x - 0.5, top = y + 0.5, bottom = height - y - 0.5;
    EdgeBand band{left, 1, 0};
    if (top < band.depth) band = {top, 0, 1};
    if (right < band.depth) band = {right, -1, 0};
    if (bottom < band.depth) band = {bottom, 0, -1};
    return band;
}

// The width in pixels of a band of `percent` (0..100) on a picture: a quarter
// of the shorter side at 100.
inline double edgeBandWidth(int32_t percent, int32_t width, int32_t height) {
    return std::clamp(percent, 0, 100) * std::min(width, height) / 400.0;
}

// How much a surface rising inwards by `slope` from an edge facing (inX, inY)
// is lit by a light from the top left: positive on the top and left sides,
// negative on the bottom and right ones.
inline double litFromTopLeft(double slope, int32_t inX, int32_t inY) {
    return slope * (inX + inY) * 0.7071067811865476;
}

}  // namespace kestrova
