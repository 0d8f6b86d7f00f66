#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// CompactDisc(size, phase, hue): the picture on a compact disc of radius
// `size` percent of the smaller half extent around the effect centre: a
// hole in the middle (transparent), a clear hub ring round it, then the
// picture under the disc's diffraction sheen, two opposite fans of colour
// that shift with the angle round the disc, turned by `phase` degrees, and
// bright rings at the hub and the edge. hue -1 makes the sheen a rainbow,
// 0..360 a sheen of that one hue in varying lightness. Outside the disc the
// picture is transparent. One step, lines independent.
void CompactDisc(ImageEngine& engine, int32_t size, int32_t phase, int32_t hue);

}  // namespace kestrova
