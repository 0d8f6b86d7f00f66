#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// MountainFold(division, dose, angle, position): the picture folded like
// paper into division (1..16) pleats, a ridge and a valley in each, along
// lines running at angle degrees from upright (counter-clockwise; a picked
// direction takes its place), seen from a little to one side and lit from
// it. Across the pleats (a pleat of width P) a pixel reads the source
// t P (h - 1/2) further on, h the height of the paper (0 in a valley, 1 on
// a ridge) and t = dose / 100 x 0.4: the faces turned to the viewer widen and
// the others narrow. Faces turned to the light are lightened, the others
// darkened, by dose / 100 x 90 / 256. position (-50..50) moves the folds by that
// percent of a pleat. Dose 0 copies the picture. What moves in from beyond
// the picture is transparent. One bilinear sample per pixel. Recorded with
// four arguments; one step, ring 0, write-back 1, lines independent.
void MountainFold(ImageEngine& engine, int32_t division, int32_t dose, int32_t angle, int32_t position);

}  // namespace kestrova
