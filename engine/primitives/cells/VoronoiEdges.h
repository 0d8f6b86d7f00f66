#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/cells/VoronoiLayout.h"

namespace kestrova {

// The reliefs VoronoiEdges gives a cell (the low byte of its first word).
enum VoronoiProfile : int32_t {
    kVoronoiFlat = 0,     // unchanged
    kVoronoiCircle = 1,   // a dome: highest at the seed, round by Euclidean distance
    kVoronoiSquare = 2,   // a pyramid of square rings (Chebyshev distance)
    kVoronoiRhombus = 3,  // a pyramid of diamond rings (Manhattan distance)
    kVoronoiMirror = 4,   // a bowl: low at the seed, rising to the border
};
inline constexpr int32_t kVoronoiBordersOnly = int32_t(0x80000000u);  // the borders on white

// VoronoiEdges(profileWord, width, colour, fade): the borders of the Voronoi
// cells of the run's last VoronoiCells (the same seeds; without one, the
// seeds of VoronoiCells(0, 16 x 16) from the run's seed) drawn over the
// step's input.
//   profileWord: bits 0..7 the cell relief (VoronoiProfile): each channel
//     scaled by (64 + 192 h) / 256 with the height h (0..1) of the profile,
//     which runs from the seed (t = 0) to the border (t = 1) as sqrt(1 - t^2)
//     for the circle, 1 - t for the square and the rhombus and t for the
//     mirror; bit 31 (kVoronoiBordersOnly) draws the borders alone, on
//     white: an outline picture of the cells, whose lines later steps pick
//     out by their darkness (to stitch them, or to keep them as wire).
//   width: the border's width in pixels (0: none), anti-aliased.
//   colour: the border's colour value (-1 black).
//   fade: the cells' colours fade towards the border colour over this many
//     pixels before the border (0: none).
// Alpha is kept. Lines independent; cost: a handful of distances per pixel.
void VoronoiEdges(ImageEngine& engine, int32_t profileWord, int32_t width, int32_t colour, int32_t fade);

// One pixel of VoronoiEdges: the record at (x, y) of the layout's region
// with the border colour bgr (0x00BBGGRR).
void VoronoiEdgePixel(const VoronoiLayout& layout, int32_t x, int32_t y, int32_t profileWord, int32_t width,
                      int32_t bgr, int32_t fade, PixelRecord& pixel);

}  // namespace kestrova
