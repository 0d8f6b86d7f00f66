#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The integer hash of the noise layer, 0..255: v' = (v << 13) XOR v, then
// ((v' * (v'^3 * 15,731 + 789,221) + 580,877) >> 16) AND 0xFF in 32-bit
// two's-complement arithmetic.
int32_t NoiseHash(int32_t v);

// What a step of the noise layer keeps from its first line.
struct NoiseLayerSettings {
    int32_t octaves;   // 1..10
    int32_t x0, y0;    // the random pattern offset
    int32_t stretch;   // non-zero spreads the contrast
};

// The grey at pixel (x, y): white noise at pixel scale, then octaves - 1
// value-noise octaves with cells of 2, 4, 8 ... pixels, each mixed in as
// acc = (acc * 160 + v * 96) >> 8; stretched by the table 0, 16, 32, 48, 54,
// 60, 64, 68, 70, 72 (by octaves - 1) when asked.
int32_t NoiseLayerValue(const NoiseLayerSettings& settings, int32_t x, int32_t y);

// NoiseLayerValue for the count pixels of a line from (x, y), one step
// (alongX, alongY) per pixel, into values: an octave at a time over the whole
// line, in loops the compiler vectorises.
void NoiseLayerLine(const NoiseLayerSettings& settings, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                    int32_t count, int32_t* values);

// RenderNoiseLayer(octaves, seed, stretch): grey value noise summed over up
// to ten octaves into blue, green and red. A non-zero seed reseeds EngineRandom
// for the step. Recorded with three arguments; one step, ring 1, write-back 1.
void RenderNoiseLayer(ImageEngine& engine, int32_t octaves, int32_t seed, int32_t stretch);

}  // namespace kestrova
