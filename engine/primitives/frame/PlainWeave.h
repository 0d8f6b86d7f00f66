#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// PlainWeave(periodX, periodY, offsetX, offsetY, thickness, colour): the
// relief of a plain weave as a grey shading layer, to be laid over the
// picture with linear light so that the picture seems woven from strands of
// itself. Vertical strands (the warp) repeat every periodX pixels and
// horizontal ones (the weft) every periodY pixels, shifted by offsetX and
// offsetY; each is `thickness` pixels wide (at most the period). At each
// crossing one strand passes over the other, alternating like a
// chequerboard, so every strand runs over one and under the next. The
// strands are round across their width and dip where they pass under,
// lit from the top left, with fine fibres along them; colour (a colour
// value) is the flat tone. The gaps between strands are clear (alpha 0).
// Periods below 2 become 2. Recorded with six arguments; lines independent.
void PlainWeave(ImageEngine& engine, int32_t periodX, int32_t periodY, int32_t offsetX, int32_t offsetY,
                int32_t thickness, int32_t colour);

}  // namespace kestrova
