#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The scale tables of DistoroteLens: the factor of every column (X, applied to
// vertical distances) and of every row (Y, applied to horizontal distances),
// with the centre they scale about.
struct DistoroteTables {
    std::vector<double> columnFactor, rowFactor;
    double centreX, centreY;
};
// Power-law factors 1 - |strength| * 0.0025 * (t or 1 - t), where t is the
// distance from the centre line normalised to 0..1 (0..2 for the top- and
// bottom-anchored types) raised to exponent / 100.
DistoroteTables DistoroteLensTables(const ProcessRegion& region, int32_t type, int32_t a, int32_t b, int32_t c,
                                    int32_t d);

// DistoroteLens(type, a, b, c, d): bends the picture with power-law scale
// tables. Type 0 scales about the middle, 1 keeps the top row in place, 2 the
// bottom row; a is the strength along the vertical axis, b along the
// horizontal one, c and d their exponents in hundredths. Every output pixel is
// one bilinear sample of the source. Recorded with five arguments; one step,
// ring 0, write-back 1, lines independent.
void DistoroteLens(ImageEngine& engine, int32_t type, int32_t a, int32_t b, int32_t c, int32_t d);

}  // namespace kestrova
