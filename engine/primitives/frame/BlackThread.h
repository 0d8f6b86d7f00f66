#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// BlackThread(reach): draws an outline picture as black thread on white.
// The outline is the picture's minority tone: light lines on a dark ground
// (as an edge detector leaves them) or dark lines on a light one (as this
// step leaves them), judged by the picture's mean luma. Each pixel takes
// the strongest line within `reach` pixels along the local direction of the
// lines (found from the structure of the gradients around it), so that a
// broken contour is joined up like a seam, and a little of its nearest
// neighbours' strength, so that the line gains body; repeated, the step
// thickens and joins the contours further. reach is clamped to 1..6; 0
// takes 3. Alpha is kept. Recorded with one argument; lines independent.
void BlackThread(ImageEngine& engine, int32_t reach);

}  // namespace kestrova
