#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// 255 minus each colour byte; alpha kept. Applying it twice gives the pixel back.
inline void InvertColourBytes(PixelRecord& pixel) {
    pixel.red = uint8_t(255 - pixel.red);
    pixel.green = uint8_t(255 - pixel.green);
    pixel.blue = uint8_t(255 - pixel.blue);
}

// Position p of output takes position (shift + p) mod length of input, for
// any shift, negative ones included.
inline void RotateLine(const PixelRecord* input, PixelRecord* output, int32_t length, int64_t shift) {
    if (length <= 0) return;
    const int32_t start = int32_t(((shift % length) + length) % length);
    std::copy(input + start, input + length, output);
    std::copy(input, input + start, output + (length - start));
}

}  // namespace kestrova
