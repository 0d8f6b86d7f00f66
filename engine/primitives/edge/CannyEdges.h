#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {

// CannyEdges(low, high) — the edge detector of Canny (1986) on the luma,
// drawn black on white paper; alpha kept. Usually recorded after a blur,
// which sets the scale of the edges:  TentBlur(smoothness, 0, 0); CannyEdges(low, high)
//  1. Sobel gradient (outside pixels read the nearest edge pixel, so the
//     picture's border draws nothing); its magnitude sqrt(gx^2 + gy^2) is
//     4 h on a sharp luma step of h levels, about h on a step blurred over
//     four pixels.
//  2. Non-maximum suppression: a pixel stays only where its magnitude is
//     a maximum across the edge (the gradient direction in four sectors,
//     tan 22.5 deg = 0.4142); strictly above the neighbour before it and at
//     least the one after it, so a plateau two pixels wide keeps one pixel.
//  3. Double threshold with hysteresis: pixels of magnitude >= high are
//     edges; those >= low are edges only when 8-connected through such pixels
//     to one >= high.
// - low, high: magnitudes (5..255 in the effects, limited to 0..4096); given
//   the wrong way round they are swapped; equal values make a single threshold.
// Whole-picture step (lines independent). Linear in the picture.
void CannyEdges(ImageEngine& engine, int32_t low, int32_t high);

// The edge pixels (1) of a plane of lumas, row by row.
std::vector<uint8_t> CannyEdgePixels(const LumaPlane& plane, int32_t low, int32_t high);

}  // namespace kestrova
