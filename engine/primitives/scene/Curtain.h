#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Stage curtains drawn aside from the effect's centre: a left and a right
// curtain of shaded vertical folds in one colour, the picture's pixels
// between them left transparent (with a soft shadow along each hem).
//   folds       folds per curtain (below 1 counts as 1)
//   open        percent of each side the curtain leaves open at the top, 0..100
//   swingLeft   how far the left curtain's hem swings at the bottom, percent
//               of its side: negative toward the left edge, positive inward
//   swingRight  the same for the right curtain: positive toward the right edge
//   colour      the cloth's colour value
//   irregular   0 even folds; up to 100 folds of uneven widths (from the run's
//               random sequence)
// Every pixel is written, alpha included.
void Curtain(ImageEngine& engine, int32_t folds, int32_t open, int32_t swingLeft, int32_t swingRight, int32_t colour,
             int32_t irregular);

}  // namespace kestrova
