#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// SpiderWeb(size, turns, spokes): an orb web around the effect centre, drawn
// as thin white threads on black (opaque; the picture's colours are replaced):
// `spokes` (3..18, held to 3..64) radial threads out to `size` percent (held
// to 1..400) of the picture's shorter half side, slightly uneven in angle, and
// a spiral thread of `turns` (held to 1..64) rounds from a small hub outwards,
// sagging towards the centre between neighbouring spokes. The threads are
// rasterised once per run; per pixel a table read. Recorded with three
// arguments; one step, ring 1, write-back 1, lines independent.
void SpiderWeb(ImageEngine& engine, int32_t size, int32_t turns, int32_t spokes);

}  // namespace kestrova
