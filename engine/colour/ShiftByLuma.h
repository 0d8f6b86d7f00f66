#pragma once

#include <cstdint>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// Every upper pixel's blue, green and red moved by the change that lumaShift
// (256 entries, each in -1279..1024) gives for the pixel's luma, clamped to
// 0..255; the destination receives whole records, the other bytes as they
// were in the upper line. The destination may be the upper line.
void ShiftByLuma(PixelRecord* destination, const PixelRecord* upper, int32_t n, const int16_t* lumaShift);

}  // namespace kestrova
