#pragma once

#include <cstdint>
#include <span>

#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Which record of the cross ErodeCross and DilateCross keep.
enum class CrossPick { darkest, brightest };

// One line: of the five records centre, left, right (along the line, -1 and
// +1) and upper, lower (LineRing lines -1 and +1), the one with the smallest
// or largest luma byte is copied whole. Among equal lumas the preference,
// highest first, is right, lower, upper, left, centre. A winner read from
// beyond the picture's edge is a clamped copy of the centre pixel, so the
// centre record itself is copied and its alpha and inside flag survive.
void CrossMorphologyLine(const LineNeighbourhood& ring, CrossPick pick, std::span<PixelRecord> out);

}  // namespace kestrova
