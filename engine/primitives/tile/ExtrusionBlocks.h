#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ExtrusionBlocks(size, face, height, random): the picture cut into square
// blocks of `size` pixels (held to 2..1024) pushed up towards a viewer who
// looks down on the effect centre, as a city of towers seen from above. A
// block of height z (a share of the viewer's height) shows its top face
// grown by 1 / (1 - z) about the centre, and the side faces that turn towards
// the centre join the top to the block's base: the sides stretch the block's
// edge pixels up the wall, lit from the upper left (the top and left walls
// lighter, the bottom and right ones darker) and darker towards the ground.
// The tallest block stands height / 100 x 0.4 high; random / 100 is the
// share by which each block falls short of it at most, drawn from the
// engine's generator (random 0: all alike). face 0 shows the block's own
// pixels on its top, 1 their mean colour. Nearer surfaces hide farther ones
// (a depth buffer over the picture). Drawn whole on the first line, the work
// growing with the area the blocks and their walls cover; recorded with four
// arguments; one step, ring 0, write-back 1, lines independent.
void ExtrusionBlocks(ImageEngine& engine, int32_t size, int32_t face, int32_t height, int32_t random);

// Along one axis: the growths f > 0 at which a block side spanning a0..a1
// (offsets from the centre, a0 < a1) still holds a pixel at offset p lie in
// least..most (most may be infinite); `wall` says which end of the span
// bounds f from above: 0 neither, 1 the low end a0, 2 the high end a1. The
// pixel sees the block at the largest f it holds, at height 1 - 1 / f.
struct AxisReach {
    double least, most;
    int32_t wall;
};
AxisReach ExtrusionAxisReach(double p, double a0, double a1);

}  // namespace kestrova
