#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// IterateRipples(division, waveforms, shape): the picture repeated in
// concentric ripple rings around the effect centre (the picked point moves
// it). The rings follow the lens shape (0 ellipse, 1 rectangle, 2 rhombus,
// 3 lobed with `waveforms` lobes; TwistLens's zones at size 100, the zone's
// edge on the picture's half extents). Along the zone distance E each of the
// "division" rings (at least 1, at most 64) holds the picture twice: squeezed
// from the centre out to the zone's edge, then mirrored back, so the copies
// meet in seamless folds like the crests and troughs of ripples; beyond the
// zone the folds go on. A cosine across the rings lights the crests, where the
// copies meet at their edges, and shades the troughs, where they meet at the
// centre's pixels, for the ripples' relief.
// One bilinear sample per pixel (an arctangent more for the lobes). Recorded
// with three arguments; one step, ring 0, write-back 1, lines independent.
void IterateRipples(ImageEngine& engine, int32_t division, int32_t waveforms, int32_t shape);

}  // namespace kestrova
