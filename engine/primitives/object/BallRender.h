#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// BallRender(size, shading, material): the working picture wrapped onto a
// ball of radius `size` percent of the smaller half extent around the effect
// centre: the middle of the ball swells, its rim squeezes as on a globe, and
// the ball is lit from the upper left with a highlight. `shading` (0..100) is
// how deep the shadow side darkens and how bright the highlight is. The
// material bits:
//   bit 31  outside the ball transparent (otherwise the picture stays there);
//   bit 29  a matt surface lit by its slope (without it a mirror: the
//           wrapped picture at full brightness, darkening at the rim, with a
//           small sharp highlight);
//   bit 28  translucent: the source picture shows through the ball, seen
//           refracted and upside down, most in the middle, and the rim
//           glows (ice);
//   bit 27  wet: a second, sharper and brighter highlight and deeper colour
//           (water).
// One step, lines independent.
void BallRender(ImageEngine& engine, int32_t size, int32_t shading, int32_t material);

}  // namespace kestrova
