#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// A pixel as one number that orders pixels by luma first and, among equal
// lumas, by red, green and blue: luma << 24 | red << 16 | green << 8 | blue.
// The largest and smallest keys of a window are its brightest and darkest
// pixels, whatever way the lines run.
constexpr uint32_t xsharpenKey(const PixelRecord& p) {
    return uint32_t(p.luma) << 24 | uint32_t(p.red) << 16 | uint32_t(p.green) << 8 | uint32_t(p.blue);
}

// The darkest and brightest keys of the (2r + 1) x (2r + 1) windows around
// every pixel of a line, r = 1..8: first the extremes across the window's
// lines per position, then along the line by van Herk / Gil-Werman blocks, so
// the cost per pixel grows with r, not r^2. darkest and brightest receive
// ring.length keys.
void WindowExtremeKeys(const LineNeighbourhood& ring, int32_t r, uint32_t* columnMin, uint32_t* columnMax,
                       uint32_t* blockMin, uint32_t* blockMax, std::span<uint32_t> darkest,
                       std::span<uint32_t> brightest);

// The arithmetic of XSharpen for one pixel: with Y, Ymin and Ymax the lumas of
// the pixel and of the window's darkest and brightest pixels, the nearer
// extreme (the darker one when Y - Ymin < Ymax - Y, the brighter one when
// Ymax - Y < Y - Ymin, none on a tie) is the target when it lies less than
// threshold away and is not the pixel's own luma; each channel then becomes
// (strength * target + (255 - strength) * in) / 255. Other bytes stay.
PixelRecord XSharpenPixel(const PixelRecord& in, uint32_t darkest, uint32_t brightest, int32_t threshold,
                          int32_t strength);

// XSharpen(threshold, strength, radius) — extremum sharpening: each pixel
// snaps towards the nearer of the darkest and the brightest pixel around it,
// so soft edges become hard steps while flat areas and wide ramps, whose
// pixels lie far from both extremes, keep their values.
// - threshold 0..255: the largest luma distance (exclusive) over which a pixel
//   snaps; 0 changes nothing.
// - strength 0..255: how far the pixel moves towards the extreme (255 all the
//   way; limited to 0..255).
// - radius: the window is (2r + 1) x (2r + 1) with r = radius limited to 1..8
//   (0, the usual value, is the 3 x 3 window).
// Reads the luma byte of the LineRing's pixels (the effects fill it through
// the input adjustments' channel mode 6). One step, ring 1, write-back 1,
// lines independent; cost per pixel grows linearly with the radius.
void XSharpen(ImageEngine& engine, int32_t threshold, int32_t strength, int32_t radius);

}  // namespace kestrova
