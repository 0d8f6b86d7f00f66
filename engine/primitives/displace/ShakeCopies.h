#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Tinted, shifted copies of a picture averaged together (a camera shake).
//   taps a: above 1, a copies on a circle around the pixel; otherwise 9 copies
//           on a line through it;
//   distance b: percent of half the picture's diagonal (the circle's diameter
//           or the line's half length);
//   weighting c: 100 weighs every copy alike, lower values favour the first;
//   angle d: degrees; hue e: the first copy's tint hue, -1 untinted;
//   source: 1 reads copy A, 0 the unprocessed source picture;
//   fade: the first copies dominate and alpha fades along the copies.
// Recorded with count 1, ring and write-back on; writes all four bytes.
void ShakeCopies(ImageEngine& engine, int32_t taps, int32_t distance, int32_t weighting, int32_t angle,
                 int32_t hue, int32_t source, int32_t fade);

inline constexpr int32_t kMaxShakeTaps = 9;

// Where the copies come from and how much each counts.
struct ShakeTaps {
    int32_t count;
    std::array<int32_t, 2 * kMaxShakeTaps> offsets;  // (dx, dy) per tap
    std::array<std::array<int32_t, 3>, kMaxShakeTaps> weights;  // blue, green, red per tap
};

// Builds the tap table for the region's half spans (hx, hy).
ShakeTaps BuildShakeTaps(int32_t taps, int32_t distance, int32_t weighting, int32_t angle, int32_t hue,
                         double halfX, double halfY);

// Mixes the pixels read at the taps: each channel is the mean of the taps'
// channels weighted by D * weight, D the tap's alpha (times count - i with
// fade); alpha is the largest tap alpha (times (count - i) / count with fade).
PixelRecord MixShakeTaps(std::span<const PixelRecord> samples, const ShakeTaps& taps, bool fade);

}  // namespace kestrova
