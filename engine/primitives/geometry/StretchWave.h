#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// StretchWave(multiplier, lines, shift, source): stretches and squeezes the
// picture in waves along both axes, lines (at least 1) waves from side to
// side, so the picture falls into a lines x lines lattice of swollen and
// shrunken cells. Along an axis of span S, position p reads
// p - A sin(2 pi lines p / S) with A = multiplier / 800 x S / (2 pi lines):
// multiplier 0 copies the picture, 800 just reaches the fold where a wave's
// slope flattens to a standstill (larger values are held there). The sides
// stay in place. shift 1 moves the waves by half a wave (swollen and
// shrunken cells trade places). source 1 reads copy A when one is kept, else
// the source. A table per axis; one bilinear sample per pixel. Recorded with
// four arguments; one step, ring 0, write-back 1, lines independent.
void StretchWave(ImageEngine& engine, int32_t multiplier, int32_t lines, int32_t shift, int32_t source);

// The source positions (1/10,000 pixel) of an axis of size pixels.
std::vector<int32_t> StretchWaveAxis(int32_t size, int32_t multiplier, int32_t lines, int32_t shift);

}  // namespace kestrova
