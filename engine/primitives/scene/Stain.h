#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Stain(size, distortion, colour): a dried spill of coffee or wine around the
// effect centre, as a layer with alpha: a blotch `size` percent (held to
// 1..400) of the picture's shorter half side in radius, its outline made
// irregular by `distortion` (0..100) percent of wobble, a second fainter ring
// half overlapping it (the cup set down twice) and a few splash drops. Inside
// each blotch the colour word's colour lies thin (alpha about 70); towards the
// outline it darkens and thickens into the rim where the liquid dried (alpha
// up to about 230), and fades over a pixel or two outside. Per pixel one
// arctangent and a square root per blotch. Recorded with three arguments; one
// step, ring 1, write-back 1, lines independent.
void Stain(ImageEngine& engine, int32_t size, int32_t distortion, int32_t colour);

}  // namespace kestrova
