#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// SeamlessDuplicate(opacity, direction): the picture made into a tile that
// repeats without a seam and laid 2 x 2 at half size. Along a seamless axis
// the tile is the picture less a band of opacity x 5 percent of its length
// (opacity held to 0..10), and the tile's first band cross-fades from the
// pixels just past the tile's end into its own, so the tile's end runs on
// into its start (the classic cross-faded seamless tile). direction 0 makes
// both axes seamless, 1 the horizontal run (the side-by-side seams), 2 the
// vertical one; the other axis repeats the picture as it is. opacity 0 lays
// the plain half-size picture four times. Up to four bilinear samples per
// pixel from per-column and per-row tables, one outside the fade bands.
// Recorded with two arguments; one step, ring 0, write-back 1, lines
// independent.
void SeamlessDuplicate(ImageEngine& engine, int32_t opacity, int32_t direction);

// Along an axis of `length` pixels with a cross-fade band of `band` pixels:
// where output position `at` (pixel centres) reads, its partner across the
// seam and the partner's weight (0..256).
struct SeamlessSource {
    double primary, partner;
    int32_t partnerWeight;
};
SeamlessSource SeamlessTileSource(int32_t at, int32_t length, double band);

}  // namespace kestrova
