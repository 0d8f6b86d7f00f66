#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Rotates every row, then every column, by a piecewise-parabolic wave of the
// line index: `division` waves over the lines, amplitudes of `horizontal` and
// `vertical` percent of the line length. Negated amplitudes rotate the other
// way.
void MaskWaveform(ImageEngine& engine, int32_t division, int32_t horizontal, int32_t vertical);

// The wave between -256 and +256 at phase e (period 1024).
int64_t ParabolicWave(int64_t e);

// The rotation of line `line` of `lines`, each `length` pixels long.
int64_t WaveformShift(int32_t division, int32_t amplitude, int32_t line, int32_t lines, int32_t length);

}  // namespace kestrova
