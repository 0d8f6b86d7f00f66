#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/ColourValue.h"

namespace kestrova {

// Red, green and blue of every hue 0..359 at saturation 100, lightness 50:
// the ramp the light renderers colour their rainbows from. A channel that
// would be 0 is stored as 1.
using HueRamp = std::array<std::array<int32_t, 3>, 360>;

inline HueRamp PureHueRamp() {
    HueRamp ramp{};
    for (int32_t h = 0; h < 360; ++h) {
        const int32_t rgb = ColourValueToRGB(((h + 360) << 16) + (100 << 8) + 50);
        for (int c = 0; c < 3; ++c) ramp[size_t(h)][size_t(c)] = std::max((rgb >> (8 * c)) & 0xFF, 1);
    }
    return ramp;
}

}  // namespace kestrova
