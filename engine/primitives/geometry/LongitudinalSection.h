#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// LongitudinalSection(height): shows the picture as a landscape seen from
// the front, its brightness the height of the ground. Along each line (the
// columns when the run takes columns first) every pixel of the step's input
// is lifted towards the line's start by its luma / 255 times height percent
// of a quarter of the line (the line drawn out by as much, so black ground
// sinks as white ground rises and the drawing fills the line), and the lifted
// line is drawn from its start to its end, so nearer ground covers the
// ground behind it. What is drawn is the
// source picture at the found positions (a blur before this step smooths the
// ground's heights, not the picture). One bilinear sample per pixel. Recorded
// with one argument; one step, ring 1, write-back 1, lines independent.
void LongitudinalSection(ImageEngine& engine, int32_t height);

// The source position along a line (in pixels) of every output pixel of the
// line, for the input lumas of the line.
void SectionLine(const uint8_t* lumas, int32_t length, int32_t height, float* sources);

}  // namespace kestrova
