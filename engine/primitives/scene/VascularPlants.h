#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// VascularPlants(size, angle, colour): a clump of fern fronds growing from
// just below the effect centre, drawn in the colour word's colour (lighter
// along each stem's middle) on black, opaque. Each frond is a curling stem
// carrying pairs of leaflets that are themselves small fronds of leaves:
// the same branching rule applied three levels deep, the leaflets longest in
// the frond's lower third and shortening to the tip. Fronds are `size`
// percent (held to 1..400) of the picture's shorter half side long; `angle`
// (degrees) tilts the whole clump; their number, spread and curl come from
// the run's random generator. Rasterised once per run; per pixel a table
// read. Recorded with three arguments; one step, ring 1, write-back 1, lines
// independent.
void VascularPlants(ImageEngine& engine, int32_t size, int32_t angle, int32_t colour);

}  // namespace kestrova
