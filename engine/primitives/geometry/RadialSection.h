#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RadialSection(height): swells the picture out from its middle where the
// step's input is bright and lights the input's heights as a relief: the
// pixel at offset d from the middle reads the source at
// d x (1 - luma / 255 x height / 200), so at height 100 a white pixel reads
// half-way in and a black one stays; then the slopes of the input's luma
// (Sobel differences 1 and 3 pixels apart) lighten the sample where they
// face the upper left and darken it where they face away, by their
// steepness times the height. The step's input (a blurred or toned copy)
// gives the heights and its cut (where the input is clear, so is the
// result), the source picture the colours. One bilinear sample per pixel.
// Recorded with one argument; one step, ring 1, write-back 1, lines
// independent.
void RadialSection(ImageEngine& engine, int32_t height);

}  // namespace kestrova
