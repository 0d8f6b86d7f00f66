#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What RenderStarburst draws once per step: the inverse radius of the disc
// and the colour of every ray (red, green, blue).
struct StarburstRays {
    double inverseRadius;  // 0: no disc at all (size 0, or a picture one pixel wide or high)
    std::vector<std::array<int32_t, 3>> colours;
};
// Draws the ray colours from the engine's random generator: for each ray a
// random hue lifted to luma 192 and mixed into the base hue by mix / 100,
// then taken towards white or black by up to variation percent.
StarburstRays RenderStarburstRays(ImageEngine& engine, int32_t size, int32_t rays, int32_t hue, int32_t mix,
                                  int32_t variation);

// The pixel at (l, h) radii from the centre: empty outside the disc; inside,
// the ray colours blended around the turn, darkening towards the rim and
// white in the innermost eighth.
PixelRecord StarburstPixel(const StarburstRays& rays, double l, double h);

// RenderStarburst(size, rays, hue, mix, variation): a disc of coloured rays
// around the effect centre with a white core. size is the radius in percent
// of the smaller half side, hue the base colour (-1 grey), mix the share of
// random colours, variation how far each ray's brightness may stray. One
// square root and one arctangent per pixel inside the disc. A size of 0 draws
// no disc (a negative one turns the rays half a turn); fewer than one ray
// count as one and more than 4,096 as 4,096; a negative variation counts as
// 0. Recorded with five arguments; one step, ring 1, write-back 1, lines
// independent.
void RenderStarburst(ImageEngine& engine, int32_t size, int32_t rays, int32_t hue, int32_t mix, int32_t variation);

}  // namespace kestrova
