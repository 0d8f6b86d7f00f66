#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageDescriptor.h"

namespace kestrova {

// The pixels of the straight segment (x0, y0) .. (x1, y1) as the engine's
// segment transfer walks it (one pixel per step along the longer axis, the
// other coordinate start + i * (shorter + 1) / (longer + 1), truncated), less
// the last trim pixels, keeping only those that lie inside a width x height
// picture; appended to points as (x, y) pairs.
void InsideSegmentPixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t trim, int32_t width,
                         int32_t height, std::vector<int32_t>& points);

// The polyline through count points (x, y pairs, picture coordinates) in
// white (the all-ones record, write mode copy), each segment leaving its end
// pixel to the next one. A bolt that runs out of the picture ends at its
// edge: the pixels the walk would put outside are dropped, where the
// clamped transfer would smear them along the edge row or column.
void DrawWhitePolylineInside(const ImageDescriptor& picture, int32_t count, const int32_t* points);

// DrawBezier's curve through count control points (x, y pairs, picture
// coordinates) in white, sampled and joined as DrawBezier joins them, its
// pixels outside the picture dropped: a curve that runs out of the picture
// ends at its edge instead of being smeared along it.
void DrawWhiteBezierInside(const ImageDescriptor& picture, int32_t count, const int32_t* points);

}  // namespace kestrova
