#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DrosteMap(inner, outer, angle): the picture repeated inside itself around
// the effect centre (the picked point moves it), the log-polar Droste map.
// inner and outer are the diameters of two rings in percent of the picture's
// diagonal (their order does not matter). Outside the outer ring the picture
// stays; inside it the ring-shaped band between the rings is repeated inward
// without end, each repetition the band scaled down by inner / outer, so the
// picture's middle shows the band ever smaller. In log-polar coordinates
// (log r, theta) the band is a strip of width L = log(outer / inner) that
// tiles the plane: a pixel at t = log(r_outer / r) / L bands in samples the
// band at the fraction of t, r_outer (inner / outer)^frac(t), turned by
// angle × t degrees: each nesting turned "angle" further than the one
// around it, smoothly along a log spiral. Equal rings copy the picture.
//
// t comes from a table over the distance (a quarter pixel apart, exact
// within 8 pixels of the centre), the band's scale and turn from a table
// over frac(t) and the whole turns from a table per nesting: one square root
// and one bilinear sample per pixel. Recorded with three arguments; one step,
// ring 0, write-back 1, lines independent.
void DrosteMap(ImageEngine& engine, int32_t inner, int32_t outer, int32_t angle);

}  // namespace kestrova
