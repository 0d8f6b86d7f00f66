#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The channel HalftoneDots measures and draws.
enum HalftoneChannel : int32_t {
    kHalftoneRed = 0,
    kHalftoneGreen = 1,
    kHalftoneBlue = 2,
    kHalftoneLuma = 3,
    kHalftoneTwoSided = 4,  // and above: dark dots on light tones, light dots on dark ones
};

// A printed halftone: a grid of square cells `cellSize` pixels wide (at least
// 2), turned by `angle` degrees about the picture centre, over the picture.
// The first pass measures each cell's mean of `channel` (HalftoneChannel);
// the second draws each cell as a round dot whose size follows its mean
// (`dots` 1) or as a flat tone (`dots` 0; `checker` 1 then shifts
// neighbouring cells by +-4 in a checkerboard). Pixels outside the grid keep
// the input pixel.
void HalftoneDots(ImageEngine& engine, int32_t cellSize, int32_t angle, int32_t channel, int32_t dots,
                  int32_t checker);

// The tone of a pixel at (fx, fy) inside a cell of mean M (0..255), before it
// is written: dots or flat, for the channel.
int32_t HalftoneTone(int32_t mean, double fx, double fy, int32_t channel, bool dots, bool checker, int32_t column,
                     int32_t row);

}  // namespace kestrova
