#pragma once

// Sub-pixel positions as TransferPixels reads them: in 1/10,000 pixel.

#include <cmath>
#include <cstdint>

namespace kestrova {

// A position in pixels in 1/10,000 pixel, rounded to the nearest with halves
// away from zero. A position that is a whole pixel up to the doubles' error
// stays that whole pixel, so a sample taken in place reads the pixel itself
// (truncation would put 9,999/10,000 of it on its left neighbour).
inline int32_t TenThousandths(double pixels) { return static_cast<int32_t>(std::lround(pixels * 10'000.0)); }

}  // namespace kestrova
