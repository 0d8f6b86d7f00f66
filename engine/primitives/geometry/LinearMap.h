#pragma once

#include <cstdint>

#include "engine/core/MappedLine.h"

namespace kestrova {

// A picture moved by a 2 x 2 matrix about its middle: the output pixel at
// offset (u, v) from the middle reads the source at offset
// (xx u + xy v, yx u + yy v). A matrix that has no inverse leaves every pixel
// without a source.
struct LinearMap {
    double xx, xy, yx, yy;
    double middleX, middleY;
    bool valid;

    SourcePosition sourceOf(int32_t x, int32_t y) const {
        if (!valid) return kOffPicture;
        const double u = x - middleX, v = y - middleY;
        return SourceAt(middleX + xx * u + xy * v, middleY + yx * u + yy * v);
    }
};

// The map whose forward matrix is (fxx fxy; fyx fyy), scaled by `scale`, about
// (middleX, middleY): the inverse is what every pixel reads with.
LinearMap InverseLinearMap(double fxx, double fxy, double fyx, double fyy, double scale, double middleX,
                           double middleY);

// The largest scale (at most 1) at which the forward matrix keeps the whole
// picture of half extents (halfX, halfY) inside the same extents.
double ShrinkWithinRange(double fxx, double fxy, double fyx, double fyy, double halfX, double halfY);

}  // namespace kestrova
