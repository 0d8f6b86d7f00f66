#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// IterateRotation(division, angle, innermost): the picture nested inside
// itself toward the effect centre as IterateScale nests it, "division" copies
// deep, each copy turned about the centre by a further angle / division
// degrees (clockwise on screen), so the copies spiral in and the innermost is
// turned by the whole "angle". innermost is the innermost copy's size in
// percent of the picture (1..99); 0 takes 1 / (division + 1). A turned copy
// covers a pixel when the pixel, turned back and scaled up, falls on the
// picture; the smallest covering copy shows, read with one bilinear sample.
// Recorded with three arguments; one step, ring 0, write-back 1, lines
// independent.
void IterateRotation(ImageEngine& engine, int32_t division, int32_t angle, int32_t innermost);

}  // namespace kestrova
