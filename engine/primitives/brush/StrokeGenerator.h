#pragma once

#include <cstdint>

#include "engine/primitives/texture/TextureOverlay.h"

namespace kestrova {

// The stroke generator of BrushStrokes: the classic linear congruential
// generator of the C library, s = s * 214013 + 2531011, result (s >> 16) &
// 0x7FFF. It is the texture overlay's generator; BrushStrokes seeds it with
// its seed argument on the first line of every step and draws from it along
// the lines in order, so the same seed, picture and marks give the same
// strokes.
using StrokeGenerator = TextureGenerator;

// A random stroke position inside a picture of width x height pixels,
// x drawn first: (next % 10,000) * extent / 10,000, moved down to a multiple
// of the grid step (at least 1).
struct StrokePosition {
    int32_t x, y;
};
inline StrokePosition RandomStrokePosition(StrokeGenerator& generator, int32_t width, int32_t height, int32_t step) {
    int32_t x = static_cast<int32_t>(int64_t(generator.next() % 10000) * width / 10000);
    int32_t y = static_cast<int32_t>(int64_t(generator.next() % 10000) * height / 10000);
    return {x - x % step, y - y % step};
}

}  // namespace kestrova
