#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The picture seen inside parallel glass pipes: each pipe wraps the strip of
// picture behind it (its own width and the gap beside it) around a cylinder,
// squeezed toward its rims, and is shaded across its axis with a highlight
// along it; the gaps between pipes are transparent.
//   pipes     pipes across the picture (below 1 counts as 1)
//   interval  the gap beside each pipe, percent of its pitch, 0..50
//   angle     the pipes' axis, degrees counter-clockwise from horizontal;
//             a picked point turns the axis toward it instead
//   position  the pipes shifted across their axis, percent of the pitch
// Every pixel is written, alpha included.
void PipeRender(ImageEngine& engine, int32_t pipes, int32_t interval, int32_t angle, int32_t position);

}  // namespace kestrova
