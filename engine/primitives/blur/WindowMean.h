#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/blur/BoxBlur.h"

namespace kestrova {

// The weights of WindowMean as the arithmetic uses them.
struct WindowMeanWeights {
    int32_t weight1, weight2;  // the arguments: > 0 sharpens, <= 0 mixes towards the mean
    int32_t w1, w2;            // |weight| * 256 / 100
    bool channelMode;          // weight 2 is 0x80000000 or equal to weight 1
    // Dead zone S(k) at index k + 256, k = -256..256: k - threshold when
    // k >= threshold, k + threshold when k <= -threshold, else 0.
    const std::array<int16_t, 513>* deadZone;
};

// Fills the dead-zone table S for a threshold (once per step).
void BuildDeadZone(std::array<int16_t, 513>& deadZone, int32_t threshold);

WindowMeanWeights WindowMeanSettings(int32_t weight1, int32_t weight2, const std::array<int16_t, 513>& deadZone);

// The result along one line from the column sums of the window's lines:
// columns[p + g] holds position p for p = -g .. length + g - 1. For pixel x
// the 2g + 1 columns around it give t pixels and their mean; t = 0 copies the
// pixel. Channel mode: per channel, out = in + ((w1 * S(in - mean)) >> 8)
// when weight 1 > 0, else ((256 - w1) * in + w1 * mean) >> 8. Luma-and-colour
// mode treats the luma by weight 1 and the colour parts (channel - luma) by
// weight 2 in the same way. Results are clamped to 0..255; bytes other than
// blue, green and red come from in.
void WindowMeanLine(std::span<const PixelRecord> in, std::span<const ColumnSum> columns, int32_t g,
                    const WindowMeanWeights& weights, std::span<PixelRecord> out);

// WindowMean(radius, weight 1, weight 2, threshold): the mean of a
// (2g + 1)^2 window over the LineRing, g = radius limited to 0..7, mixed with
// or pushed away from the pixel. Pixels outside the picture do not count.
// Recorded with four arguments, radius limited to at most 8; one step, ring 1,
// write-back 1. WindowMean(r, -100, 0x80000000, 0) is the plain mean.
void WindowMean(ImageEngine& engine, int32_t radius, int32_t weight1, int32_t weight2, int32_t threshold);

}  // namespace kestrova
