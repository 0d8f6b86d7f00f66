#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// SelfSimilarTrees(size, angle, colour): three trees grown by one branching
// rule, drawn in the colour word's colour (lighter along each branch's
// middle) on black, opaque. Every branch ends in two (sometimes three)
// shorter, thinner branches turned away from it, ten levels deep, the last
// carrying small leaves. The middle tree stands on a point below the effect
// centre, its trunk `size` percent (held to 1..400) of half the picture's
// shorter half side long; two smaller trees stand beside it. `angle`
// (degrees) leans the trees; the branch angles and lengths vary with the
// run's random generator. Rasterised once per run; per pixel a table read.
// Recorded with three arguments; one step, ring 1, write-back 1, lines
// independent.
void SelfSimilarTrees(ImageEngine& engine, int32_t size, int32_t angle, int32_t colour);

}  // namespace kestrova
