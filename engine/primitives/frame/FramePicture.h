#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// FramePicture(style, size, colour): the relief of a picture frame as a grey
// shading layer, to be laid over the frame's material with linear light: mid
// grey leaves the material as it is, lighter and darker greys light and shade
// it. The frame runs round the picture's edges, `size` percent wide (a quarter
// of the shorter side at 100), with mitred corners and a light from the top
// left. style chooses the moulding's profile across the frame: 0 flat, 1 one
// bevel rising towards the picture, 2 a rounded moulding, 3 (and above) a
// moulding with a bead at the outer edge, a flat panel and an inner bevel
// falling to the picture. colour (a colour value) is the flat parts' tone.
// Inside the frame the layer is clear, except for the frame's shadow on the
// picture along the top and left inner edges (black, partly opaque).
// Recorded with three arguments; one step, lines independent.
void FramePicture(ImageEngine& engine, int32_t style, int32_t size, int32_t colour);

// The slope of the moulding at t (0 at the outer edge, 1 at the picture) for
// a style: how steeply it rises inwards, about -1..1.
double FrameProfileSlope(int32_t style, double t);

}  // namespace kestrova
