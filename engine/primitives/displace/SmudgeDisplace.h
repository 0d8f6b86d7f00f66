#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Bits of SmudgeDisplace's mode word.
inline constexpr int32_t kSmudgeGrowDownwards = 0x01;       // low byte 1
inline constexpr int32_t kSmudgeHeightMode = 0x10000000;    // gradient of the 16-bit height in blue/green
inline constexpr int32_t kSmudgeCentreMode = 0x20000000;    // displace from the picture's middle
inline constexpr int32_t kSmudgeSampleCopyB = 0x40000000;   // sample copy B (wins over copy A)
inline constexpr int32_t kSmudgeSampleCopyA = INT32_MIN;    // bit 31: sample copy A

// The local gradient at a pixel: E = left minus right, F = above minus below,
// each a 3 x 3 Sobel sum in the picture's axes. In height mode each pixel
// counts as its 16-bit value (blue low, green high); otherwise as
// (299 red + 587 green + 114 blue) * 0.001.
struct SmudgeGradient {
    double E, F;
};
SmudgeGradient SmudgeGradientAt(const LineNeighbourhood& ring, int32_t i, bool heightMode);

// What the displacement needs from the picture and the arguments.
struct SmudgeGeometry {
    double factor;  // Q: |strength| * 0.01 (centre mode: min(half x, half y) * |strength| * 0.0001),
                    // times longest side / 1000 for negative strengths, / 256 in height mode
    bool centre, growDownwards;
    double halfX, halfY, spanX, spanY, inverseSpanX, inverseSpanY;
    int32_t x0, y0;
};
SmudgeGeometry SmudgeGeometryOf(const ImageEngine& engine, int32_t strength, int32_t mode);

// Where pixel (x, y) (relative to the region) samples: moved by Q * (-B * F,
// C * E) along the contour, then mirrored into the picture period after
// period. Picture coordinates in pixels.
struct SmudgeSample {
    double x, y;
};
SmudgeSample SmudgeSamplePosition(const SmudgeGeometry& geometry, const SmudgeGradient& gradient, int32_t x, int32_t y);

// SmudgeSamplePosition in 1/10,000 pixel, truncated: the position the step
// samples. The angle's sine and cosine are the gradient's own -F / |g| and
// -E / |g| up to the rounding of the angle, which moves the sample by less
// than 1e-9 of the displacement; where both ends of that margin truncate
// alike, that is the position; elsewhere it is taken with the library's
// arctangent, sine and cosine as above.
struct SmudgeTenThousandths {
    int32_t x, y;
};
SmudgeTenThousandths SmudgeSampleTenThousandths(const SmudgeGeometry& geometry, const SmudgeGradient& gradient,
                                                int32_t x, int32_t y);

// SmudgeSampleTenThousandths of every pixel of the ring's centre line with
// its SmudgeGradientAt: the line's first pixel at (x, y) relative to the
// region, the next (alongX, alongY) on. The gradients, lengths,
// displacements and margins run in blocks of lanes; the pixels the margins
// leave open take the library's way one at a time.
void SmudgeLineTenThousandths(const LineNeighbourhood& ring, const SmudgeGeometry& geometry, bool heightMode,
                              int32_t x, int32_t y, int32_t alongX, int32_t alongY, int32_t* xs, int32_t* ys);

// SmudgeDisplace(strength, mode word): moves every pixel along the local edge
// direction by an amount proportional to the local contrast, reading the
// chosen picture bilinearly. Recorded with two arguments; one step, ring 1,
// write-back 1.
void SmudgeDisplace(ImageEngine& engine, int32_t strength, int32_t mode);

}  // namespace kestrova
