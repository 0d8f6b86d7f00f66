#pragma once

#include <cstdint>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// The destination line laid over the lower line with the weight w (0..256,
// full strength at 256) as its opacity: with au = (upper alpha * w) >> 8 and
// al the lower alpha, the result's alpha is 255 - (255 - al) * (255 - au) / 255
// and each colour moves towards the lower one by
// k = ((al * 256 / alpha) * (255 - au)) >> 8 out of 255. Only blue, green, red
// and alpha of the destination are written; it may be the upper line.
void ComposeOverLower(PixelRecord* destination, const PixelRecord* lower, const PixelRecord* upper, int32_t w,
                      int32_t n);

}  // namespace kestrova
