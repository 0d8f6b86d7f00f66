#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ContourIterate(percent): one ring of an inward contour iteration. Reads copy
// A when one is kept (the outline an effect saved there), else the source,
// and draws it scaled about the effect centre (the picked point moves it) to
// percent / 100 of its size, so that the shape's outline moves inward toward
// the centre; what lies beyond the scaled picture reads from beyond the
// picture, which is see-through. Called in a loop with falling percents and
// each result laid over the ones before, it draws the outline nested inside
// itself. 100 copies the picture read; 0 and below leave nothing. One
// bilinear sample per pixel. Recorded with one argument; one step, ring 0,
// write-back 1, lines independent.
void ContourIterate(ImageEngine& engine, int32_t percent);

}  // namespace kestrova
