#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Bit 31 of the kind: lenses and the untouched parts both read copy A.
inline constexpr int32_t kLatticeFromCopyA = static_cast<int32_t>(0x80000000u);

// One lens: the kind (low byte), shape (low byte), the strength h = dose /
// 100 and the cell's squeeze direction g (0..3), over a cell of W x H pixels.
struct LatticeLens {
    int32_t kind, shape;
    double h;
    int32_t g;
    int32_t width, height;
};

// The lens distance u of cell pixel (j, i) (1 at the lens's rim), or of the
// pixel at B = (j - l) / l, w = (i - m) / m (-1..1 across the cell).
double LatticeLensDistance(const LatticeLens& lens, int32_t j, int32_t i);
double LatticeLensDistance(const LatticeLens& lens, double B, double w);
// Where cell pixel (j, i), at lens distance u <= 1, samples inside its cell:
// (E, D) in pixels from the cell's corner, before folding.
void LatticeLensSource(const LatticeLens& lens, int32_t j, int32_t i, double u, double& E, double& D);
void LatticeLensSource(const LatticeLens& lens, int32_t j, int32_t i, double B, double w, double u, double& E,
                       double& D);

// LatticeLenses(kind, shape, size c, dose percent, blend): covers the picture
// with a lattice of cells about c x c and puts a lens into every cell —
// 0 magnify, 1 twist (a full turn at the centre at dose 100), 2 push outward,
// 3 squeeze towards one of four sides (drawn per cell), 4 and above a strong
// push; shapes 0 circle, 1 square, 2 rhombus, 3 eight-lobed star. Outside the
// lens a cell keeps its pixels; lens positions fold back mirrored into the
// cell. With blend the lens brightens towards its centre and gets a soft rim
// in alpha. One bilinear sample per lens pixel.
//
// The cells are the executor's tile cells: the step is recorded with count
// c x 65537 (cells c x c, no stagger), ring and write-back off, and the
// executor spreads the bands of cells evenly over the picture, so a cell is c
// or a little less on each side (20 lines of 8-pixel cells are 6, 7 and 7
// lines) rather than c with a thin remainder at the right and bottom. c is
// held to 1..32767; cells one pixel wide or high have no lens and keep their
// pixels, so c = 1 changes nothing.
void LatticeLenses(ImageEngine& engine, int32_t kind, int32_t shape, int32_t size, int32_t dose, int32_t blend);

}  // namespace kestrova
