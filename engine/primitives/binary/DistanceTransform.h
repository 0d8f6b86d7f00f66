#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DistanceTransform(interval, inverted) — the exact Euclidean distance of
// every pixel from the nearest set pixel (Felzenszwalb and Huttenlocher,
// 2004: the lower envelope of parabolas, one pass along the columns and one
// along the rows, in squared distances), drawn as grey in all three
// channels, alpha kept. The set pixels (luma < 128, or >= 128 when inverted)
// become black; the others rise from mid-grey beside them to white:
//   out = min(255, 128 + floor(32 * (distance - 1) / interval)),
// reaching white about 4 * interval pixels away. Every pixel outside the set
// stays at 128 or above, so a second transform with the same arguments finds
// the same set and gives the same picture.
// - interval 1..8 in the effect: the width of the grey halo (limited to
//   1..1024);
// - inverted: 0 the dark pixels are the set, 1 the light ones.
// A picture without set pixels is white. Whole-picture step (lines
// independent); linear in the picture.
void DistanceTransform(ImageEngine& engine, int32_t interval, int32_t inverted);

// Squared Euclidean distances of every pixel from the nearest set pixel (set
// != 0), row by row; INT64_MAX / 4 where there is none.
std::vector<int64_t> SquaredDistances(const std::vector<uint8_t>& set, int32_t width, int32_t height);

// floor(sqrt(v)) for v >= 0, exactly.
int64_t IntegerSquareRoot(int64_t v);

}  // namespace kestrova
