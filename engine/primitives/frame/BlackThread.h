#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// BlackThread(reach): draws an outline picture as black thread on white.
// The outline is the picture's minority tone: light lines on a dark ground
// (as an edge detector leaves them) or dark lines on a light one (as this
// step leaves them), judged by the picture's mean luma. A thread keeps the
// width of the line it follows: a pixel of a gap takes the ink of the line
// on both sides of it within `reach` pixels along the line's local direction
// (the major axis of the ink's second moments in the 7 x 7 around it), when
// it lies on that line's axis, so that a broken contour is sewn up like a
// seam while line ends, the sides of lines and lone specks do not grow; and
// specks of one or two pixels, which no thread runs through, are dropped.
// Repeated, the step sews wider gaps and never thickens a thread. reach is
// clamped to 1..6; 0 takes 3. Alpha is kept. Recorded with one argument;
// lines independent. Cost: a 7 x 7 window and 2 reach samples per pixel.
void BlackThread(ImageEngine& engine, int32_t reach);

}  // namespace kestrova
