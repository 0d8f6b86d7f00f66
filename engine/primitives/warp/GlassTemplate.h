#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// GlassTemplate(division): the picture seen through a panel of reeded glass:
// `division` cylindrical ribs (1 .. half the line length) side by side
// across the step's lines — upright ribs when the step runs along rows,
// lying ribs when it runs along columns. Each rib is a cylindrical lens that
// shows the picture behind it flipped and made smaller, as fluted glass
// does: at the offset t (-1..1) from its middle c a pixel a reads
// c - 1.6 (a - c) (1 + 0.5 t^2), so a rib shows 2.4 rib widths of its
// surroundings, squeezed most at its sides. The rib's sides darken (t^4)
// and a highlight lies on its left shoulder (t = -0.45). Sources beyond
// the picture's ends are mirrored back into it; alpha comes with the
// sample. One step reading the source, lines independent; cost: one
// bilinear sample per pixel, the rib's profile tabulated once per run.
void GlassTemplate(ImageEngine& engine, int32_t division);

// Along a line of length pixels cut into division ribs: each pixel's source
// offset along the line (pixels) and its shade (-256 dark .. 256 light).
struct GlassRibs {
    std::vector<double> offset;
    std::vector<int32_t> shade;
};
GlassRibs GlassTemplateRibs(int32_t length, int32_t division);

}  // namespace kestrova
