#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Loupe(size, thickness, length, angle, magnification, frameColour,
// interpolation): a magnifying glass held over the effect centre. The lens,
// of radius `size` percent of the smaller half extent, shows the source
// picture round the centre magnified `magnification` / 100 times (100..800),
// under a faint reflection of the light; the frame round it is `thickness`
// percent of the radius wide, a rounded band lit from the upper left; the
// handle leaves the frame at `angle` degrees (clockwise from the right, the
// picture's rows running down), `length` percent of the lens's diameter long
// and twice the frame wide. Frame and handle take frameColour, a packed
// colour value. interpolation 0 reads whole pixels (the magnified pixels
// show as squares), otherwise bilinear samples. Outside the loupe the
// picture is transparent. One step, lines independent.
void Loupe(ImageEngine& engine, int32_t size, int32_t thickness, int32_t length, int32_t angle, int32_t magnification,
           int32_t frameColour, int32_t interpolation);

}  // namespace kestrova
