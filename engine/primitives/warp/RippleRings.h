#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RippleRings(size, aspect, dose, division, waveforms, direction, shape):
// rings on water around the effect centre, inside a zone of the given shape
// (0 ellipse, 1 rectangle, 2 rhombus, 3 lobed with `waveforms` lobes; size in
// percent of the half extents, aspect 50 even, as TwistLens reads them).
// division rings (at least 1) lie between the centre and the zone's edge and
// fade out towards it; the edge and everything outside stay in place. The
// direction moves each pixel by its zone distance E: 0 zigzag (in and out by
// a triangle wave: sharp crests), 1 rotate (rings turned back and forth
// around the centre by as far as the sine would move them), 2 centre (in and out by a
// sine). Dose 0 copies the picture; dose 100 moves at 0.8 of the steepness
// where a ring would fold over. The rings also catch the light: each pixel is
// lightened or darkened by the wave's tilt there (up to 200/256 of the way at
// dose 100, fading with the rings), so they show on flat colour too. Sources
// beyond the picture read its sides.
// Recorded with seven arguments; one step, ring 0, write-back 1, lines
// independent.
void RippleRings(ImageEngine& engine, int32_t size, int32_t aspect, int32_t dose, int32_t division,
                 int32_t waveforms, int32_t direction, int32_t shape);

}  // namespace kestrova
