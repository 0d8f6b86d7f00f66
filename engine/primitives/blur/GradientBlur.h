#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The radius of GradientBlur at position p (0 .. count - 1) along the
// gradient: largest * p / (count - 1), truncating, growing towards the end of
// the axis, or mirrored (growing towards its start) when towardsStart is 1.
// A one-pixel axis has radius 0.
int32_t GradientBlurRadius(int32_t largest, int32_t p, int32_t count, int32_t towardsStart);

// The largest radius for strength on a picture whose shorter side is shorter:
// strength * shorter / 800, held to 1..255; strength 0 takes 25 (a 32nd of
// the shorter side).
int32_t GradientBlurLargestRadius(int32_t strength, int32_t shorter);

// GradientBlur(towards start, strength): a blur whose strength grows evenly
// across the picture, from none at one side to the largest radius
// (GradientBlurLargestRadius) at the other. The gradient runs along the lines
// of the step's first pass: along the rows, or down the columns when columns
// come first (which the effect sets for the up and down directions); towards
// start 0 grows the blur towards the right or bottom, 1 towards the left or
// top. Four moving-average passes, alternating rows and columns, each of
// half the pixel's radius (the first two halving down, the last two up, as
// ZoneBlur does), approach a Gaussian of that radius. A pass costs per pixel
// the samples by which the window changes, whatever the radius. Recorded with
// two arguments, repeated four times, ring 1, write-back 1, lines
// independent.
void GradientBlur(ImageEngine& engine, int32_t towardsStart, int32_t strength);

}  // namespace kestrova
