#pragma once

#include <cstdint>

namespace kestrova {

// The rectangle being processed and quantities derived from it. It always
// covers the whole picture, but primitives address pixels as x0 + offset and
// y0 + offset so that it could be narrowed.
struct ProcessRegion {
    int32_t x0, y0;
    int32_t x1, y1;  // exclusive
    int32_t width, height;
    double spanX, spanY;             // max(size - 1, 0)
    double inverseSpanX, inverseSpanY;  // 1 / span, or 1 when the span is 0
    double halfX, halfY;             // span / 2
    double aspectX, aspectY;         // ratio of the half extents, 1 on the longer axis
    double halfMin;
    double inverseHalfX, inverseHalfY, inverseHalfMin;  // 1 / value, or 1 when the value is 0
    int32_t valid;
};

// Fills the region for a picture of the given size; returns 0 for an empty picture.
int32_t fillProcessRegion(ProcessRegion& region, int32_t width, int32_t height);

}  // namespace kestrova
