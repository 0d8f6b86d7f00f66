#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Phases of WarpSharp (its fifth argument).
enum WarpSharpPhase : int32_t {
    kWarpEdgeMap = 0,  // write the 16-bit edge map into blue (low byte) and green (high byte)
    kWarpPixels = 1,   // move the source's pixels along the gradient of the (blurred) map
};

// Displacements are kept in 1/64 pixel; the bicubic weights are tabulated per
// 1/64 pixel and hold 4,096 in sum.
inline constexpr int32_t kWarpSubSteps = 64;
inline constexpr int32_t kWarpWeightOne = 4096;
// Farthest a pixel is fetched from, in pixels.
inline constexpr int32_t kWarpReach = 16;

// The four bicubic weights of each 1/64 phase (taps at -1, 0, 1, 2).
using WarpCubicWeights = std::array<std::array<int32_t, 4>, kWarpSubSteps>;

// Keys' cubic convolution kernel with parameter a (a = -0.5 is Catmull-Rom),
// tabulated; each row holds exactly kWarpWeightOne.
WarpCubicWeights WarpCubicTable(double a);

// The edge map of one line: the Sobel magnitude of the luma,
// m = (|Gx| + |Gy|) / 4 (255 across a black-to-white step), limited to bump
// and stretched so that bump maps to 65,535: e = min(m, bump) * 65535 / bump;
// bump 0 gives a flat map. Bytes other than blue and green come from the
// input pixel.
void WarpEdgeMapLine(const LineNeighbourhood& ring, int32_t bump, std::span<PixelRecord> out);

// Moves pixels of the source along the map's gradient: with g the central
// difference of the map in picture axes, the displacement is
// d = g * depth * blur / 2^16 in 1/64 pixel (limited to kWarpReach pixels) and
// the pixel at p takes the source's colour at p - d, sampled bicubically with
// clamped edges. Content moves up the gradient, towards the middle of an edge,
// so the ramps on both sides of an edge become narrower. Alpha comes from the
// source pixel at p.
void WarpPixelsLine(const LineNeighbourhood& ring, const ImageDescriptor& source, int32_t lineStartX,
                    int32_t lineStartY, int32_t depth, int32_t blur, const WarpCubicWeights& weights,
                    std::span<PixelRecord> out);

// WarpSharp — warp sharpening: an edge map is blurred and the picture's pixels are displaced up the map's gradient, which pulls
// the flat colours on both sides of an edge towards it, so edges become
// thinner and crisper without the halos of unsharp masking.
//
// WarpSharp(depth, blur, bump, cubic, phase) is recorded twice around a blur
// of the map:
//   WarpSharp(.., 0); TentBlur(blur, 3, 0); CopyInputToOutput(); WarpSharp(.., 1)
// - depth 0..256: how far pixels move; 128 moves them up to about 1.5 pixels
//   across a hard edge, 0 leaves the picture unchanged.
// - blur 1..9: the radius of the map's blur; the displacement is multiplied by
//   it, which keeps the reach of a hard edge about the same as the map
//   widens (0 counts as 1).
// - bump 0..256: the Sobel magnitude (0..255 across a full step) at which the
//   map saturates: low values let weak edges warp as much as strong ones.
// - cubic -50..50: Keys' bicubic parameter a in tenths (-6 is a = -0.6, a
//   slightly sharpening interpolation; 0 the smoothest).
// - phase: kWarpEdgeMap or kWarpPixels (any other value counts as the map).
// Both phases read the 3 x 3 neighbourhood of the LineRing; the second reads
// the source picture at up to kWarpReach pixels away. Lines are independent.
// Cost: constant per pixel (9 ring reads for the map; 4 ring reads and 16
// source reads for the warp).
void WarpSharp(ImageEngine& engine, int32_t depth, int32_t blur, int32_t bump, int32_t cubic, int32_t phase);

}  // namespace kestrova
