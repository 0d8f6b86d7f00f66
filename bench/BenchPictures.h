#pragma once

#include <cmath>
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

// A working-size picture whose colours drift as slowly as a photograph's
// (broad waves of light, no two neighbours far apart), for steps whose
// sample positions follow the picture's own values.
inline DibPtr smoothPicture() {
    DibPtr dib = createDib32(kWidth, kHeight, kDibNoFill);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            auto wave = [&](double fx, double fy, double phase) {
                return static_cast<uint32_t>(127.5 + 127.5 * std::sin(x * fx + y * fy + phase));
            };
            dib->pixels[size_t(y) * kWidth + size_t(x)] =
                0xFF000000u | wave(0.011, 0.004, 0) << 16 | wave(0.003, 0.013, 1) << 8 | wave(0.007, 0.009, 2);
        }
    }
    return dib;
}

}  // namespace kestrova::bench
