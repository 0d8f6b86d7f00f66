#pragma once

// Stroke following for the tracing primitives: the dark strokes of a picture
// become chains of points along their middles.

#include <cstdint>
#include <vector>

#include "engine/core/PixelRecord.h"

namespace kestrova {

struct TracePoint {
    int32_t x, y;
};
using StrokeChain = std::vector<TracePoint>;

// 1 for every pixel whose luma is below threshold, else 0.
std::vector<uint8_t> DarkMask(const std::vector<PixelRecord>& picture, int32_t threshold);

// Follows the strokes of the mask (width x height, 1 marks a stroke pixel).
// Scanning rows from the top, each stroke pixel not yet taken starts a chain
// that walks both ways from it in steps of two pixels (to any stroke pixel on
// the square ring of radius 2 whose in-between pixel is a stroke pixel too),
// keeping as straight as it can and never turning by more than 90 degrees;
// every point takes its 3 x 3 neighbourhood, so strokes up to three pixels
// thick give one chain. Chains of one point (specks) are left out. Cost:
// linear in the pixels.
std::vector<StrokeChain> FollowStrokes(const std::vector<uint8_t>& mask, int32_t width, int32_t height);

// The white of the paper and the black of the lines the tracing primitives draw.
inline constexpr uint32_t kPaperWord = 0xFFFFFFFF;
inline constexpr PixelRecord kTraceInk{0, 0, 0, 0xFF, 0, 1, {0, 0}};

}  // namespace kestrova
