#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Deals every row, then every column, into `division` interleaved copies:
// with a stride s and f = ceil(length / s) the positions are visited
// 0, f, 2f, ..., then 1, 1 + f, ..., and the k-th visited position takes
// pixel k (inverse = 1: pixel k takes the k-th visited position, undoing it).
// A negative division stands for the line length divided by its size; the
// stride is limited to 1 ... length.
void MaskTiling(ImageEngine& engine, int32_t horizontalDivision, int32_t verticalDivision, int32_t inverse);

}  // namespace kestrova
