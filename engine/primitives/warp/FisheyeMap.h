#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// FisheyeMap(dose, flags): the picture seen through a fisheye lens filling
// the ellipse of the picture's half extents around the effect centre. The
// lens takes in a field of view of dose / 100 x 80 degrees off its axis and
// lays it out by the projection in the low two bits of flags: 0 equidistant
// (distance grows with the angle), 1 isometric (angles kept, the
// stereographic layout), 2 equal area, 3 orthogonal (the view of a sphere).
// The middle swells and the rim squeezes; the rim itself and everything
// outside the ellipse stay in place, dose 0 copies the picture. Flag bit 30
// (opaque areas only): pixels that are transparent in the source stay as
// they are. One bilinear sample per pixel from a table over the distance.
// Recorded with two arguments; one step, ring 0, write-back 1, lines
// independent.
void FisheyeMap(ImageEngine& engine, int32_t dose, int32_t flags);

// The source distance (1 at the rim) of the output distance E in 0..1.
double FisheyeSourceDistance(double E, int32_t dose, int32_t projection);

}  // namespace kestrova
