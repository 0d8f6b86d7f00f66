#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Bits of NoiseDisplace's flags word; the low byte is the wave shape (0
// smooth, 1 triangle, any other value stepped, as WaveformShift draws them).
enum NoiseDisplaceFlag : uint32_t {
    kNoiseShapeMask = 0x000000FF,
    kNoiseFromCopyA = 0x80000000,           // sample copy A (a negative word)
    kNoiseFromCopyB = 0x40000000,           // sample copy B; neither: the source picture
    kNoiseWeightTransparency = 0x01000000,  // w = (255 - input alpha) / 255
    kNoiseWeightMark = 0x00800000,          // w = MarkPlane byte / 255
    kNoiseWeightRadial = 0x10000000,        // w grows from 0 at the centre to 1 on the inscribed ellipse
    kNoiseWeightBorder = 0x20000000,        // w falls from 1 in the middle to 0 at the edges
    kNoiseRedOnly = 0x02000000,             // keep the input's green and blue
    kNoiseGreenOnly = 0x04000000,           // keep the input's red and blue (without kNoiseRedOnly)
    kNoiseBlueOnly = 0x08000000,            // keep the input's red and green (without either above)
};

inline constexpr int32_t kNoiseOctaves = 5;
inline constexpr int32_t kNoiseWaveSteps = 4096;

// One octave: fx periods of random amplitude along x, fy along y (fx + fy =
// 4), amplitudes 0..4096, with X[fx] = X[0], X[fx + 1] = X[1] (Y likewise) so
// that the lattice wraps.
struct NoiseOctave {
    int32_t fx, fy;
    std::array<int32_t, 6> X, Y;
};

// Everything the pixels of one step read: the octaves in order and the wave
// tables, in 1/4,096 of the picture's width (waveX) and height (waveY).
struct NoiseDisplaceTables {
    std::array<NoiseOctave, kNoiseOctaves> octaves;
    std::array<int32_t, kNoiseWaveSteps> waveX, waveY;
};

// The strength is held within +-10,000 percent (a hundred times the
// strongest slider), so no wave product leaves 32 bits.
inline constexpr int32_t kNoiseStrongest = 10'000;

// The step's tables, drawn from the engine's random sequence as it stands:
// the order of the octave kinds (four swaps), then twelve amplitudes per
// octave, alternately X and Y; then the waves of the shape scaled by the
// strength and the picture's aspect (the longer side's wave is scaled by the
// shorter side over the longer), halved.
NoiseDisplaceTables BuildNoiseDisplaceTables(ImageEngine& random, int32_t shape, int32_t strength, int32_t width,
                                             int32_t height);

// Where pixel (x, y) of a width x height picture samples after the five
// octaves, mirrored into 0..4095 on each axis (in 1/4,096 of the spans).
struct NoisePosition {
    int32_t x, y;
};
NoisePosition NoiseWarp(const NoiseDisplaceTables& tables, int32_t x, int32_t y, int32_t width, int32_t height);

// The octaves as lookups. What an octave adds to y depends only on the low
// 12 bits of x (the amplitude blended along x, times the y wave), and what it
// adds to x only on the low 12 bits of y: down[o][x & 0xFFF] and
// across[o][y & 0xFFF] hold NoiseWarp's shifts of octave o, one table read
// each instead of a blend and a product.
struct NoiseWarpShifts {
    std::array<std::array<int32_t, kNoiseWaveSteps>, kNoiseOctaves> down, across;
};
void BuildNoiseWarpShifts(const NoiseDisplaceTables& tables, NoiseWarpShifts& shifts);

// NoiseWarp for the count pixels of a line from (x, y), one step (alongX,
// alongY) per pixel (steps of 0 or more): the same positions, into xs and ys.
void NoiseWarpLine(const NoiseWarpShifts& shifts, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                   int32_t width, int32_t height, int32_t count, int32_t* xs, int32_t* ys);

// NoiseDisplace(flags, s): warps the picture through five cascaded octaves of
// random waves: each octave moves the sampling position vertically by a wave
// running along x and horizontally by one running along y, with amplitudes
// that vary at random from period to period; the position is mirrored back
// into the picture and sampled bilinearly. s is the strength in percent; a
// weight (flags) mixes the warped position with the pixel's own. Each step
// seeds the random sequence with its own index, so two steps with the same
// arguments warp differently, and three steps that each move one channel
// (kNoiseRedOnly, kNoiseGreenOnly, kNoiseBlueOnly) tear the colours apart.
// Cost per pixel: five octaves and one sample.
// Recorded with two arguments; one step, ring 1, write-back 1; its lines run
// in bands.
void NoiseDisplace(ImageEngine& engine, int32_t flags, int32_t strength);

}  // namespace kestrova
