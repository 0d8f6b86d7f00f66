#pragma once

#include <cstdint>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

// Drawing in one colour, built on TransferPixels. mode is a write mode
// (replace, multiply or screen).

// A straight segment, both end points included.
void DrawSegment(const ImageDescriptor& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1, PixelRecord& record,
                 int32_t mode);

// The same segment with the pixels that fall outside the picture left out:
// a segment running past the border ends there instead of piling its outer
// part along the edge pixels, as the clamped positions of TransferPixels
// would. The picture's segment trim applies as in DrawSegment.
void DrawSegmentInside(const ImageDescriptor& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       PixelRecord& record, int32_t mode);

// Segments between consecutive points (x, y pairs); shared end points are
// written once, and the very last point is left out.
void DrawPolyline(const ImageDescriptor& picture, int32_t count, const int32_t* points, PixelRecord& record,
                  int32_t mode);

// Cubic Bezier curves through groups of four control points (groups share
// their end points; the last group is padded with the final point), each
// sampled at t = 0, 0.05 ... 1 and joined by segments.
void DrawBezier(const ImageDescriptor& picture, int32_t count, const int32_t* points, PixelRecord& record);

// The samples DrawBezier joins for the group of four control points that
// starts at point `start` (x, y pairs, truncated).
inline constexpr int32_t kBezierGroupSamples = 21;
void BezierGroupSamples(int32_t count, const int32_t* points, int32_t start,
                        int32_t samples[2 * kBezierGroupSamples]);

// Whether `start` begins one more group of DrawBezier's curve through count points.
constexpr bool BezierGroupStarts(int32_t count, int32_t start) { return start == 0 || start < count - 1; }

// The outline of a circle by the midpoint method.
void DrawCircle(const ImageDescriptor& picture, int32_t cx, int32_t cy, int32_t radius, PixelRecord& record);

enum MarkerType : int32_t {
    kMarkerCircle = 0,
    kMarkerSquare = 1,
    kMarkerDiamond = 2,
    kMarkerPlus = 3,
    kMarkerHorizontal = 4,
    kMarkerVertical = 5,
    kMarkerCross = 6,
    kMarkerDiagonalDown = 7,  // top-left to bottom-right
    kMarkerDiagonalUp = 8,
};

// A marker shape within the square (cx - h, cy - h) .. (cx + h, cy + h);
// h = 0 draws nothing.
void DrawMarker(const ImageDescriptor& picture, int32_t type, int32_t cx, int32_t cy, int32_t half,
                PixelRecord& record);

// A bell-shaped 256-entry table: centre centreAndWidth & 0xFF, width
// ((centreAndWidth >> 16) & 0xFF) + 1.
void BellTable(int32_t values[256], int32_t centreAndWidth);

}  // namespace kestrova
