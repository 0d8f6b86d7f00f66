#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ScatterDots(shape, strengthRange, ground, size, share, interval): small
// white shapes scattered at random, as sparks, flakes or glitter.
//   shape: 0 diagonal cross, 1 cross, 2 twin cross (eight rays), 3
//          horizontal ray, 4 vertical ray, 5 circle, 6 rhombus, 7 hexagon,
//          8 ring, 9 soft flake (a round dot fading to its edge), 11 spark
//          (a bright core in a glow); others a circle. The rays have a
//          small bright core where they cross.
//   strengthRange: each shape's brightness is drawn between byte 0 and
//          byte 2 (either may be the larger), 255 the brightest.
//   ground: 0 the shapes are laid over the step's input (the lighter
//          wins); 1 they are drawn on black, only where the input is dark
//          (a shape's chance is the input's darkness at its centre), so that
//          with the alpha read as grey they fall in the transparent areas.
//   size: the largest shapes' diameter in pixels (1..512); each shape is
//          15..100 % of it, the small ones more frequent.
//   share: percent of the places that receive a shape (0..100).
//   interval: the mean distance between shape centres in pixels; it is at
//          least 2 and at least a third of the size.
//   placement: on black (ground 1), where the shapes may fall:
//          kDotsWhereDark as described above (the transparency inserts),
//          kDotsEverywhere at every place alike whatever the input (snow
//          falling over a photo); over the input (ground 0) it is not read.
// Random numbers come from the engine's generator (the run's seed) in the
// order of the places. The result is opaque. Whole-picture step, lines
// independent.
enum DotPlacement : int32_t {
    kDotsWhereDark = 0,
    kDotsEverywhere = 1,
};
void ScatterDots(ImageEngine& engine, int32_t shape, int32_t strengthRange, int32_t ground, int32_t size,
                 int32_t share, int32_t interval, int32_t placement = kDotsWhereDark);

}  // namespace kestrova
