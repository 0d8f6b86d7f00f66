#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Bits of NeighbourhoodSelect's mode word (the shape is bits 0..7).
enum NeighbourhoodSelectMode : uint32_t {
    kSelectCalmest = 0x100000,         // the smallest 3 x 3 variance; the colour is the block's mean
    kSelectBusiest = 0x200000,         // the largest 3 x 3 variance
    kSelectDarkest = 0x400000,
    kSelectBrightest = 0x800000,
    kSelectNearestGrey = 0x1000000,    // nearest to mid-grey
    kSelectFarthestGrey = 0x2000000,
    kSelectLeastColourful = 0x4000000,
    kSelectMostColourful = 0x8000000,  // none of these: the colour-weighted score
    kSelectRandomRadius = 0x20000000,  // a random radius per pixel
    kSelectShrinkOutward = 0x40000000, // with the distance radius: largest at the centre
    kSelectDistanceRadius = 0x80000000,
};

// One row of a neighbourhood: the run |dx| <= halfWidth of the line dy
// lines across from the current one.
struct NeighbourhoodRow {
    int8_t dy, halfWidth;
};

// The rows of shape 0..7 at radius c (2..7) in the order they are compared:
// 7, 6, 8, then (5, 9), (4, 10) ... (0, 14), rows the shape leaves out and
// repeats of an earlier row dropped. Returns the number of rows.
int32_t NeighbourhoodShapeRows(int32_t shape, int32_t c, std::array<NeighbourhoodRow, 15>& rows);

// NeighbourhoodSelect(mode, radius word, dose): every pixel takes the colour
// of the best-scoring pixel (the darkest, the brightest, the calmest 3 x 3
// block ...) in a shaped neighbourhood around it, mixed with its own by dose
// % (out of 256, results clamped to 0..255). Radius rmin = clamp(low 16 bits,
// 2, 7), rmax = clamp(max(low, high), 2, 7); fixed at rmax, random per pixel
// or growing with the distance from the centre. Features are computed once per
// line as it enters and kept for 15 lines; each row's best comes from
// precomputed pair and quad minima, so a pixel costs one lookup per row and
// grows linearly with the radius. Recorded with three arguments; one step,
// ring 1, write-back 1.
void NeighbourhoodSelect(ImageEngine& engine, int32_t mode, int32_t radiusWord, int32_t dose);

}  // namespace kestrova
