#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/motion/RadialShake.h"

namespace kestrova {

// The nine rotations of ShakeRotate as cosine and sine in 1/65,536: rotation
// k turns by k * distance * 30 / 800 degrees (the ninth sample lies a turn of
// 30 degrees per 100 of distance away; sample 0 is the pixel itself).
struct ShakeRotateTurns {
    std::array<int64_t, 9> cosine, sine;
};
ShakeRotateTurns ShakeRotateTurnsOf(int32_t distance);

// The nine sample points of the pixel at (x, y): the pixel turned about the
// doubled centre (ex, ey) by each rotation, counter-clockwise on the screen
// for a positive distance, rounded down to whole pixels. A sample holds what
// lies counter-clockwise of the pixel, so the copies trail clockwise.
void ShakeRotatePoints(const ShakeRotateTurns& turns, int32_t ex, int32_t ey, int32_t x, int32_t y,
                       std::span<int32_t, 18> points);

// ShakeRotate(distance, hue, from copy A): a rotational shake, the pixel
// mixed with eight copies of the picture turned about the effect centre in
// even steps up to distance * 30 / 100 degrees (0..100 gives up to 30
// degrees; a negative distance turns the other way), so every point smears
// along the arc of its circle around the centre, longer the farther out it
// lies. hue -1 weighs the copies alike; hue >= 0 tints each by its own hue,
// 40 degrees apart, for a rainbow smear. from copy A = 1 reads copy A (when
// kept), else the source. Nine nearest-pixel reads per pixel in one
// point-list transfer, mixed as RadialShake mixes them. One step, ring 1,
// write-back 1, lines independent.
void ShakeRotate(ImageEngine& engine, int32_t distance, int32_t hue, int32_t fromCopyA);

}  // namespace kestrova
