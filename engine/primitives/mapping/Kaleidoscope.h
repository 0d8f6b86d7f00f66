#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PrimitiveState.h"

namespace kestrova {

// What Kaleidoscope computes once per step: the numbers of the fold, then
// the tables of the columns and rows.
struct KaleidoscopeFold {
    double hx, hy;          // the fold centre
    double sx, sy;          // k / span
    double segments;        // 2n
    double segmentDegrees;  // 360 / 2n
    double inverseK;        // 1 / k
    double ox, oy;          // offsets of the reduced picture, from the effect centre
    double angle;           // degrees
};
struct KaleidoscopeGeometry : KaleidoscopeFold {
    // u and v of every column and row: (x * m) mod width - hx and
    // (y * m) mod height - hy, so that the pixels need no division.
    std::vector<double> columnU, rowV;
};
KaleidoscopeGeometry KaleidoscopeGeometryOf(const ImageEngine& engine, int32_t m, int32_t n, int32_t k,
                                            int32_t angle, int32_t useRegionCentre);

// The source position, in pixels, of the output pixel at (x, y) relative to the
// region origin (x and y inside the region).
struct MapPosition {
    double x, y;
};
MapPosition KaleidoscopePosition(const KaleidoscopeGeometry& g, const ProcessRegion& region, int32_t x, int32_t y);

// The sample positions, in 1/10,000 pixel, of count pixels at (us[i], vs[i])
// from the fold centre: TenThousandths of KaleidoscopePosition's position of
// a pixel with that u and v, most from cheaper approximations whose margins
// settle them, the rest from the library. False when the line's scratch
// has no room for the work.
bool KaleidoscopeLinePositions(const KaleidoscopeGeometry& g, const ProcessRegion& region, const double* us,
                               const double* vs, int32_t count, LineScratch& scratch, int32_t* xs, int32_t* ys);

// Kaleidoscope(m, n, k, angle, use region centre): folds the picture into 2n
// mirrored angular segments around the middle (flag 1) or the effect centre;
// m tiles the picture m times before folding, k shrinks the folded picture k
// times and repeats it mirrored, angle turns the segments (degrees). Every
// output pixel is one bilinear sample of the source (an atan2, a sine and a
// cosine per pixel). n and k below 1 count as 1. Recorded with five arguments;
// one step, ring 1, write-back 1, lines independent.
void Kaleidoscope(ImageEngine& engine, int32_t m, int32_t n, int32_t k, int32_t angle, int32_t useRegionCentre);

}  // namespace kestrova
