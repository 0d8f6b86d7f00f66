#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RandomLenses(kind, shape, size, dose, depth): lenses dropped at random on
// the picture like beads of water, each bending the picture beneath it. The
// lenses are those of the lattice lenses (LatticeLens): kind 0 magnify, 1
// twist, 2 push outward; shape 0 circle, 1 square, 2 rhombus, 3 eight-lobed
// star; strength dose / 100. Their diameters are drawn between size / 2 and
// size pixels (size held to 3..2000) and their number so that together they
// cover about 60 percent of the picture; places and sizes come from the
// engine's generator, later lenses over earlier ones. depth 1 makes each a
// glass bead: its rim lit towards the upper left and shaded towards the
// lower right, a highlight near the upper left, and a shadow cast down and
// to the right. Drawn whole on the first line (one bilinear sample per lens
// pixel); recorded with five arguments; one step, ring 0, write-back 1, lines
// independent.
void RandomLenses(ImageEngine& engine, int32_t kind, int32_t shape, int32_t size, int32_t dose, int32_t depth);

// How many lenses of diameters size / 2 .. size cover 60 percent of an area.
int32_t RandomLensCount(int32_t width, int32_t height, int32_t size);

// The light (-256..256) a bead lends its pixel at (B, w), -1..1 across the
// lens, at lens distance u (1 at the rim).
int32_t BeadLight(double B, double w, double u);

}  // namespace kestrova
