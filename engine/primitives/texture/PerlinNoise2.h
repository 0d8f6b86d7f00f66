#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The improved gradient noise on the plane z = 0, in -1..1: lattice cell
// (floor(u) AND 255, floor(v) AND 255), faded fractions 6t^5 - 15t^4 + 10t^3
// and the twelve-edge gradients picked by the low four bits of the hashed
// corner. 0 at every lattice point.
double PerlinNoise2Value(double u, double v);

// Where a PerlinNoise2 step samples the noise: u = x / cellSize + offsetX,
// v = y / cellSize + offsetY for the pixel (x, y) of the picture.
struct PerlinField {
    double cellSize;
    int32_t offsetX, offsetY;
};

// One line of pixels starting at picture position (x, y) and moving by
// (alongX, alongY): red, green and blue all become |trunc(noise * 255)|, the
// other bytes come from the input pixel.
void PerlinNoise2Line(const PerlinField& field, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                      std::span<const PixelRecord> in, std::span<PixelRecord> out);

// PerlinNoise2(cellSize, seed): grey gradient noise with lattice cells of
// cellSize pixels (at least 1). On the first line a non-zero seed becomes the
// random state; two random values then place the field at an offset inside
// the picture. One step, ring 1, write-back 1.
void PerlinNoise2(ImageEngine& engine, int32_t cellSize, int32_t seed);

}  // namespace kestrova
