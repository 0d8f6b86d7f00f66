#pragma once

#include <cstdint>

#include "engine/core/Dib.h"

namespace kestrova::bench {

inline constexpr int32_t kWidth = 1280;
inline constexpr int32_t kHeight = 1024;

// A working-size picture with varied opaque pixels.
inline DibPtr workingPicture() {
    DibPtr dib = createDib32(kWidth, kHeight, kDibNoFill);
    uint32_t state = 12345;
    for (size_t i = 0; i < dib->pixelCount(); ++i) {
        state = state * 1664525u + 1013904223u;
        dib->pixels[i] = 0xFF000000u | (state >> 8);
    }
    return dib;
}

}  // namespace kestrova::bench
