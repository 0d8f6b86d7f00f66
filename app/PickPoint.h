#pragma once

#include <cstdint>
#include <vector>

#include "picture/PictureOps.h"

namespace kestrova {

// A point picked on the preview, in 1/10,000 of the placed picture's width and
// height from its top-left corner. Outside the picture the values fall below
// 0 or reach 10,000 and more.
struct PickPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The picked point for a click at (cursorX, cursorY), both in the preview's
// coordinates; placed is where the picture was drawn.
PickPoint pickPointAt(int32_t cursorX, int32_t cursorY, const PlacedRect& placed);

// Whether effects use the point: both values in 0..9,999 (a click left of or
// above the picture gives a negative value, which is not in force either).
bool pickPointInForce(const int32_t* point);

struct PreviewSpot {
    int32_t x = 0;
    int32_t y = 0;
};

// Where a picked point lies on the preview again: the marker's centre.
PreviewSpot spotOf(const PickPoint& point, const PlacedRect& placed);

// The guides drawn under the cursor while a point is being picked.
struct GuideLine {
    double x0, y0, x1, y1;
};
struct GuideCircle {
    double centreX, centreY, radius;
};
struct Guides {
    std::vector<GuideLine> lines;
    std::vector<GuideCircle> circles;
};

// The guides for a PickMode at a spot: nine circles round a centre
// (PickCentre), a horizontal and a vertical line through a free point
// (PickCross), or seventeen strokes along the direction from the picture's
// centre (PickDirection); none for any other mode.
Guides pickGuides(uint64_t pickMode, PreviewSpot spot, const PlacedRect& placed);

}  // namespace kestrova
