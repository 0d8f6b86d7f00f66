#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// TextureOverlay's tables, built on the first line of its step: the output
// table, the three step limits (red, green, blue) and the state of the
// texture generator, which continues from line to line.
struct TextureOverlayState {
    std::array<uint8_t, 256> table;
    std::array<int32_t, 3> limits;
    uint32_t generatorState;
};

// A coloured noise texture replaces the picture: three random walks, one per
// channel, wander along each line and from line to line, are smoothed along
// the line and mapped into the range low..high (0..255 when low is not below
// high). roughness: how far a walk moves per step (callers pass 32..128).
// Recorded with count 1, ring and write-back on; writes blue, green and red
// (the picture's alpha stays).
void TextureOverlay(ImageEngine& engine, int32_t roughness, int32_t low, int32_t high);

// The texture's own generator, apart from EngineRandom:
// s = s * 214013 + 2531011, output (s >> 16) & 0x7FFF.
struct TextureGenerator {
    uint32_t state;
    int32_t next() {
        state = state * 214013u + 2531011u;
        return static_cast<int32_t>((state >> 16) & 0x7FFF);
    }
};

// Keeps a walk inside 0..255 by bouncing off the ends: -v below 0, 511 - v
// above 255 (repeated for steps longer than the range).
int32_t ReflectWalk(int32_t v);

// Output table: entry i = lo + i * (hi - lo) / 255.
std::array<uint8_t, 256> TextureOutputTable(int32_t low, int32_t high);

// The three walks of a line, red, green and blue, one int32 per position.
struct TextureWalks {
    std::array<int32_t*, 3> channel;  // red, green, blue
};

// One step of every walk at every position: value = reflect(value + (o mod limit) - a)
// with o the generator's next output, drawn red, green, blue per position.
void StepTextureWalks(TextureWalks walks, int32_t length, const int32_t limits[3], int32_t roughness,
                      TextureGenerator& generator);

// Smooths the walks over positions i - 4 .. i + 4 (clamped to the line), keeps
// the means in next for the following line and writes table[mean] to blue,
// green and red of the output.
void SmoothTextureWalks(TextureWalks walks, TextureWalks next, std::span<const PixelRecord> input,
                        std::span<PixelRecord> output, const std::array<uint8_t, 256>& table);

}  // namespace kestrova
