#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/ImageEngine.h"

namespace kestrova {

// Where along an axis of `size` pixels position p samples at a factor of
// `percent`, in 1/10,000 pixel from the region's edge: the fraction of
// u = percent / 100 * p / size, times size. Taken in integers, so the value is
// exact: percent = 100 gives p itself, and a tile starts exactly on its first
// pixel (in doubles u can fall a hair short of a whole number, and the tile's
// first pixel would read from beyond the picture's far edge). A negative
// factor takes the fraction towards minus infinity, so its tiles repeat as
// well instead of reading from before the picture's edge.
int32_t StretchPosition(int32_t percent, int32_t p, int32_t size);

// The pixels of one line: start (x, y) relative to the region, one step
// (alongX, alongY) per pixel; every output record is one bilinear sample of
// the picture (bytes 0..5), its spare bytes 0.
void StretchLinearLine(const ImageDescriptor& picture, const ProcessRegion& region, int32_t horizontal,
                       int32_t vertical, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                       std::span<PixelRecord> out);

// StretchLinear(a, b, source): the picture shrunk or stretched from its top
// left corner to a percent of its width and b percent of its height, and
// repeated as tiles. a = b = 100 copies the picture; a = 200 shows it twice
// across at half width; a = 50 stretches its left half over the whole width.
// source 1 reads copy A (the source picture when no copy A is kept), anything
// else the unprocessed source picture. One bilinear sample per pixel. Recorded
// with three arguments; one step, ring 0 (it reads the pictures itself),
// write-back 1; its lines run in bands.
void StretchLinear(ImageEngine& engine, int32_t horizontal, int32_t vertical, int32_t source);

}  // namespace kestrova
