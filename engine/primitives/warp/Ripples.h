#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Ripples(division, angle, dose): concentric ripples spreading from the
// effect centre, division / 2 waves (at least 1) between the centre and the
// farthest corner. Each pixel is moved by a sine of its distance, at most
// dose / 100 x 0.8 of the steepness where a wave would fold over; angle (in
// degrees) turns the direction of the movement away from the radius: 0 moves
// outwards and inwards, 90 around the centre, 180 against the radius. Dose 0
// copies the picture. Sources beyond the picture read its sides. One
// bilinear sample per pixel from a table over the distance. Recorded with
// three arguments; one step, ring 0, write-back 1, lines independent.
void Ripples(ImageEngine& engine, int32_t division, int32_t angle, int32_t dose);

}  // namespace kestrova
