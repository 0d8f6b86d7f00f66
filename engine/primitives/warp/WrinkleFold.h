#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// WrinkleFold(division, dose, light): the picture crumpled like paper into
// flat random facets. A lattice of crease points is laid from the effect
// centre (a picked point moves it), 2 + 2 x division (1..10) cells along the
// longer side, each point shifted at random by up to 0.22 of a cell, and each
// lattice cell cut into two triangles along a random diagonal: the creases.
// Each crease point reads the picture |dose| / 100 x 0.8 of a cell away in a
// random direction, so every facet is a piece of the picture turned, sheared
// and scaled: the map is piecewise affine and continuous across the creases.
// Around |dose| 25 the paper looks crumpled and flattened again; towards 100
// facets fold over and show mirrored and repeated pieces. Each point also
// gets a random height, up or down by up to |dose| / 100 of a cell (at most
// a quarter cell); the facets facing the light are lightened and the others
// darkened by their slope, by at most 140 / 256 of the way; the sign of dose
// turns the relief inside out (what one sign raises the other pushes in).
// light turns the light from the upper left by that many degrees
// counter-clockwise. Within a cell of the picture's sides the shifts and
// heights fade out, so the sides stay nearly in place; what would come from
// beyond them is mirrored back in. Dose 0 copies the picture. The facets are
// drawn into a per-run map of the picture on the step's first line (cost
// linear in the pixels); each pixel then costs one lookup, one affine
// position and one bilinear sample. Recorded with three arguments; one step,
// ring 0, write-back 1, lines independent.
void WrinkleFold(ImageEngine& engine, int32_t division, int32_t dose, int32_t light);

}  // namespace kestrova
