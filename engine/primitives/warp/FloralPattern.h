#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// FloralPattern(division, magnification, dose): the picture opened into a
// flower round the effect centre, 4 x division petals (division 1..4). A
// pixel at angle t reads the source on its own ray at 100 / magnification x
// (1 + dose / 200 x cos(petals t)) times its distance: petals swell where
// the cosine is high and narrow between; magnification above 100 enlarges
// the whole flower. Dose 0 at magnification 100 copies the picture; the
// centre stays in place. Sources beyond the picture read its sides. The
// cosine of the petal angle comes from the pixel's offset by a recurrence
// (no trigonometry per pixel); one bilinear sample per pixel. Recorded with
// three arguments; one step, ring 0, write-back 1, lines independent.
void FloralPattern(ImageEngine& engine, int32_t division, int32_t magnification, int32_t dose);

// cos(n t) for the direction (u, v) at angle t, n >= 0; 1 at the origin.
double PetalCosine(double u, double v, int32_t n);

}  // namespace kestrova
