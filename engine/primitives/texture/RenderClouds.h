#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Bits of RenderClouds' mode word besides the base lattice size (low byte).
inline constexpr int32_t kCloudsCentreGrey = 0x40000000;  // centre every node's brightness on mid grey
inline constexpr int32_t kCloudsColour = INT32_MIN;       // bit 31: colour clouds, each channel mapped

// One octave of the cloud lattice: cols x rows nodes of red, green, blue plus
// one wrap column and one wrap row, so the field tiles.
struct CloudLattice {
    int32_t cols, rows;
    std::array<std::array<std::array<uint8_t, 3>, 101>, 101> nodes;  // [row][column] = red, green, blue
};

// What the first line of a RenderClouds step builds and every line reads.
struct CloudField {
    std::array<CloudLattice, 3> octaves;
    int32_t grain;               // g, 0..256
    int32_t offsetX, offsetY;    // the pattern follows the picked point
    bool colour;                 // colour clouds (bit 31 of the mode word)
    bool longerSideAcross;       // the picture is wider than high: x runs along the lattice rows
    std::array<PixelRecord, 256> tone;  // blue, green, red, tone (and four zero bytes)
};

// Lattice size of octave o (0..2): k = (mode AND 0xFF) + o; cols = clamp(k, 1,
// 100), rows = clamp(k + 1, 1, 100).
std::pair<int32_t, int32_t> CloudLatticeSize(int32_t mode, int32_t octave);

// The periodic bump S(t), t in 0..1: 0 at 0 and 1, 1 at 0.5.
double CloudBump(double t);

// Entry j of a warp table for a side of n pixels: 409,600 + trunc(4,096 *
// (0.1 * (S(frac(2j / n)) - 0.5) + 0.05 * (S(frac(4j / n)) - 0.5))).
int32_t CloudWarp(int32_t j, int32_t n);

// Draws the lattices from EngineRandom (three values (next % 25,500) / 100 per
// node: red, green, blue) and fills the tone map.
void BuildCloudField(ImageEngine& engine, CloudField& field, int32_t mode, int32_t density, int32_t contrast,
                     int32_t colourWord, int32_t grain);

// The three octaves summed per channel (red, green, blue) at lattice
// coordinates X, Y in 1/4,096 of the picture (0..4,095).
std::array<int32_t, 3> CloudSums(const CloudField& field, int32_t X, int32_t Y);

// RenderClouds(mode word, density, contrast, colour word, grain, seed, keep
// colour): soft tileable clouds in colour or in one tint. A non-zero seed
// reseeds EngineRandom for the step and sends the field into copy A (grey
// unless keep colour is 1) instead of the output. Recorded with seven
// arguments; one step; ring and write-back flags 1 when seed is 0, else 0.
void RenderClouds(ImageEngine& engine, int32_t mode, int32_t density, int32_t contrast, int32_t colourWord,
                  int32_t grain, int32_t seed, int32_t keepColour);

}  // namespace kestrova
