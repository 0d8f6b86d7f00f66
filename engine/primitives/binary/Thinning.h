#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Thinning(repetition, inverted) — the parallel thinning of Guo and Hall
// (1989, algorithm A1) on the picture made two-tone at luma 128: the ink
// pixels (luma < 128, or >= 128 when inverted) lose their outer layer on
// each iteration, in two sub-iterations that peel opposite sides, without
// ever breaking the ink's 8-connectivity or opening a hole; run until nothing
// changes it leaves a connected skeleton one pixel thick (a 2 x 2 square
// keeps one pixel). Drawn black ink on white paper; alpha kept.
// - repetition 1..10 in the effect: four iterations each, every iteration
//   peeling at most one pixel from every side, so strokes up to 8 *
//   repetition pixels wide become lines; 0 or less: until nothing changes
//   (the full skeleton).
// - inverted: 0 the dark pixels are ink, 1 the light ones.
// Whole-picture step (lines independent). An iteration visits only the ink
// pixels on the boundary and those beside the pixels just removed, so it
// costs in proportion to the ink's outline, not to the picture.
void Thinning(ImageEngine& engine, int32_t repetition, int32_t inverted);

// Thins the ink pixels (1) of a width x height picture in place.
void ThinInk(std::vector<uint8_t>& ink, int32_t width, int32_t height, int32_t iterations);

}  // namespace kestrova
