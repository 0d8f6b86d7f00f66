#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The ellipse's geometry for one line: the turn, the inverse radius along
// the turned vertical axis and the widening of the other axis, the rings'
// sharpness exponent and count.
struct RingPattern {
    double sine, cosine;
    double inverseRadius;  // 0: the ellipse has no inside
    double widening;       // 100 / ratio
    double sharpness;
    int32_t rings;
};
RingPattern RingPatternGeometry(const ProcessRegion& region, int32_t radius, int32_t sharpness, int32_t rings,
                                int32_t ratio, int32_t angle);

// The pixel at (dx, dy) from the centre: grey rings inside the ellipse (each
// rising from black along fr^p and falling back just before its outer
// edge), alpha kept; transparent black outside.
void RingPatternPixel(const RingPattern& pattern, double dx, double dy, PixelRecord& pixel);

// RenderRingPattern(radius, sharpness, rings, ratio, angle): an ellipse at
// the effect centre filled with concentric grey rings; radius percent of
// the smaller half side along its vertical axis, ratio percent of that
// across, turned by angle degrees; sharpness is the rings' exponent x 100.
// Everything outside becomes transparent black. One square root and two
// powers per pixel inside. Recorded with five arguments; one step, ring 1,
// write-back 1, lines independent.
void RenderRingPattern(ImageEngine& engine, int32_t radius, int32_t sharpness, int32_t rings, int32_t ratio,
                       int32_t angle);

}  // namespace kestrova
