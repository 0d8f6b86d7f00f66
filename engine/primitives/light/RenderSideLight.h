#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The trail length of a line at distance index (lines from the region's
// first) for RenderSideLight's size, interval and the picture's shorter side.
int32_t SideLightTrailLength(int32_t size, int32_t interval, int32_t index, int32_t shorterSide);

// Lets every pixel's colour run on along the line, falling by 255 over
// length pixels (towards the line's start when reverse); alpha and the other
// bytes are the input's.
void SideLightLine(std::span<const PixelRecord> input, int32_t length, bool reverse, std::span<PixelRecord> output);

// RenderSideLight(size, reverse, interval): light that falls in from one side.
// Along every line each channel keeps a running peak that falls by 255 over
// a trail of size percent of the shorter picture side, so bright pixels leave
// fading trails in the direction the line runs (against it with reverse).
// With interval >= 2 the lines form groups of interval lines whose middle
// line has the longest trails and whose first and last lines none. Recorded
// with count 1, ring and write-back on; lines are independent. Cost: a few
// integer operations per pixel.
void RenderSideLight(ImageEngine& engine, int32_t size, int32_t reverse, int32_t interval);

}  // namespace kestrova
