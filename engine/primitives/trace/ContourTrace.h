#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Contour tracing: iso-luma lines by marching squares, drawn black on white
// paper. The squares are the cells between four neighbouring pixel centres;
// a cell whose corners lie on both sides of the level carries one or two
// segments between the points where the level crosses its sides (found by
// linear interpolation of the luma), drawn to the nearest pixels.
//   threshold a: the level, 0..255;
//   side b:      0: the traced area is the pixels whose luma is below a (the
//                level lies half a step below a); 1: those above a (half a
//                step above); a crossing that falls half-way between two
//                pixels is drawn on the traced area's pixel, so the two sides
//                draw a sharp edge one pixel apart;
//   neighbours c: 0: 4-neighbourhoods: the traced area is 4-connected, so
//                a cell whose two traced corners face each other diagonally
//                keeps them apart, and the lines are 4-connected (every
//                diagonal step filled by a pixel beside it, the traced one
//                where only one is); 1: 8-neighbourhoods: such corners are
//                joined and the lines are thin 8-connected ones;
//   spacing d:   0: the one level a; above 0: also every level a +- k*d
//                inside 0..255 (a contour map).
// Whole-picture step (lines independent, alpha kept). Cost: linear in the
// pixels times the levels.
void ContourTrace(ImageEngine& engine, int32_t threshold, int32_t side, int32_t neighbours, int32_t spacing);

// The drawing of ContourTrace from the picture's lumas (width x height).
WordPicture ContourDrawing(const std::vector<uint8_t>& luma, int32_t width, int32_t height, int32_t threshold,
                           int32_t side, int32_t neighbours, int32_t spacing);

}  // namespace kestrova
