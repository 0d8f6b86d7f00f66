#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RadialDivision(division, dose): the picture cut into `division` equal
// sectors (held to 2..360) around the effect centre, the first spoke
// pointing straight up, like a fan of prism facets. Each sector shows the
// picture turned about the centre by dose / 100 of half a sector, alternate
// sectors the other way, and zoomed by 1 - dose / 500 or 1 + dose / 500 in
// turn (what falls past an edge folds back mirrored), so the spokes become
// seams where the picture jumps; each facet is lit from its leading to its
// trailing spoke by up to dose x 0.6 / 256. dose 0 copies the picture. A pure
// mapping: one angle and one bilinear sample per pixel, per-sector tables.
// Recorded with two arguments; one step, ring 0, write-back 1, lines
// independent.
void RadialDivision(ImageEngine& engine, int32_t division, int32_t dose);

// The sector of an angle (radians, atan2 of the offset from the centre with
// y down) and the share (0..1) of the way across it.
int32_t RadialSector(double angle, int32_t division, double& across);

}  // namespace kestrova
