#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// WarpGrid(wavelength, depth, strength, source): bends the picture as a
// rubber sheet pushed in waves across both axes, so its straight lines
// become smooth meanders. The waves are wavelength percent of half the
// shorter side long; the column x of row y moves across by
// A sin(k y) cos(k x / 2) and down by A sin(k x) cos(k y / 2), with
// A = depth / 100 x strength / 4 x wavelength / (2 pi) (depth 100 and
// strength 4 come near the fold where a line would turn back). source 1
// reads copy A when one is kept, else the source. Tables per row and column;
// one bilinear sample per pixel. Recorded with four arguments; one step,
// ring 0, write-back 1, lines independent.
void WarpGrid(ImageEngine& engine, int32_t wavelength, int32_t depth, int32_t strength, int32_t source);

}  // namespace kestrova
