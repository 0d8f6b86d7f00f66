#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Bits of the mode word besides the lens kind in its low byte.
inline constexpr int32_t kLensGridFromCopyA = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kLensGridFromCopyB = 0x40000000;

inline constexpr int32_t kLensGridStrengths = 1024;

// The grid: cells across and down.
struct LensGridCells {
    int32_t across, down;
};
// cells along the shorter side (held to at least 1) for a picture of width x height.
LensGridCells LensGridLayout(int32_t width, int32_t height, int32_t cells);

// The squeeze direction's byte of the cell at (column, row) when no table of
// strengths is drawn: an integer noise of the cell and the run's seed.
int32_t LensGridCellNoise(int32_t column, int32_t row, int32_t runSeed);

// What one lens needs besides the pixel.
struct LensGridLens {
    int32_t kind, shape;
    int32_t strength;  // percent, signed
    int32_t seed;      // 0: full strength everywhere
    int32_t runSeed;
    const std::array<int32_t, kLensGridStrengths>* strengths;  // drawn when seed is not 0
};

// Where a column (or row) lies in its cell: the cell's index, the fraction
// across it (0..1) and the local coordinate (-1..1).
struct LensGridPlace {
    int32_t cell;
    double fraction, local;
};
LensGridPlace LensGridPlaceOf(int32_t position, int32_t cells, int32_t size);

// Where region-relative pixel (x, y) samples in a picture of width x height,
// in pixels; false when it lies outside its cell's lens (copied unchanged).
bool LensGridSource(const LensGridLens& lens, LensGridCells grid, int32_t width, int32_t height, int32_t x, int32_t y,
                    double& X, double& Y);
// The same for the pixel's column and row places.
bool LensGridSource(const LensGridLens& lens, LensGridCells grid, int32_t width, int32_t height, LensGridPlace column,
                    LensGridPlace row, double& X, double& Y);

// LensGrid(mode word, shape, cells, strength, seed): a grid of equal cells,
// cells along the shorter picture side and as many of the same size as fit
// (at least 2) along the longer, with a lens in every cell: kind 0 magnify,
// 1 twist (a negative strength turns the other way), 2 push outward,
// 3 squeeze towards one side (per cell), other kinds copy; shapes 0 circle,
// 1 square, 2 rhombus, 3 eight-lobed flower. A seed other than 0 gives every
// cell a random share of the strength. Reads copy A (bit 31 of the mode),
// copy B (bit 30) or the source picture; outside the lenses pixels are copied
// whole. One bilinear sample per lens pixel. Recorded with count 1, ring off,
// write-back on; lines are independent.
void LensGrid(ImageEngine& engine, int32_t mode, int32_t shape, int32_t cells, int32_t strength, int32_t seed);

}  // namespace kestrova
