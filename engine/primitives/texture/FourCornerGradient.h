#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The corners of one FourCornerGradient step as 0x00BBGGRR colours:
// top-left, top-right, bottom-left, bottom-right.
using CornerColours = std::array<int32_t, 4>;

// The four corner hues drawn from the random sequence: twelve values q1..q12;
// of the list 0..11, element k (k = 0..3) is swapped with element k + 1 +
// (q(k+1) mod (97 * (11 - k))) / 97; q5..q11 only reorder the elements the
// corners never use; hue k = (element k * 30 + q12 mod 360) mod 360. Four
// different hues, at least 30 degrees apart.
std::array<int32_t, 4> FourCornerRandomHues(ImageEngine& engine);

// One line of pixels starting at picture position (x, y) and moving by
// (alongX, alongY) in a width x height picture: per channel top = (x * C2 +
// (W - 1 - x) * C1) / max(W - 1, 1), bottom likewise from C3 and C4, and the
// pixel = ((H - 1 - y) * top + y * bottom) / max(H - 1, 1), integer
// divisions. The other bytes come from the input pixel.
void FourCornerGradientLine(const CornerColours& corners, int32_t width, int32_t height, int32_t x, int32_t y,
                            int32_t alongX, int32_t alongY, std::span<const PixelRecord> in,
                            std::span<PixelRecord> out);

// FourCornerGradient(hue1, hue2, hue3, hue4, saturation, lightness, random):
// fills the picture with the bilinear blend of four corner colours (hue1
// top-left, hue2 top-right, hue3 bottom-left, hue4 bottom-right), each the
// packed colour (hue + 360, saturation, lightness); a non-zero random draws
// the four hues from the run's random sequence instead. The input is not
// read. One step, ring 1, write-back 1.
void FourCornerGradient(ImageEngine& engine, int32_t hue1, int32_t hue2, int32_t hue3, int32_t hue4,
                        int32_t saturation, int32_t lightness, int32_t random);

}  // namespace kestrova
