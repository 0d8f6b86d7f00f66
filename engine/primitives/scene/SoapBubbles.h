#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// SoapBubbles(size, brightness, hue): a cluster of soap bubbles around the
// effect centre as a layer with alpha: the largest `size` percent (held to
// 1..400) of the picture's shorter half side across, six smaller ones in a
// fixed scatter about it. Each bubble's film shows interference colours that
// shift with the film's thickness (thinner at the top, swirling), strong at
// the rim where the film is seen edge-on and nearly clear in the middle, with
// a window-shaped highlight at the upper left and a faint one opposite.
// `brightness` (-100..100) lightens or darkens the film colours; `hue` -1
// keeps the film's own rainbow, 0..360 draws its colours towards that hue.
// Per pixel a square root and a few cosines inside bubbles. Recorded with
// three arguments; one step, ring 1, write-back 1, lines independent.
void SoapBubbles(ImageEngine& engine, int32_t size, int32_t brightness, int32_t hue);

}  // namespace kestrova
