#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Vertical scratches of old film. The effect sets the columns-first flag, so
// every line is a picture column; `count` of every hundred columns (1..100)
// get a scratch of a random grey level and strength, and the concentration
// (percent) scales the strength. Recorded with count 1, ring and write-back on;
// writes blue, green and red.
void FilmScratches(ImageEngine& engine, int32_t count, int32_t concentration);

// One line: each channel moves towards level by weight w out of 256,
// (channel * (256 - w) + w * level) >> 8. Alpha and the spare bytes follow the
// input pixel.
void FilmScratchLine(std::span<const PixelRecord> input, std::span<PixelRecord> output, int32_t weight,
                     int32_t level);

}  // namespace kestrova
