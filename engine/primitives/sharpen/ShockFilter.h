#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// One iteration of the shock filter on one line. The sign of a smoothed
// Laplacian of the luma (the 5 x 5 mean less the 3 x 3 mean) decides: where
// the pixel lies on the bright side of an edge it becomes its window's
// brightest pixel (a dilation), on the dark side its darkest (an erosion);
// where the means differ by at most one grey level it stays. The window is
// the 3 x 3 square, or its cross when cross is set (iterations alternate, so
// shapes grow evenly). Brightest and darkest are compared by luma, then by
// red, green and blue, so whole pixels move and no new colours appear. Bytes
// other than blue, green, red and luma come from the input pixel.
void ShockFilterLine(const LineNeighbourhood& ring, bool cross, std::span<PixelRecord> out);

// ShockFilter(repetition) — the shock filter of Osher and Rudin (1990) in its
// morphological form (Kramer and Bruckner, 1975): dilation where the
// Laplacian is negative and erosion where it is positive, repeated, so soft
// edges steepen into steps between flat areas, as in a flattened painting.
// Usually recorded after a blur, which decides where the edges fall:
//   TentBlur(smoothness, 0, 0); ShockFilter(repetition)
// - repetition 2..8: the number of iterations, each a step of its own that
//   reads the previous one's result (limited to 1..16; 0 or less records one
//   step that copies the picture). An edge ramp about as wide as twice the
//   repetition becomes a step.
// Recorded with one argument, count = the iterations, ring 1, write-back 1,
// lines independent; constant cost per pixel and iteration.
void ShockFilter(ImageEngine& engine, int32_t repetition);

}  // namespace kestrova
