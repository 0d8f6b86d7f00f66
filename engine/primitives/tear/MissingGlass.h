#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// MissingGlass(division, dose): the picture behind a pane of glass broken
// by a blow at the effect's centre (the picked point, or the middle). The
// cracks form a spider web: `division` (at least 3) radial cracks at slightly
// irregular angles, crossed by rings of straight cracks between them whose
// radii grow by about 1.35 to 1.65 times from one ring to the next, so that
// the shards are small near the blow and large towards the edges. Each shard
// refracts the picture on its own: it is shifted by up to 0.6% of the
// picture's diagonal, magnified or reduced by up to 1.5% about the centre and
// lightened or darkened a little as if tilted; the cracks glint white and
// the glass round the blow is crushed white. `dose` percent of the shards
// (0..100) have fallen out and are transparent. The run's seed places the
// cracks. Per-run tables of crack angles and ring radii; a pseudo-angle
// (no trigonometry) and one square root per pixel, one bilinear sample.
// Recorded with two arguments; one step, ring 0, write-back 1, lines
// independent.
void MissingGlass(ImageEngine& engine, int32_t division, int32_t dose);

}  // namespace kestrova
