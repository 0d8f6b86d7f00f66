#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// PageCurl(dose, ratio): the page's bottom-right corner curled up over a
// cylinder, as a sheet lifted towards its top-left corner. The fold line
// crosses the diagonal at right angles, dose / 100 x 3/4 of the diagonal in
// from the corner; the paper beyond it wraps round a cylinder of radius 0.16
// of that distance lying on the page along the line, and what is left after
// half a turn lies flat on top of the page, back side up. For every output
// pixel the mapping finds the highest layer of paper over it (the flat back,
// the upper half of the cylinder, its lower half seen from inside, the page
// itself) by its distance from the fold line and unrolls that layer to the
// page position it came from. The back shows the picture through the paper,
// mirrored, faded towards paper white by ratio / 100 (100 plain paper), and
// is shaded by the cylinder's slope; the cylinder and the flap cast a soft
// shadow on the page beneath. What the lifted corner uncovers is transparent.
// Dose 0 gives the picture back. Constant work per pixel, one bilinear sample
// (an inverse sine only on the cylinder). Recorded with two arguments; one
// step, ring 0, write-back 1, lines independent.
void PageCurl(ImageEngine& engine, int32_t dose, int32_t ratio);

}  // namespace kestrova
