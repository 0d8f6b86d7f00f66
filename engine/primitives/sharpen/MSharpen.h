#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// The arithmetic of MSharpen on one line. blurred is the LineRing around the
// line (the blurred picture), source the same line of the unblurred picture.
// The pixel is on an edge when, in any channel, the blurred picture differs by
// more than threshold between the pixel and its right, lower or lower-right
// neighbour, or between the right and lower neighbours (the two diagonals).
// There each channel becomes
//   s = clamp(4 * source - 3 * blurred)   (an unsharp mask of gain 3)
//   out = (strength * s + (255 - strength) * source) / 255
// and elsewhere it keeps the source's value. With showMask the line shows the
// mask instead: white on an edge, black elsewhere. Bytes other than
// blue, green and red come from the source.
void MSharpenLine(const LineNeighbourhood& blurred, std::span<const PixelRecord> source, int32_t threshold,
                  int32_t strength, bool showMask, std::span<PixelRecord> out);

// MSharpen(threshold, strength, show mask) — masked sharpening: sharpens the
// picture only where an edge mask says there is an edge, so flat areas and
// fine noise stay as they are. It follows a blur of the picture, whose result
// it reads from the LineRing while it reads the unblurred pixels from the
// source picture:
//   WindowMean(1, -100, 0x80000000, 0); MSharpen(threshold, strength)
// - threshold 0..255: the smallest difference of the blurred picture
//   between neighbours that counts as an edge (differences must exceed it;
//   negative values count as 0).
// - strength 0..255: how much of the sharpened value replaces the pixel on an
//   edge (255 all of it, 0 none; limited to 0..255).
// - show mask: non-zero shows the edge mask (white on edges) instead of the
//   result.
// One step, ring 1, write-back 1, lines independent; constant cost per pixel.
void MSharpen(ImageEngine& engine, int32_t threshold, int32_t strength, int32_t showMask);

}  // namespace kestrova
