#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RadialSection(height): swells the picture out from its middle where the
// step's input is bright: the pixel at offset d from the middle reads the
// source at d x (1 - luma / 255 x height / 200), so at height 100 a white
// pixel reads half-way in and a black one stays. The step's input (a blurred
// or toned copy) gives the heights and its cut (where the input is clear, so
// is the result), the source picture the colours. One
// bilinear sample per pixel. Recorded with one argument; one step, ring 1,
// write-back 1, lines independent.
void RadialSection(ImageEngine& engine, int32_t height);

}  // namespace kestrova
