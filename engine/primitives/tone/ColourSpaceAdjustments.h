#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Fixed per-pixel colour transforms through another colour space. One step
// each, ring and write-back on; alpha passes through.

// Offsets added in XYZ (on the 0..255 scale of the channels).
void AdjustXyz(ImageEngine& engine, int32_t x, int32_t y, int32_t z);
// Offsets added in YIQ.
void AdjustYiq(ImageEngine& engine, int32_t y, int32_t i, int32_t q);
// Offsets on a 0..255 scale added to cyan, magenta, yellow and black.
void AdjustCmyk(ImageEngine& engine, int32_t cyan, int32_t magenta, int32_t yellow, int32_t black);
// Each output channel as percentages of red, green and blue.
void MixChannels(ImageEngine& engine, int32_t redFromRed, int32_t redFromGreen, int32_t redFromBlue,
                 int32_t greenFromRed, int32_t greenFromGreen, int32_t greenFromBlue, int32_t blueFromRed,
                 int32_t blueFromGreen, int32_t blueFromBlue);
// The tint of a black body at kelvin, at luminance percent, added to every pixel.
void ColourTemperature(ImageEngine& engine, int32_t kelvin, int32_t luminance);
// Red tinted with colour 1 and green with colour 2 (0x00BBGGRR), combined like
// a screen blend; blue is not used.
void TwoColourTone(ImageEngine& engine, int32_t colour1, int32_t colour2);

}  // namespace kestrova
