#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Wavy displacement. shape: 0 smooth, 1 triangle, other stepped; b waves
// along x move pixels vertically by up to c percent, d waves along y move
// them horizontally by up to e percent; the border flag fades the
// displacement out towards the picture's edge; source 1 reads copy A, 0 the
// unprocessed source picture. With a random seed every wave gets its own
// amplitude. Recorded with count 1, ring and write-back on; writes all four
// bytes.
void WaveformShift(ImageEngine& engine, int32_t shape, int32_t wavesX, int32_t strengthY, int32_t wavesY,
                   int32_t strengthX, int32_t border, int32_t source);

inline constexpr int32_t kMaxWaves = 256;
inline constexpr int32_t kWaveformSteps = 4096;

// The waveform of a shape sampled at l = i / 4096 for i = 0..4096, minus 0.5.
void BuildWaveform(int32_t shape, std::span<double> wave);

}  // namespace kestrova
